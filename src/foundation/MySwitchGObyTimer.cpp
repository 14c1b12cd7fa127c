/*
 * Awake records which child is active first and starts a timer; Switch moves on by one child and
 * starts the timer again, so the cycle keeps itself going. Refresh goes back to the recorded child
 * and begins a full wait.
 */
#include "foundation/MySwitchGObyTimer.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(MySwitchGObyTimer) {
    r.field("time", &MySwitchGObyTimer::time)
        .field("startObj", &MySwitchGObyTimer::startObj)
        .method("Switch", &MySwitchGObyTimer::Switch)
        .method("Refresh", &MySwitchGObyTimer::Refresh);
}

void MySwitchGObyTimer::Awake() {
    const auto& children = transform()->Children();
    // When no child is active, `startObj` keeps the value it already had.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->gameObject()->activeSelf()) {
            startObj = static_cast<int>(i);
            break;
        }
    if (time > 0.f) Invoke("Switch", time);
}

void MySwitchGObyTimer::Switch() {
    SwitchOnce();
    Invoke("Switch", time);
}

void MySwitchGObyTimer::SwitchOnce() {
    // A copy: the children's callbacks may change the list.
    const std::vector<qx::Transform*> children = transform()->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->gameObject()->activeSelf()) continue;
        // With three children, index 2 is followed by index 0.
        qx::GameObject* next = children[(i + 1) % children.size()]->gameObject();
        children[i]->gameObject()->SetActive(false);
        next->SetActive(true);
        return;
    }
}

void MySwitchGObyTimer::Refresh() {
    const std::vector<qx::Transform*> children = transform()->Children();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->gameObject()->SetActive(static_cast<int>(i) == startObj);
    // Drops the pending Switch first; otherwise two timer chains would run and the children would
    // change twice per period.
    CancelInvoke();
    if (time > 0.f) Invoke("Switch", time);
}
