#include "world/MoveGO.h"

#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(MoveGO) {
    r.base<MoveTileScr>()
        .field("speed", &MoveGO::speed)
        .field("mode", &MoveGO::mode)
        .field("Index", &MoveGO::Index);
}

void MoveGO::RevertMovePointsToNewLocalsCords() {
    qx::Transform* parent = transform()->parent();
    if (!parent || !posQueue) return;
    for (qx::Vector3& p : *posQueue) {
        const qx::Vector2 local = parent->InverseTransformPoint({p.x, p.y});
        p = {local.x, local.y, p.z};
    }
}

void MoveGO::RevertMovePointToNewLocalsCords(int id) {
    qx::Transform* parent = transform()->parent();
    if (!parent || !posQueue || id < 0 || id >= static_cast<int>(posQueue->size())) return;
    (*posQueue)[static_cast<size_t>(id)] -= parent->position();
}
