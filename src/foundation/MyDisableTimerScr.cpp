#include "foundation/MyDisableTimerScr.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"

QX_COMPONENT(MyDisableTimerScr) {
    r.field("timer", &MyDisableTimerScr::timer)
        .field("random", &MyDisableTimerScr::random)
        .method("Disable", &MyDisableTimerScr::Disable);
}

void MyDisableTimerScr::OnEnable() {
    CancelInvoke();
    Invoke("Disable", timer + qx::Random::Range(0.f, random));
}

void MyDisableTimerScr::Disable() {
    if (qx::GameObject* go = gameObject(); go && go->IsAlive()) go->SetActive(false);
}
