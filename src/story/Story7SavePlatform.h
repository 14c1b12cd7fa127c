#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MoveGO;

namespace StoryOnly {

// The rescue platform: when the hero falls it drops out of sight, comes up from below the hero,
// catches it and carries it home.
class Story7SavePlatform : public qx::Component {
public:
    enum Mode { kIdle = 0, kFollowing = 1, kCarrying = 2 };

    int mode = kIdle;
    qx::Ref<MoveGO> moveGO;
    qx::Vector3 saveHomePos{294, 1.5f, 0};
    float dropDepth = 33;     // how far it drops away at once
    float riseFrom = 15;      // how far below the hero it comes back
    float underHero = 0.25f;  // where under the hero it stops
    float dropSpeed = 100, riseSpeed = 30, homeSpeed = 10;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;

    void StartSave();
    void TeleportForSave();
    // A rescue is under way: dropping away, coming up under the hero or carrying it home.
    bool Saving() const { return mode != kIdle || IsInvoking("TeleportForSave"); }

private:
    // The mover chases one goal: every point of its path holds it, whichever point it runs to.
    void SetGoal(qx::Vector3 goal);
};

} // namespace StoryOnly
