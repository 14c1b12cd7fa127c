/*
 * Makes other blocks evaluate their expressions again when this one is fired. Init resolves the
 * stored ids into objects, and DoIt asks the parameter holder found on each one to refresh.
 */
#include "logic/ExpressionRefresher.h"

#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"

#include <exception>

QX_COMPONENT(ExpressionRefresher) {
    r.field("gameObjects", &ExpressionRefresher::gameObjects).method("DoIt", &ExpressionRefresher::DoIt);
}

void ExpressionRefresher::Init() {
    ParameterSlots::AppendObjects(*this, par, gameObjects);
}

void ExpressionRefresher::DoIt() {
    if (!gameObject()->activeSelf()) return;
    const std::vector<qx::Ref<qx::GameObject>> list = gameObjects;
    for (const auto& go : list) {
        IParameters* target = ParameterSlots::FirstOf(go.get());
        if (!target) continue;
        // Caught per target, so one failing expression is logged and the remaining targets are
        // still refreshed.
        try {
            target->ReplaceConstantsWithExpressions();
        } catch (const std::exception& e) {
            qx::Log::Warning(
                ParameterSlots::Where(*this).append(": a target's expressions failed: ").append(e.what()));
        }
    }
}
