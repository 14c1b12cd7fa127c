/*
 * Runs a pickup that writes isAdd into one of five ability flags on the GameScr instance. A
 * trigger contact from the player sets the flag chosen by power, has the UI follow, and hides the
 * object; a tagged bot instead gets the power number through its IMindInteraction. The ready flag
 * gates contacts, so one appearance is taken at most once, and Refresh, hooked to the respawn
 * event for isRefresh pickups, arms and shows it again.
 */
#include "world/PowerUpScr.h"

#include <algorithm>

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "story/GameEventsScr.h"
#include "world/IMindInteraction.h"

QX_COMPONENT(PowerUpScr) {
    r.field("power", &PowerUpScr::power)
        .field("isAdd", &PowerUpScr::isAdd)
        .field("forBots", &PowerUpScr::forBots)
        .field("isRefresh", &PowerUpScr::isRefresh)
        .method("Refresh", &PowerUpScr::Refresh)
        .method("Appear", &PowerUpScr::Appear);
}

namespace {
// From nothing, a tenth a step; the first tenth at once, so the physics never meets a shape of no size.
qx::Routine Grow(qx::Ref<qx::Transform> target) {
    // The target is tested again after every wait, so destroying it mid-growth ends the routine;
    // min makes the last scale exactly 1.
    for (float s = 0; target && s < 1.f;) {
        s = std::min(1.f, s + 0.1f);
        target->SetLocalScale({s, s, 1});
        if (s < 1.f) co_await qx::NextStep{};
    }
}
} // namespace

void PowerUpScr::Start() {
    if (!isRefresh || !GameScr::instance || !GameScr::instance->gameEventsScr) return;
    // The hook outlives nothing in the scene, but a power-up may be destroyed before it.
    qx::Ref<PowerUpScr> self = this;
    GameScr::instance->gameEventsScr->onRespawn.AddListener([self] {
        if (self) self->Refresh();
    });
}

void PowerUpScr::Refresh() {
    // Needed for a pickup that is already showing, where no waking sets ready.
    ready = true;
    gameObject()->SetActive(true);
}

void PowerUpScr::Appear(bool ready_f) {
    ready = ready_f;
    // Appear(false) only disarms and hides nothing; an object already showing is armed without
    // growing again.
    if (!ready || gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    ready = true;  // waking up does not take it back
    auto* sprite = GetComponentInChildren<qx::SpriteRenderer>();
    qx::Ref<qx::Transform> grown = sprite ? sprite->transform() : transform();
    StartCoroutine(Grow(grown));
}

bool* PowerUpScr::Ability() const {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return nullptr;
    switch (power) {
    case 0: return &gs->isHook;
    case 1: return &gs->isDash;
    case 2: return &gs->isLeft;
    case 3: return &gs->isRight;
    case 4: return &gs->isUp;
    // An unknown power has no flag, so AlreadySet is false and the pickup is used up without
    // changing an ability.
    default: return nullptr;
    }
}

bool PowerUpScr::AlreadySet() const {
    const bool* flag = Ability();
    return flag && *flag == isAdd;
}

void PowerUpScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!ready) return;
    if (GameScr::forMe(other) || GameScr::forMyStuff(other)) {
        TakeForPlayer();
        return;
    }
    if (forBots && other->gameObject()->CompareTag("bot")) {
        if (auto* mind = other->gameObject()->GetComponent<IMindInteraction>()) {
            // Spent only once a mind is found; a tagged bot without one leaves it in place.
            ready = false;
            mind->Interaction(0, power);
            gameObject()->SetActive(false);
        }
    }
}

void PowerUpScr::TakeForPlayer() {
    // With nothing to change, the pickup stays out and armed.
    if (AlreadySet()) return;
    ready = false;
    if (bool* flag = Ability()) *flag = isAdd;
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->FollowAbilities();
    gameObject()->SetActive(false);
}

std::vector<std::string> PowerUpScr::GetParameters() {
    return {MyFunc::ToString(isAdd), std::to_string(power)};
}

void PowerUpScr::SetParameters(std::vector<std::string> par, int) {
    // A short list keeps the present values for what it omits; expressions run last and override
    // both.
    if (par.size() > 0) isAdd = MyFunc::ToBool(par[0]);
    if (par.size() > 1) power = MyFunc::ToInt(par[1]);
    ReplaceConstantsWithExpressions();
}

void PowerUpScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) isAdd = *v != 0;
    if (auto v = ParameterSlots::Evaluate(exprs, 1, *this)) power = MyFunc::DoubleToInt(*v);
}
