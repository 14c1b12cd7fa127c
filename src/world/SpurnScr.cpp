/*
 * Pushes whatever touches the bumper along the line from its centre, scaled by power. Collision
 * enter and stay both lead to Bump, which handles the hero first and other movable bodies second,
 * then hands the same direction to Anim for the recoil. Power comes from the first parameter,
 * unless an expression in slot 0 replaces it.
 */
#include "world/SpurnScr.h"

#include <cmath>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/IBody.h"
#include "world/MyPositionMovingScr.h"
#include "world/ScaleMovingScr.h"

QX_COMPONENT(SpurnScr) {
    r.field("power", &SpurnScr::power).field("ds", &SpurnScr::ds);
}

void SpurnScr::Awake() {
    aus = GetComponent<qx::AudioSource>();
    pic = transform()->Find("pic");
    pic2 = transform()->Find("pic2");
}

qx::Vector2 SpurnScr::Direction(qx::Vector3 other) const {
    const qx::Vector3 diff = other - transform()->position();
    // The length includes z, so an offset in depth shortens the result: (3, 0, 4) gives (0.6, 0).
    const float len = std::sqrt(diff.x * diff.x + diff.y * diff.y + diff.z * diff.z);
    if (len <= 0.00001f) return {0, 0};
    return {diff.x / len, diff.y / len};
}

void SpurnScr::Bump(const qx::Collision2D& collision) {
    qx::Collider2D* other = collision.collider;
    if (!other) return;
    if (GameScr::forMe(other)) {
        PlayerGOscr* me = PlayerGOscr::instance.get();
        HeroMoveScr* move = me ? me->hms.get() : nullptr;
        if (!move) return;
        const qx::Vector2 d = Direction(other->transform()->position());
        // With power 20, a hero straight to the side gets 26.6, and one straight above gets 20.
        move->addSpeedStd(d.x * power * HERO_SIDEWAYS, d.y * power, HERO_BRAKE);
        move->SetMaxDash();
        Anim(d);
        if (MyConst::isSound && aus) aus->Play();
        return;
    }
    if (IBody* body = GameScr::forBody(other)) {
        // Measured to the rigidbody's own transform, not the collider's, which may sit elsewhere
        // on the body.
        const qx::Vector2 d = Direction(other->attachedRigidbody()->transform()->position());
        body->AddSpeed({d.x * power, d.y * power}, BODY_BRAKE);
        Anim(d);
        if (MyConst::isSound && aus && MyFunc::inCamera(transform()->position())) aus->Play();
    }
}

void SpurnScr::Anim(qx::Vector2 d) {
    if (pic)
        if (auto* pulse = pic->gameObject()->GetComponent<ScaleMovingScr>()) pulse->Act();
    // A zero ds means no recoil instead of a division by zero.
    const float back = ds != 0 ? 1.f / ds : 0.f;
    for (qx::Transform* p : {pic.get(), pic2.get()}) {
        if (!p) continue;
        // Stay contacts can bump again during a recoil, so each one starts from the rest position.
        p->SetLocalPosition({0, 0, 0});
        auto* mover = p->gameObject()->GetComponent<MyPositionMovingScr>();
        if (!mover) continue;
        if (mover->posQueue.size() < 2) mover->posQueue.resize(2);
        // Entry 1 holds the recoil offset, opposite to the push; the resize above makes sure it
        // exists.
        mover->posQueue[1] = {-d.x * back, -d.y * back, 0};
        mover->Act();
    }
}

std::vector<std::string> SpurnScr::GetParameters() {
    return {MyFunc::ToString(power)};
}

void SpurnScr::SetParameters(std::vector<std::string> par, int) {
    if (!par.empty()) power = MyFunc::ToFloat(par[0]);
    // Runs after the constant is read, so an expression wins over it.
    ReplaceConstantsWithExpressions();
}

void SpurnScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) power = static_cast<float>(*v);
}
