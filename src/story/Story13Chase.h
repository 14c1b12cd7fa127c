#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "story/RespawnHook.h"

namespace qx {
class BoxCollider2D;
class GameObject;
} // namespace qx

namespace StoryOnly {

class Story13KillBoss;

// The wall that chases the hero to the right once the boss is beaten: it speeds up to `spd` and kills
// the hero it catches, paused game or not. A respawn puts it back.
class Story13KillWall : public qx::Component {
public:
    float spd = 0;    // units per second
    float deltaT = 0; // smoothed frame time
    float speed = 0;  // now
    qx::Vector3 startPos;
    qx::Ref<qx::BoxCollider2D> box;
    bool isEnab = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Refresh();

private:
    RespawnHook respawn;
};

// The end of the chase: the wall stops, the music and the screen's distortion end, and the
// objects of the way on are switched. Once.
class Story13GlitchDisapear : public qx::Component {
public:
    qx::Ref<Story13KillWall> skw;
    bool isGo = false;
    std::vector<qx::Ref<qx::GameObject>> enab, disab;
    qx::Ref<Story13KillBoss> skb;

    void Go();
};

} // namespace StoryOnly
