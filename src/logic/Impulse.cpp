/*
 * Computes one push per receiver from that receiver's own position and applies it as a speed or a
 * force. SetParameters stores five values and then the target ids, which Init resolves. Each
 * firing first refreshes the values from their expressions, then serves the hero if toPlayer is
 * set, then the listed objects; PushAt supplies the vector for both.
 */
#include "logic/Impulse.h"

#include "foundation/MyFunc.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/IBody.h"
#include "world/bots/BotMove.h"
#include "world/bots/BotType.h"

#include <cmath>

QX_COMPONENT(Impulse) {
    r.field("vec", &Impulse::vec)
        .field("towardsCoords", &Impulse::towardsCoords)
        .field("toPlayer", &Impulse::toPlayer)
        .field("multiplier", &Impulse::multiplier)
        .field("sumUpOtherImpulses", &Impulse::sumUpOtherImpulses)
        .field("objects", &Impulse::objects)
        .field("exprs", &Impulse::exprs)
        .method("DoIt", &Impulse::DoIt);
}

namespace {
constexpr float BRAKE = 0.2f;
} // namespace

void Impulse::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

std::vector<std::string> Impulse::GetParameters() {
    return {MyFunc::ToString(vec.x), MyFunc::ToString(vec.y), MyFunc::ToString(towardsCoords),
            MyFunc::ToString(multiplier), MyFunc::ToString(toPlayer)};
}

// The order has to match GetParameters. A short list changes only the values it reaches, and a
// list without ids leaves the earlier ids in place.
void Impulse::SetParameters(std::vector<std::string> par, int) {
    if (auto x = ParameterSlots::PopFront(par)) vec.x = ParameterSlots::ReadFloat(*x);
    if (auto y = ParameterSlots::PopFront(par)) vec.y = ParameterSlots::ReadFloat(*y);
    if (auto t = ParameterSlots::PopFront(par)) towardsCoords = MyFunc::ToBool(*t);
    if (auto m = ParameterSlots::PopFront(par)) multiplier = ParameterSlots::ReadFloat(*m);
    if (auto p = ParameterSlots::PopFront(par)) toPlayer = MyFunc::ToBool(*p);
    if (!par.empty()) param = std::move(par);
}

void Impulse::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotFloat(exprs, 0, *this, reported, vec.x);
    ParameterSlots::SlotFloat(exprs, 1, *this, reported, vec.y);
    ParameterSlots::SlotBool(exprs, 2, *this, reported, towardsCoords);
    ParameterSlots::SlotFloat(exprs, 3, *this, reported, multiplier);
    ParameterSlots::SlotBool(exprs, 4, *this, reported, toPlayer);
}

// Without ids the objects already held stay. With ids the list is cleared first, because
// AppendObjects only adds and a second Init would otherwise double every target.
void Impulse::Init() {
    if (param.empty()) return;
    objects.clear();
    ParameterSlots::AppendObjects(*this, param, objects);
}

qx::Vector2 Impulse::PushAt(qx::Vector3 at) const {
    qx::Vector3 v{vec.x, vec.y, 0};
    // Here vec is a point in the plane z = 0. The depth gap counts in the length but is not
    // returned, so it weakens the push: point (3, 0) and an object at (0, 0, 4) give length 5 and
    // a push of 0.6 times the multiplier along x.
    if (towardsCoords) v = {vec.x - at.x, vec.y - at.y, -at.z};
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Dividing by a length near zero would blow up. The negated test also catches a NaN length,
    // for which every comparison is false.
    if (!(length > 0.00001f)) return {0, 0};
    // With vec (3, 4) as a direction and multiplier 10 the length is 5 and the push is (6, 8).
    return {v.x / length * multiplier, v.y / length * multiplier};
}

void Impulse::DoIt() {
    if (!gameObject()->activeSelf()) return;
    // Must come before toPlayer is read, since slot 4 can change it. A slot that fails keeps its
    // constant and the push still goes ahead.
    ReplaceConstantsWithExpressions();
    if (toPlayer) PushHero();
    // Looping over a copy keeps the iteration valid if a push leads to objects being changed;
    // entries that no longer refer to an object are skipped.
    const std::vector<qx::Ref<qx::GameObject>> list = objects;
    for (const auto& go : list)
        if (qx::GameObject* o = go.get()) Push(*o);
}

void Impulse::PushHero() {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    HeroMoveScr* move = player ? player->hms.get() : nullptr;
    if (!move) return;
    const qx::Vector2 f = PushAt(move->transform()->position());
    if (!sumUpOtherImpulses) {
        move->addSpeedStd(f, BRAKE);
        return;
    }
    // Once: the push is f, whichever way it reaches the hero.
    if (HeroScr* hero = player->hs.get())
        if (qx::Rigidbody2D* rb = hero->rb.get()) rb->AddForce(f);
}

void Impulse::Push(qx::GameObject& go) {
    const qx::Vector2 f = PushAt(go.transform()->position());
    BotType* bot = go.GetComponent<BotType>();
    BotMove* botMove = bot ? bot->GetBotMove() : nullptr;
    if (sumUpOtherImpulses) {
        if (auto* rb = go.GetComponent<qx::Rigidbody2D>()) rb->AddForce(f);
        if (botMove)
            if (qx::Rigidbody2D* rb = botMove->GetRb()) rb->AddForce(f);
    }
    if (auto* body = go.GetComponent<IBody>()) body->AddSpeed(f, BRAKE);
    if (botMove) botMove->AddSpeed(f, BRAKE);
}
