#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Animator.h"

namespace qx {

// A timeline played on its object: the curves of a clip (paths from this object) and signals that
// call methods by name at their times, on this object or on one of `bindings`.
//   content/timelines/<name>.json:
//   {"length": s, "loop": false, "curves": [...as a clip's...],
//    "signals": [{"time": s, "binding": 0, "path": "child", "function": "Name", "args": [...]}]}
// Its speed is the speed of the whole timeline: 0 holds it where it is (signals and curves alike),
// 1 plays it on; a non-looping timeline holds its last pose at the end.
class PlayableDirector final : public Component {
public:
    struct Signal {
        double time = 0;
        int binding = -1;  // -1: the director's own object
        std::string path;
        std::string function;
        MethodArgs args;
    };
    struct Timeline {
        std::shared_ptr<AnimationClip> clip;
        std::vector<Signal> signals;  // in time order
    };

    std::string timeline;  // name under content/timelines
    bool playOnAwake = true;
    std::vector<Ref<GameObject>> bindings;

    void SetTimeline(std::shared_ptr<const Timeline> t);
    // Throws std::runtime_error naming the fault.
    static std::shared_ptr<const Timeline> FromJson(const nlohmann::json& j, std::string_view name);
    static std::shared_ptr<const Timeline> Load(std::string_view name);

    void Play();  // from the start, at the speed it has
    void Stop();
    bool playing() const { return isPlaying; }
    double time() const { return now; }
    double duration() const;
    // The root speed: 0 pauses the timeline, 1 plays it.
    void SetSpeed(float s) { rootSpeed = s; }
    float GetSpeed() const { return rootSpeed; }
    void Pause() { SetSpeed(0); }
    void Resume() { SetSpeed(1); }
    // Moves the timeline on by dt seconds of game time (times its speed).
    void Advance(float dt);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    GameObject* TargetOf(const Signal& s);
    std::shared_ptr<const Timeline> line;
    float rootSpeed = 1.f;
    double now = 0;
    bool isPlaying = false;
    bool begun = false;  // signals at time 0 fire on the first advance
};

} // namespace qx
