/*
 * Steps through a list of objects, hiding the current one and showing its successor.
 */
#include "world/GO_TimerAct.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(GO_TimerAct) {
    r.field("goMas", &GO_TimerAct::goMas).field("index", &GO_TimerAct::index).method("Act", &GO_TimerAct::Act);
}

void GO_TimerAct::Act() {
    if (goMas.empty()) return;
    const int n = static_cast<int>(goMas.size());
    if (index < 0 || index >= n) {
        // Finds the first object already visible. If none is, index 0 counts as shown and this
        // tick brings up the second object.
        index = 0;
        for (int i = 0; i < n; ++i)
            if (goMas[static_cast<size_t>(i)] && goMas[static_cast<size_t>(i)]->activeInHierarchy()) {
                index = i;
                break;
            }
    }
    if (qx::GameObject* shown = goMas[static_cast<size_t>(index)].get()) shown->SetActive(false);
    // Wraps at the end: with three objects, index 2 gives (2 + 1) % 3 = 0.
    index = (index + 1) % n;
    if (qx::GameObject* next = goMas[static_cast<size_t>(index)].get()) next->SetActive(true);
}
