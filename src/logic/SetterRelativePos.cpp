/*
 * Adds newPos to each live target's current position, so fires accumulate: an offset of (2, 0)
 * fired twice moves a target by 4 in x and leaves its depth unchanged.
 */
#include "logic/SetterRelativePos.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(SetterRelativePos) {
    r.base<SetterPos>();
}

void SetterRelativePos::Apply() {
    for (const auto& target : goList) {
        qx::GameObject* go = target.get();
        if (!go) continue;
        qx::Transform* t = go->transform();
        t->SetPosition(t->position() + qx::Vector3{newPos.x, newPos.y, 0});
    }
}
