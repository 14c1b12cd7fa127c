#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/render/Sprite.h"

namespace qx {

// A clip as data: keyed properties of the object or of children by path, and events that call
// methods registered by name on the animated object.
//   {"length": s, "loop": bool,
//    "curves": [{"path": "child/path", "property": "position"|"scale"|"rotation"|"color"|"sprite"|"active"|"alpha",
//                "keys": [[time, value], ...]}],
//    "events": [{"time": s, "function": "Name", "args": [...]}]}
// Positions, scales, rotations, colours and alphas (of an interface's CanvasGroup) blend between
// keys; sprites and active flags switch.
struct AnimationClip {
    struct Curve {
        std::string path;
        enum class Property { Position, Scale, Rotation, Color, Sprite, Active, Alpha } property;
        std::vector<float> times;
        std::vector<std::array<float, 4>> values;           // blended properties
        std::vector<std::shared_ptr<Sprite>> sprites;        // Sprite
        std::vector<bool> flags;                             // Active
    };
    struct Event {
        float time = 0;
        std::string function;
        MethodArgs args;
    };
    std::string name;
    float length = 1.f;
    bool loop = true;
    std::vector<Curve> curves;
    std::vector<Event> events;

    // Throws std::runtime_error naming the fault.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, std::string_view name);
};

// Sets what a clip's curves key at `time` (seconds, wrapped when the clip loops) on `root` and the
// children its curves name.
void ApplyClipPose(const AnimationClip& clip, Transform& root, double time);

// States by name, parameters and transitions between states.
//   {"parameters": {"isRun": "bool", "speed": {"type": "float", "default": 1}, "hit": "trigger", "form": "int"},
//    "default": "idle",
//    "clips": {"name": clip, ...},   (else content/animations/<name>.json)
//    "states": {"idle": {"clip": "name" or clip, "speed": 1, "speedParameter": "speed"}, ...},
//    "transitions": [{"from": "idle" or "any", "to": "run",
//                     "conditions": [["isRun", "true"], ["speed", "greater", 0.5], ["hit"]],
//                     "exitTime": 0.9 (normalised; when set the state must have played that far)}]}
struct AnimatorController {
    enum class ParamType { Bool, Float, Int, Trigger };
    struct Parameter {
        ParamType type = ParamType::Bool;
        float defaultValue = 0;
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.f;
        std::string speedParameter;
    };
    struct Condition {
        std::string parameter;
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual } mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1.f;  // < 0: none
    };
    std::string name;
    std::map<std::string, Parameter, std::less<>> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    int FindState(std::string_view state) const;
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& j, std::string_view name);
    // content/animators/<name>.json, read once; throws when missing or faulty.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // whole plays plus the fraction of the current one
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

// Plays a controller's states on its object after every frame's updates.
class Animator : public Component {
public:
    std::string controller;  // name under content/animators
    float speed = 1.f;

    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* runtimeController() const { return ctrl.get(); }

    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Switches to the state now, at a normalised time; false when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0.f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Moves the animation on by dt seconds (times speed): transitions, events, then the pose.
    void Advance(float dt);

    void Awake() override;
    void LateUpdate() override;

private:
    bool Satisfied(const AnimatorController::Transition& t) const;
    void Enter(int state, float normalizedTime);
    void FireEvents(double from, double to);
    void ApplyPose();
    bool Known(std::string_view name, AnimatorController::ParamType type) const;
    std::shared_ptr<const AnimatorController> ctrl;
    std::map<std::string, float, std::less<>> values;
    std::set<std::string, std::less<>> triggers;
    mutable std::set<std::string, std::less<>> warned;
    int current = -1;
    double stateTime = 0;  // seconds since entering, unwrapped
    bool entered = false;
};

} // namespace qx
