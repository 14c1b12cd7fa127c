/*
 * Calls Activate, Dectivate or Switch on the activation components of its targets. SetParameters
 * stores the action and the ids, and Init resolves the ids to objects. DoIt evaluates the action's
 * expression again before acting, so the action may differ from one fire to the next.
 */
#include "logic/SetterActivation.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ITileActivateScr.h"

#include <algorithm>

QX_COMPONENT(SetterActivation) {
    r.field("action", &SetterActivation::action).method("DoIt", &SetterActivation::DoIt);
}

namespace {
constexpr int OFF = 0, ON = 1, OVER = 2;
}

void SetterActivation::Awake() {
    // Drawn in the editor only.
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void SetterActivation::SetParameters(std::vector<std::string> par, int) {
    // Limited to the three known actions: 7 becomes OVER and -1 becomes OFF.
    if (auto a = ParameterSlots::PopFront(par)) action = std::clamp(MyFunc::ToInt(*a), OFF, OVER);
    // A list that holds only the action keeps the ids given earlier.
    if (!par.empty()) param = std::move(par);
}

void SetterActivation::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotIntInRange(exprs, 0, *this, reported, action, OFF, OVER);
}

void SetterActivation::Init() {
    goList.clear();
    ParameterSlots::AppendObjects(*this, param, goList);
    std::erase_if(goList, [](const qx::Ref<qx::GameObject>& go) { return !go; });
}

void SetterActivation::DoIt() {
    if (!gameObject()->activeSelf()) return;
    ReplaceConstantsWithExpressions();
    // Walks a copy, because a target's reaction could run Init on this block and change goList
    // during the loop.
    for (const auto& ref : std::vector<qx::Ref<qx::GameObject>>(goList)) {
        qx::GameObject* go = ref.get();
        if (!go) continue;
        // One object may carry several activation components, and each gets the call.
        for (ITileActivateScr* target : go->GetComponents<ITileActivateScr>()) {
            if (action == ON)
                target->Activate(gameObject());
            else if (action == OFF)
                target->Dectivate(gameObject());
            else
                target->Switch(gameObject());
        }
    }
}
