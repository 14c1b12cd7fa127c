#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/ClawHook.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/bots/IPowerButton.h"

namespace qx {
class AudioSource;
class CircleCollider2D;
class Collider2D;
class DistanceJoint2D;
class ParticleSystem;
class Routine;
class SpriteRenderer;
} // namespace qx

class BotMove;
class VelcroScr;

// The bot's grappling hook: a claw shot 45 degrees up and forward that breaks destroyable tiles,
// sticks to ground, grabs rotors, and reels the bot in or lets it swing while it runs.
class HookForBot : public ClawHook, public IPowerButton {
public:
    float sensorSquare = 0.5f;
    qx::Ref<qx::CircleCollider2D> sensorCd;
    qx::Ref<qx::Transform> sensorTr;
    qx::Ref<qx::Transform> trUser;
    qx::Ref<qx::GameObject> robotGO;
    qx::Ref<BotMove> user;
    qx::Ref<qx::AudioSource> launchSound, breakSound, takeSound;

    HookForBot() { sqML = 10; }

    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- IPowerButton
    void PowerStart() override { launch(); }
    void PowerStop() override { hideHook(); }
    qx::Vector3 GetPos() override { return ClawPos(); }

    void Init();
    void launch();
    void hideHook() override;
    void breakHook() override;
    void pull();
    void stuck(qx::Collider2D* col_f) override;
    void DisableColliders();
    bool sensorInSquare();
    qx::Routine FlyTo();

protected:
    qx::Vector3 OwnerPos() const override { return BotPos(); }
    // The claw passes through the bot that threw it.
    bool IsOwner(const qx::Collider2D* c) const override;

private:
    void EnsureInit();
    void Play(qx::AudioSource* sound) const;
    bool BotInView() const;
    qx::Vector3 BotPos() const;
    void SetJoint(bool on, bool setDistance);
    // Step 3 or 4 of pull: reel in or hang on the rope.
    void ReelOrHang(bool setDistance);
};
