#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "world/bosses/IBossPart.h"

namespace qx {
class Sprite;
class SpriteRenderer;
} // namespace qx
class BossScr;

// A piece of the third boss, destroyed by the crosshair: it breaks a moment after the shot and only
// then does the boss take the hit, on every client.
class Boss3_pieces : public qx::Component, public IBossPart {
public:
    static constexpr float BREAK_AFTER = 0.9f;

    int state = 0; // 0 intact, 1 hit
    std::shared_ptr<qx::Sprite> spr1, spr2; // intact, hit
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::GameObject> psgo, effect, bullets; // children 0, 1, 2
    qx::Ref<BossScr> bs;

    void Awake() override;

    void SetState(int state_f);
    // The delayed break: the boss is asked to take the hit.
    void Boom();

    void TakeHit(int hp_f) override;
    void Boom(int) override {}
    void RefreshPart() override;
    int GetState() override { return state; }
};
