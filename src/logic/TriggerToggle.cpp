/*
 * Two flags hold the position in the sequence: isFirst selects the first list, and stillActivate
 * lets the second one fire. DoIt picks a list from them, advances them according to mode, then
 * fires.
 */
#include "logic/TriggerToggle.h"

#include "foundation/MyFunc.h"
#include "logic/SetterFiring.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(TriggerToggle) {
    r.base<TwoCaseRelay>()
        .field("mode", &TriggerToggle::mode)
        .method("DoIt", &TriggerToggle::DoIt)
        .method("Refresh", &TriggerToggle::Refresh);
}

std::vector<std::string> TriggerToggle::GetParameters() {
    return {MyFunc::ToString(mode)};
}

void TriggerToggle::ReadConstant(const std::string& text) {
    mode = MyFunc::ToInt(text);
}

void TriggerToggle::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotInt(exprs, 0, *this, reported, mode);
}

void TriggerToggle::Refresh() {
    isFirst = true;
    stillActivate = true;
}

void TriggerToggle::DoIt() {
    if (!gameObject()->activeSelf()) return;
    // The mode may change between firings while the flags keep their position.
    ReplaceConstantsWithExpressions();
    const std::vector<qx::Ref<qx::GameObject>>* fire = nullptr;
    if (isFirst)
        fire = &firstCase;
    else if (stillActivate)
        fire = &secondCase;
    // The flags move on before the list fires, so a chain that comes back here sees the next case.
    if (mode == 0) {
        isFirst = !isFirst;
    } else if (mode == 1) {
        // In mode 1 the first firing takes the first case, the second takes the second case and
        // clears stillActivate, and from the third on fire stays null until Refresh.
        if (isFirst)
            isFirst = false;
        else
            stillActivate = false;
    } else if (isFirst) {
        isFirst = false;
    }
    if (fire) SetterFiring::FireList(*fire, *this);
}
