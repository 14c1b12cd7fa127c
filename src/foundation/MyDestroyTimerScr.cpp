#include "foundation/MyDestroyTimerScr.h"

#include "platform/Engine.h"
#include "platform/Registry.h"

QX_COMPONENT(MyDestroyTimerScr) {
    r.field("timer", &MyDestroyTimerScr::timer)
        .method("act", &MyDestroyTimerScr::act)
        .method("dest", &MyDestroyTimerScr::dest);
}

void MyDestroyTimerScr::Awake() {
    if (timer > 0.f) Invoke("dest", timer);
}

void MyDestroyTimerScr::act(float time) {
    Invoke("dest", time);
}

void MyDestroyTimerScr::dest() {
    qx::Destroy(gameObject());
}
