/*
 * Schedules DoEvent by name on enable; DoEvent fires the event, then reads isLoop to decide
 * whether to schedule itself again.
 */
#include "foundation/MyEventTimer.h"

#include "platform/Registry.h"

QX_COMPONENT(MyEventTimer) {
    r.field("myEvent", &MyEventTimer::myEvent)
        .field("timer", &MyEventTimer::timer)
        .field("isLoop", &MyEventTimer::isLoop)
        .method("DoEvent", &MyEventTimer::DoEvent);
}

void MyEventTimer::OnEnable() {
    Invoke("DoEvent", timer);
}

void MyEventTimer::DoEvent() {
    myEvent.Invoke();
    if (isLoop) Invoke("DoEvent", timer);
}
