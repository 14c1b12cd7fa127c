/*
 * Plays the hero's death burst and its win variant by moving two groups of child pieces. Init
 * records where the pieces start and has to run before Show or Win, because both begin with Reset,
 * which puts the pieces back at those places. Show then throws the pieces by physics, while Win
 * makes them kinematic and leaves the rise and the colour change to coroutines.
 */
#include "gameplay/DeathAnimScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/EffectPieces.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(DeathAnimScr) {
    r.field("body", &DeathAnimScr::body)
        .field("pants", &DeathAnimScr::pants)
        .field("hero", &DeathAnimScr::hero)
        .field("graveCol", &DeathAnimScr::graveCol)
        .method("Hide", &DeathAnimScr::Hide);
}

namespace {
constexpr float THROW_SHARE = 0.7f;
constexpr float STORY_SHOW_TIME = 0.45f;
constexpr float WIN_RISE_SPEED = 15.f;
constexpr float WIN_STAGGER = 0.1f;
} // namespace

std::vector<qx::GameObject*> DeathAnimScr::Groups() const {
    return {body.get(), pants.get()};
}

void DeathAnimScr::Init(qx::Color bodyColor, qx::Color pantsColor) {
    EffectPieces::Paint(body.get(), pB, bodyColor, pants.get(), pP, pantsColor);
    for (qx::GameObject* g : Groups())
        EffectPieces::Ignore(g, {graveCol.get()});
}

bool DeathAnimScr::Reset(qx::Vector3 position) {
    transform()->SetPosition(position);
    // A pending Hide or a coroutine left from the last use would otherwise act on the pieces of
    // the new one.
    CancelInvoke();
    StopAllCoroutines();
    const bool whole = EffectPieces::Restore(body.get(), pB) && EffectPieces::Restore(pants.get(), pP);
    gameObject()->SetActive(true);
    return whole;
}

void DeathAnimScr::Show(qx::Vector3 position, qx::Vector2 velocity, const HeroMoveScr* hms) {
    // Quality levels above 0 skip the burst before anything is moved or shown.
    if (MyConst::QUALITY_LEVEL > 0) return;
    Reset(position);
    // A negative turn mirrors the whole effect through an x scale of -1; with no hero given the
    // scale stays 1.
    const float facing = hms && hms->GetTurn().x < 0 ? -1.f : 1.f;
    transform()->SetLocalScale({facing, 1, 1});
    for (qx::GameObject* g : Groups()) {
        EffectPieces::Ignore(g, {graveCol.get()});
        // Each piece draws its own share of the velocity, from 0.7 * 0.7 = 0.49 up to 0.7 * 1.3 =
        // 0.91, so the pieces drift apart.
        for (qx::Transform* t : EffectPieces::Of(g))
            if (auto* rb = t->gameObject()->GetComponent<qx::Rigidbody2D>())
                rb->SetVelocity(velocity * (THROW_SHARE * qx::Random::Range(0.7f, 1.3f)));
    }
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY) Invoke("Hide", STORY_SHOW_TIME);
}

void DeathAnimScr::Win(qx::Vector3 position) {
    Reset(position);
    if (hero) transform()->SetLocalScale(hero->localScale());
    const qx::Color c = qx::Random::ColorHSV(0, 1, 0.6f, 1, 0.6f, 1);
    float delay = 0;
    for (qx::GameObject* g : Groups())
        for (qx::Transform* t : EffectPieces::Of(g)) {
            qx::GameObject* piece = t->gameObject();
            if (auto* col = piece->GetComponent<qx::Collider2D>()) col->SetIsTrigger(true);
            // The delay runs on from one group into the next: after three body pieces, the first
            // pants piece gets 0.4.
            delay += WIN_STAGGER;
            if (auto* rb = piece->GetComponent<qx::Rigidbody2D>()) {
                rb->SetGravityScale(0);
                rb->SetBodyType(qx::RigidbodyType2D::Kinematic);
                StartCoroutine(MyCoroutine::SetSpeed(rb, {0, WIN_RISE_SPEED}, delay));
            }
            if (auto* sr = piece->GetComponent<qx::SpriteRenderer>())
                StartCoroutine(MyCoroutine::ChangeColor(sr, c, 1, 0));
        }
}

void DeathAnimScr::Hide() {
    gameObject()->SetActive(false);
}
