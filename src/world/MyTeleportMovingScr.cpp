/*
 * Gathers frame time and, when more than delay has built up, makes one jump through
 * JumpWalk::Step, which works on the position, index and indexGo. When fromMyPos is set, Awake
 * first turns relative points into local positions. The remaining methods edit the points or place
 * the object.
 */
#include "world/MyTeleportMovingScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/JumpWalk.h"

QX_COMPONENT(MyTeleportMovingScr) {
    r.field("posQueue", &MyTeleportMovingScr::posQueue)
        .field("delay", &MyTeleportMovingScr::delay)
        .field("jump", &MyTeleportMovingScr::jump)
        .field("index", &MyTeleportMovingScr::index)
        .field("indexGo", &MyTeleportMovingScr::indexGo)
        .field("mode", &MyTeleportMovingScr::mode)
        .field("fromMyPos", &MyTeleportMovingScr::fromMyPos)
        .method("GoToPos0", &MyTeleportMovingScr::GoToPos0)
        .method("AddPoint", &MyTeleportMovingScr::AddPoint)
        .method("ConvetToMyPos", &MyTeleportMovingScr::ConvetToMyPos);
}

void MyTeleportMovingScr::Awake() {
    if (!fromMyPos) return;
    const qx::Vector3 local = transform()->localPosition();
    for (qx::Vector3& p : posQueue) p += local;
}

void MyTeleportMovingScr::Update() {
    timer += qx::Time::deltaTime;
    if (timer <= delay) return;
    // Keeps the excess: with delay 0.1, a timer of 0.13 leaves 0.03 towards the next jump. A long
    // frame still makes one jump, and the rest is made up on later frames.
    timer -= delay;
    Jump();
}

void MyTeleportMovingScr::Jump() {
    // Mode 0 loops with a jump back, 1 goes back and forth, 2 removes the object at the end;
    // other modes stay on the last point.
    const MoveQueue order = mode == 0   ? MoveQueue::jumpToStart
                            : mode == 1 ? MoveQueue::pingPong
                            : mode == 2 ? MoveQueue::someThingInTheEnd
                                        : MoveQueue::oneWay;
    qx::Vector3 pos = transform()->localPosition();
    const JumpWalk::After after = JumpWalk::Step(posQueue, pos, index, indexGo, jump, order);
    transform()->SetLocalPosition(pos);
    if (after == JumpWalk::After::Remove) gameObject()->engine()->Destroy(gameObject());
}

void MyTeleportMovingScr::GoToPos0() {
    if (!posQueue.empty()) transform()->SetPosition(posQueue.front());
}

void MyTeleportMovingScr::AddPoint() {
    posQueue.push_back(transform()->localPosition());
}

// Switches the points between absolute and relative form and flips the flag to match. Points (2,
// 0) and (5, 0) become (0, 0) and (3, 0); with the object at (2, 0) the next call restores them.
void MyTeleportMovingScr::ConvetToMyPos() {
    if (fromMyPos) {
        const qx::Vector3 local = transform()->localPosition();
        for (qx::Vector3& p : posQueue) p += local;
    } else if (!posQueue.empty()) {
        const qx::Vector3 first = posQueue.front();
        for (qx::Vector3& p : posQueue) p -= first;
    }
    fromMyPos = !fromMyPos;
}
