/*
 * Fires its targets only when the hero's ground state matches isOn. The check is made when
 * something fires the block, not continuously, and expressions are evaluated just before it.
 */
#include "logic/IFGroundChecker.h"

#include "foundation/MyFunc.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/SetterFiring.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(IFGroundChecker) {
    r.field("isOn", &IFGroundChecker::isOn)
        .field("gameObjects", &IFGroundChecker::gameObjects)
        .field("exprs", &IFGroundChecker::exprs)
        .method("DoIt", &IFGroundChecker::DoIt);
}

std::vector<std::string> IFGroundChecker::GetParameters() {
    return {MyFunc::ToString(isOn)};
}

void IFGroundChecker::SetParameters(std::vector<std::string> par_f, int) {
    // The flag comes off first; the remaining entries are the target ids that Init resolves.
    if (auto on = ParameterSlots::PopFront(par_f)) isOn = MyFunc::ToBool(*on);
    par = std::move(par_f);
}

void IFGroundChecker::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotBool(exprs, 0, *this, reported, isOn);
}

void IFGroundChecker::Init() {
    ParameterSlots::AppendObjects(*this, par, gameObjects);
}

void IFGroundChecker::DoIt() {
    if (!gameObject()->activeSelf()) return;
    ReplaceConstantsWithExpressions();
    PlayerGOscr* player = PlayerGOscr::instance.get();
    HeroMoveScr* move = player ? player->hms.get() : nullptr;
    if (!move) return; // no hero: neither on the ground nor in the air
    // With isOn true the list fires for a hero on the ground, with isOn false for one in the air.
    if (move->onGround == isOn) SetterFiring::FireList(gameObjects, *this);
}
