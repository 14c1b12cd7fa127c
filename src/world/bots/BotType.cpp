/*
 * Manages a bot's root: its life countdown, map parameters, cargo and restart. Update counts down
 * and kills the BotMove, which later calls back to Die here to remove the root; control signals
 * reach RefreshTime through BotMove and refill the countdown. Refresh restores the body first,
 * then the countdown, the saved transforms and any written start state.
 */
#include "world/bots/BotType.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "mapdata/SetObjScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "world/TransformDeltaScr.h"
#include "world/bots/BotMove.h"
#include "world/bots/StartBotState.h"

QX_COMPONENT(BotType) {
    r.field("type", &BotType::type)
        .field("isRefresh", &BotType::isRefresh)
        .field("lifeTime", &BotType::lifeTime)
        .field("bm", &BotType::bm)
        .field("cargo", &BotType::cargo)
        .field("isRight", &BotType::isRight)
        .method("SetLifeTime", &BotType::SetLifeTime)
        .method("RefreshTime", &BotType::RefreshTime)
        .method("Die", &BotType::Die)
        .method("TurnAround", &BotType::TurnAround)
        .method("Refresh", &BotType::Refresh);
}

void BotType::Awake() {
    // A negative life time means no limit. startTime keeps the first value for Refresh.
    timer = lifeTime < 0 ? NEVER : lifeTime;
    startTime = lifeTime;
}

void BotType::Start() {
    CheckCargo();
}

void BotType::CheckCargo() {
    if (cargo)
        for (qx::Transform* t : cargo->transform()->Children())
            if (auto* sos = t->gameObject()->GetComponent<SetObjScr>()) {
                // Remembers each carried object, because BotMove::Die moves them out of the cargo
                // and Refresh could no longer find them there.
                cargoSosList.emplace_back(sos);
                sos->SaveOldTr();
            }
    // Whatever stands on the bot rides along with it.
    for (qx::Collider2D* c : gameObject()->GetComponentsInChildren<qx::Collider2D>()) {
        // Triggers can't be stood on. The second test gives an object with two solid colliders a
        // single component, as the later collider finds the one already added.
        if (c->isTrigger() || c->gameObject()->GetComponent<TransformDeltaScr>()) continue;
        c->gameObject()->AddComponent<TransformDeltaScr>()->setBMS(nullptr, false);
    }
}

void BotType::Update() {
    if (timer == NEVER) return;
    timer -= qx::Time::deltaTime;
    // isDead keeps Die from running again on each frame while the root waits to be removed.
    if (timer < 0 && bm && !bm->isDead) bm->Die();
}

void BotType::Check() {
    // Saves the transform that Refresh later asks the same component to restore.
    if (auto* sos = GetComponent<SetObjScr>()) sos->SaveOldTr();
}

void BotType::Refresh() {
    if (!isRefresh) return;
    if (bm) bm->Refresh();
    lifeTime = startTime;
    timer = startTime < 0 ? NEVER : startTime;
    if (auto* sos = GetComponent<SetObjScr>()) sos->RefreshTr();
    for (auto& sos : cargoSosList)
        if (sos) sos->RefreshTr();
    // Comes last because bm->Refresh zeroes the speeds and would wipe out a start state applied
    // before it.
    if (auto* state = GetComponent<StartBotState>(); state && state->state == StartBotStateMode::Write)
        state->SetState();
}

std::vector<std::string> BotType::GetParameters() {
    if (!bm) return {};
    return {MyFunc::ToString(bm->speed), MyFunc::ToString(bm->jumpPower)};
}

void BotType::SetParameters(std::vector<std::string> par, int) {
    // A short list keeps the defaults of the entries it lacks.
    if (bm) {
        if (par.size() > 0) bm->speed = ParameterSlots::ReadFloat(par[0]);
        if (par.size() > 1) bm->jumpPower = ParameterSlots::ReadFloat(par[1]);
    }
    // A bot given parameters has no time limit. startTime is changed as well, or Refresh would
    // bring the old limit back.
    lifeTime = -1;
    timer = NEVER;
    startTime = -1;
    // Runs after the constants are read, since they are the fallback for a slot without a usable
    // expression.
    ReplaceConstantsWithExpressions();
}

void BotType::ReplaceConstantsWithExpressions() {
    if (!bm) return;
    // A slot that cannot be read or gives no finite number keeps the constant, with one log line.
    ParameterSlots::SlotFloat(exprs, 0, *this, reported, bm->speed);
    ParameterSlots::SlotFloat(exprs, 1, *this, reported, bm->jumpPower);
}

void BotType::SetLifeTime(float new_lt) {
    lifeTime = new_lt;
    timer = new_lt < 0 ? NEVER : new_lt;
    startTime = new_lt;
}

void BotType::RefreshTime() {
    // An unlimited timer must stay at NEVER; giving it the negative lifeTime would kill the bot on
    // the next Update.
    if (timer != NEVER) timer = lifeTime;
}

void BotType::Die() {
    // With a life time of 10 the root is destroyed. With -1, as SetParameters leaves it, and
    // isRefresh set, it is just deactivated and its object is kept.
    if (lifeTime > 0 || !isRefresh)
        gameObject()->engine()->Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void BotType::TurnAround() {
    isRight = !isRight;
    if (bm) bm->TurnToRight(isRight);
}
