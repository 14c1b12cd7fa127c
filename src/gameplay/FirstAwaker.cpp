#include "gameplay/FirstAwaker.h"

#include "platform/Engine.h"
#include "platform/Registry.h"

#include <functional>

QX_COMPONENT(FirstAwaker) {
    r.order(-1000);
}

void FirstAwaker::Awake() {
    instance = this;
    // Found by class name: the camera controller is a presentation component.
    cameraFollowScr = nullptr;
    std::function<qx::Component*(qx::Transform*)> find = [&](qx::Transform* t) -> qx::Component* {
        if (!t->gameObject()->activeInHierarchy()) return nullptr;
        if (qx::Component* c = t->gameObject()->GetComponentByName("CameraFollowScr")) return c;
        for (qx::Transform* child : t->Children())
            if (qx::Component* c = find(child)) return c;
        return nullptr;
    };
    for (qx::Transform* root : gameObject()->engine()->Roots())
        if (qx::Component* c = find(root)) {
            cameraFollowScr = c;
            break;
        }
}
