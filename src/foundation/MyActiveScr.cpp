/*
 * Copies the target's own active flag at creation, then follows it only downwards. Without a
 * target the object's activity is left alone.
 */
#include "foundation/MyActiveScr.h"

#include "platform/Log.h"
#include "platform/Registry.h"

QX_COMPONENT(MyActiveScr) {
    r.field("targer", &MyActiveScr::targer);
}

void MyActiveScr::Awake() {
    if (!targer) {
        qx::Log::Warning("TARGET NULL");
        return;
    }
    gameObject()->SetActive(targer->activeSelf());
}

// Never switches the object back on; other code has to do that.
void MyActiveScr::Update() {
    if (targer && !targer->activeSelf()) gameObject()->SetActive(false);
}
