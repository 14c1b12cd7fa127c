/*
 * Gates a firing on an expression. SetParameters takes the first entry as the condition and keeps
 * the rest as ids, which Init later turns into targets, so it has to run first. DoIt evaluates the
 * condition anew on each firing and hands the targets to SetterFiring only when it holds.
 */
#include "logic/IFTrigger.h"

#include "logic/ParameterSlots.h"
#include "logic/SetterFiring.h"
#include "mapdata/ExpressionChars.h"
#include "mapdata/MapLoadContext.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"

#include <exception>

QX_COMPONENT(IFTrigger) {
    r.field("expr", &IFTrigger::expr)
        .field("gameObjects", &IFTrigger::gameObjects)
        .method("DoIt", &IFTrigger::DoIt);
}

void IFTrigger::SetParameters(std::vector<std::string> par_f, int) {
    if (auto condition = ParameterSlots::PopFront(par_f)) expr = *condition;
    par = std::move(par_f);
}

void IFTrigger::Init() {
    ParameterSlots::AppendObjects(*this, par, gameObjects);
}

bool IFTrigger::Holds() {
    if (ParameterSlots::IsBlank(expr)) return true;
    const MapLoadContext* map = MapLoadContext::Of(*this);
    if (!map) return true;
    try {
        // Not a number counts as true: only an exact 0 stops the firing.
        const std::optional<double> value = map->evaluate(expr, gameObject()->name);
        // So 0.5 and -1 pass and 0 stops; NaN passes too, because NaN != 0 is true.
        return !value || *value != 0;
    } catch (const std::exception& e) {
        // A relay can be fired over and over, so a failing condition is logged once per component.
        if (!reported) {
            reported = true;
            std::string line = ParameterSlots::Where(*this);
            line += ": condition '";
            line += ExpressionChars::Excerpt(expr);
            line += "' fails (";
            line += ExpressionChars::Excerpt(e.what(), 160);
            line += "); the relay passes nothing on";
            qx::Log::Warning(line);
        }
        return false;
    }
}

void IFTrigger::DoIt() {
    if (!gameObject()->activeSelf()) return;
    if (Holds()) SetterFiring::FireList(gameObjects, *this);
}
