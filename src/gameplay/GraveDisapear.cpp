/*
 * Throws a grave's pieces apart where it stood. Init records the piece poses in poss and has to
 * run before Show, which restores them, so the same pieces serve repeated deaths.
 */
#include "gameplay/GraveDisapear.h"

#include "foundation/MyConst.h"
#include "gameplay/EffectPieces.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(GraveDisapear) {
    r.method("Hide", &GraveDisapear::Hide);
}

namespace {
constexpr float SCATTER_SPEED = 8.f;
constexpr float STORY_SHOW_TIME = 0.5f;
} // namespace

void GraveDisapear::IgnoreLocalHero() {
    PlayerGOscr* me = PlayerGOscr::instance.get();
    if (!me || !me->hs) return;
    std::vector<qx::Collider2D*> hero;
    for (const auto& c : me->hs->GetColliders())
        if (c) hero.push_back(c.get());
    EffectPieces::Ignore(gameObject(), hero);
}

void GraveDisapear::Init() {
    EffectPieces::Record(gameObject(), poss);
    IgnoreLocalHero();
}

void GraveDisapear::Show(qx::Vector3 position) {
    if (MyConst::QUALITY_LEVEL > 0) return;
    transform()->SetPosition(position);
    // Drops a Hide still pending from an earlier Show, which would otherwise cut this one short.
    CancelInvoke();
    EffectPieces::Restore(gameObject(), poss);
    gameObject()->SetActive(true);
    IgnoreLocalHero();
    // Value runs from 0 to 1, so each axis gets a speed from -8 to 8: 0.75 gives (1.5 - 1) * 8 =
    // 4.
    for (qx::Transform* t : EffectPieces::Of(gameObject()))
        if (auto* rb = t->gameObject()->GetComponent<qx::Rigidbody2D>())
            rb->SetVelocity({(2 * qx::Random::Value() - 1) * SCATTER_SPEED,
                             (2 * qx::Random::Value() - 1) * SCATTER_SPEED});
    // On other map types the pieces stay where they land until the next Show or Hide.
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY) Invoke("Hide", STORY_SHOW_TIME);
}

void GraveDisapear::Hide() {
    gameObject()->SetActive(false);
}
