#pragma once
#include "gameplay/ClawHook.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
class NetValue;
} // namespace qx

class HeroMoveScr;
class PlayerGOscr;

// The hero's grappling hook: a claw shot diagonally up and forward that holds on the first ground
// it touches, reels the hero in, or lets it swing on a rope while a run button is held; on a rotor
// it spins the hero around the centre.
class HookScr : public ClawHook {
public:
    qx::Ref<PlayerGOscr> player;
    qx::Ref<qx::GameObject> robe;
    float MIN_DIST = 0.5f;
    float minDistanse = 0.5f;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void Init();
    void launch();
    void hideHook() override;
    void breakHook() override;
    void stuck(qx::Collider2D* col) override;
    void pull();
    qx::Vector3 getPos() const { return ClawPos(); }
    void DisableColliders();
    // The hero's movement component, through the player object or the hook's own tree.
    HeroMoveScr* Mover() const;

    // The owner's part of the player's stream: the claw while the hook is out, else nothing.
    qx::NetValue WriteStream() const;
    // A copy's: the hook shows at the streamed claw while the owner's is out.
    void ReadStream(const qx::NetValue& data);

protected:
    qx::Vector3 OwnerPos() const override { return HeroPos(); }

private:
    qx::Ref<HeroMoveScr> hms;
    bool initialised = false;
    qx::Vector3 HeroPos() const;
    void SetJoint(bool on);
    void Sound(int n) const;
};
