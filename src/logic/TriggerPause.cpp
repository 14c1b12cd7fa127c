/*
 * DoIt updates the delay from its expression, then either schedules DoItNow or runs it at once
 * while counting repeats.
 */
#include "logic/TriggerPause.h"

#include "foundation/MyFunc.h"
#include "logic/SetterFiring.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(TriggerPause) {
    r.field("time", &TriggerPause::time)
        .field("goList", &TriggerPause::goList)
        .field("exprs", &TriggerPause::exprs)
        .method("DoIt", &TriggerPause::DoIt)
        .method("DoItNow", &TriggerPause::DoItNow)
        .method("Refresh", &TriggerPause::Refresh);
}

void TriggerPause::DoIt() {
    ReplaceConstantsWithExpressions();
    if (time != 0) {
        Invoke("DoItNow", time);
        return;
    }
    const double now = qx::Time::time;
    // The time is recorded only while it is 0, so repeats are measured against the first immediate
    // firing and not the previous one.
    if (timeOld == 0) {
        timeOld = now;
    } else if (now - timeOld < 0.0001) {
        // The 101st repeat trips the guard. That firing still relays at once; later ones wait 0.1
        // seconds unless the expression writes time again.
        if (++antiStack > ANTI_STACK_LIMIT) {
            antiStack = 0;
            time = GUARD_DELAY;
        }
    }
    DoItNow();
}

void TriggerPause::DoItNow() {
    // Activity is tested when the relay runs, so a block switched off during the delay fires
    // nothing.
    if (gameObject()->activeSelf()) SetterFiring::FireList(goList, *this);
}

std::vector<std::string> TriggerPause::GetParameters() {
    return {MyFunc::ToString(time)};
}

void TriggerPause::SetParameters(std::vector<std::string> par, int) {
    if (auto delay = ParameterSlots::PopFront(par)) time = ParameterSlots::ReadFloat(*delay);
    ParameterSlots::DropSeparator(par);
    if (!par.empty()) param = std::move(par);
}

void TriggerPause::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotFloat(exprs, 0, *this, reported, time);
}

void TriggerPause::Init() {
    if (param.empty()) return;
    goList.clear();
    ParameterSlots::AppendObjects(*this, param, goList);
}
