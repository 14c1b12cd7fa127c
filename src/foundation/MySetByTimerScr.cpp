/*
 * OnEnable starts a timer that calls SetGo by name; the reference is tested again when the delay
 * ends, as the object may be gone by then.
 */
#include "foundation/MySetByTimerScr.h"

#include "platform/Registry.h"

QX_COMPONENT(MySetByTimerScr) {
    r.field("toEnable", &MySetByTimerScr::toEnable)
        .field("time", &MySetByTimerScr::time)
        .field("disableAtStart", &MySetByTimerScr::disableAtStart)
        .field("enabGo", &MySetByTimerScr::enabGo)
        .method("SetGo", &MySetByTimerScr::SetGo);
}

void MySetByTimerScr::OnEnable() {
    if (disableAtStart && toEnable) toEnable->SetActive(false);
    Invoke("SetGo", time);
}

void MySetByTimerScr::SetGo() {
    if (toEnable) toEnable->SetActive(enabGo);
}
