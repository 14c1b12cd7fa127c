/*
 * Schedules Activate at creation and enables the linked components when it runs, passing over
 * empty links.
 */
#include "foundation/MyCompanentActivationScr.h"

#include "platform/Registry.h"

QX_COMPONENT(MyCompanentActivationScr) {
    r.field("mas", &MyCompanentActivationScr::mas)
        .field("time", &MyCompanentActivationScr::time)
        .method("Activate", &MyCompanentActivationScr::Activate);
}

void MyCompanentActivationScr::Awake() {
    // Called by name, so this string must change along with the method.
    Invoke("Activate", time);
}

void MyCompanentActivationScr::Activate() {
    for (auto& link : mas)
        if (qx::Component* c = link.get()) c->SetEnabled(true);
}
