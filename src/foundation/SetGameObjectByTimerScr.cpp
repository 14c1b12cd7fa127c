/*
 * OnEnable starts a separate delayed routine for each object that still exists. Children are
 * collected into `gos` only while it is empty, so later enables reuse that list.
 */
#include "foundation/SetGameObjectByTimerScr.h"

#include <algorithm>

#include "foundation/MyCoroutine.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(SetGameObjectByTimerScr) {
    r.field("gos", &SetGameObjectByTimerScr::gos).field("times", &SetGameObjectByTimerScr::times);
}

void SetGameObjectByTimerScr::OnEnable() {
    if (gos.empty())
        for (qx::Transform* child : transform()->Children())
            gos.emplace_back(child->gameObject());
    for (size_t i = 0; i < gos.size(); ++i) {
        qx::GameObject* go = gos[i].get();
        if (!go) continue;
        // A short list of delays reuses its last one.
        float delay = times.empty() ? 0.f : times[std::min(i, times.size() - 1)];
        // The new activity is chosen now, not when the delay ends, so a change made during the
        // wait does not alter it.
        StartCoroutine(MyCoroutine::SetGameObject(gos[i], delay, !go->activeSelf()));
    }
}
