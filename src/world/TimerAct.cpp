/*
 * Awake collects the timer actions and schedules DoIt, which ticks them and schedules itself
 * again; that chain is the clock.
 */
#include "world/TimerAct.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/ITimerAct.h"

QX_COMPONENT(TimerAct) {
    r.field("timer", &TimerAct::timer)
        .field("goMas", &TimerAct::goMas)
        .method("DoIt", &TimerAct::DoIt)
        .method("StopAll", &TimerAct::StopAll);
}

namespace {
ITimerAct* ActOf(const qx::Ref<qx::Component>& c) {
    return dynamic_cast<ITimerAct*>(c.get());
}
} // namespace

void TimerAct::Awake() {
    for (const auto& go : goMas) {
        if (!go) continue;
        // The first matching component of an object is taken, and further ones on it are not
        // ticked.
        for (const auto& c : go->Components())
            if (dynamic_cast<ITimerAct*>(c.get())) {
                t_acts.emplace_back(c.get());
                break;
            }
    }
    Invoke("DoIt", timer);
}

void TimerAct::DoIt() {
    for (const auto& c : t_acts)
        if (ITimerAct* act = ActOf(c)) act->Act();
    // Reads timer anew, so a changed interval counts from the next tick.
    Invoke("DoIt", timer);
}

// With isStop false the clock halts but the actions are not told.
void TimerAct::StopAll(bool isStop) {
    CancelInvoke();
    if (!isStop) return;
    for (const auto& c : t_acts)
        if (ITimerAct* act = ActOf(c)) act->Stop();
}
