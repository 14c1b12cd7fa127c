/*
 * Walks the direct children and sets up a path mover on each. All children share the speed, mode
 * and heights, while the x comes from the child itself.
 */
#include "world/Editor_AddMoveGoToAll.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "world/MoveGO.h"

QX_COMPONENT(Editor_AddMoveGoToAll) {
    r.field("speed", &Editor_AddMoveGoToAll::speed)
        .field("mode", &Editor_AddMoveGoToAll::mode)
        .field("onAwake", &Editor_AddMoveGoToAll::onAwake)
        .field("y1", &Editor_AddMoveGoToAll::y1)
        .field("y2", &Editor_AddMoveGoToAll::y2)
        .method("AddToChild", &Editor_AddMoveGoToAll::AddToChild);
}

void Editor_AddMoveGoToAll::AddToChild() {
    for (qx::Transform* child : transform()->Children()) {
        qx::GameObject* go = child->gameObject();
        // An existing mover is reused, so a second run updates it and does not stack another.
        auto* mover = go->GetComponent<MoveGO>();
        if (!mover) mover = go->AddComponent<MoveGO>();
        mover->speed = speed;
        mover->mode = mode;
        mover->onAwake = onAwake;
        // A new mover has no list yet: it gets its two points.
        if (!mover->posQueue || mover->posQueue->size() < 2) mover->posQueue = std::vector<qx::Vector3>(2);
        // World x, read per child: a child at x 7 with y1 0 and y2 3 gets (7, 0, 0) and (7, 3, 0).
        // Points after the second stay as they were.
        const float x = child->position().x;
        (*mover->posQueue)[0] = {x, y1, 0};
        (*mover->posQueue)[1] = {x, y2, 0};
    }
}
