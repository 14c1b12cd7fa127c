#include "foundation/MyEventOn.h"

#include "platform/Registry.h"

QX_COMPONENT(MyEventOn) {
    r.field("timeWaitAwake", &MyEventOn::timeWaitAwake)
        .field("onAwake", &MyEventOn::onAwake)
        .field("timeWaitonEnable", &MyEventOn::timeWaitonEnable)
        .field("onEnable", &MyEventOn::onEnable)
        .field("timeWaitonDisable", &MyEventOn::timeWaitonDisable)
        .field("onDisable", &MyEventOn::onDisable)
        .method("FireAwake", &MyEventOn::FireAwake)
        .method("FireEnable", &MyEventOn::FireEnable)
        .method("FireDisable", &MyEventOn::FireDisable);
}

void MyEventOn::Fire(float delay, const char* method, void (MyEventOn::*fire)()) {
    // A delayed call belongs to this component, so a firing after deactivation still happens.
    if (delay != 0.f)
        Invoke(method, delay);
    else
        (this->*fire)();
}

void MyEventOn::Start() {
    Fire(timeWaitAwake, "FireAwake", &MyEventOn::FireAwake);
}
void MyEventOn::OnEnable() {
    Fire(timeWaitonEnable, "FireEnable", &MyEventOn::FireEnable);
}
void MyEventOn::OnDisable() {
    Fire(timeWaitonDisable, "FireDisable", &MyEventOn::FireDisable);
}
