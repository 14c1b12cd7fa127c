/*
 * Switches one ability flag on the level controller and tells the UI to match. Settings come from
 * the map record or from expressions, and DoIt evaluates the latter just before using them. The
 * block's own sprite is hidden on Awake, so it does not show during play.
 */
#include "logic/AbilityController.h"

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

QX_COMPONENT(AbilityController) {
    r.field("abilityId", &AbilityController::abilityId)
        .field("removeAbility", &AbilityController::removeAbility)
        .field("hideButton", &AbilityController::hideButton)
        .field("exprs", &AbilityController::exprs)
        .method("DoIt", &AbilityController::DoIt);
}

void AbilityController::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

std::vector<std::string> AbilityController::GetParameters() {
    return {MyFunc::ToString(abilityId), MyFunc::ToString(removeAbility), MyFunc::ToString(hideButton)};
}

void AbilityController::SetParameters(std::vector<std::string> par, int) {
    // The clamp matters beyond tidiness, as abilityId indexes the six-entry array in DoIt: "9"
    // becomes 5, the last entry.
    if (auto id = ParameterSlots::PopFront(par)) abilityId = std::clamp(MyFunc::ToInt(*id), 0, MAX_ABILITY);
    if (auto remove = ParameterSlots::PopFront(par)) removeAbility = MyFunc::ToBool(*remove);
    if (auto hide = ParameterSlots::PopFront(par)) hideButton = MyFunc::ToBool(*hide);
}

void AbilityController::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotIntInRange(exprs, 0, *this, reported, abilityId, 0, MAX_ABILITY);
    ParameterSlots::SlotBool(exprs, 1, *this, reported, removeAbility);
    ParameterSlots::SlotBool(exprs, 2, *this, reported, hideButton);
}

void AbilityController::DoIt() {
    if (!gameObject()->activeSelf()) return;
    ReplaceConstantsWithExpressions();
    if (GameScr* gs = GameScr::instance.get()) {
        // The order here gives each id its meaning and must stay in step with MAX_ABILITY. Id 3
        // with removeAbility false sets isDash to true; with removeAbility true it clears it.
        bool* flags[] = {&gs->isLeft, &gs->isRight, &gs->isUp, &gs->isDash, &gs->isHook, &gs->isZoomOut};
        *flags[abilityId] = !removeAbility;
    }
    // The UI is refreshed even when there is no level controller to hold the flag.
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->RefreshPower(abilityId, removeAbility, hideButton);
}
