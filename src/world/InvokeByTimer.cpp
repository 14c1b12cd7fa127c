/*
 * Awake schedules Func after Wait(), and Func fires the event and, when repeating, schedules
 * itself again.
 */
#include "world/InvokeByTimer.h"

#include "platform/Random.h"
#include "platform/Registry.h"

QX_COMPONENT(InvokeByTimer) {
    r.field("timer", &InvokeByTimer::timer)
        .field("doByTimer", &InvokeByTimer::doByTimer)
        .field("doOnRefresh", &InvokeByTimer::doOnRefresh)
        .field("addRandomToTimer", &InvokeByTimer::addRandomToTimer)
        .field("isRepeat", &InvokeByTimer::isRepeat)
        .method("Func", &InvokeByTimer::Func);
}

void InvokeByTimer::Awake() {
    Invoke("Func", Wait());
}

float InvokeByTimer::Wait() const {
    float wait = timer;
    // With timer 2 and a spread of (0.5, 1) the wait is 2.5 to 3; a zero spread draws no random
    // number.
    if (addRandomToTimer != qx::Vector2{}) wait += qx::Random::Range(addRandomToTimer.x, addRandomToTimer.y);
    return wait;
}

void InvokeByTimer::Func() {
    doByTimer.Invoke();
    // The next wait starts after the event has run.
    if (isRepeat) Invoke("Func", Wait());
}
