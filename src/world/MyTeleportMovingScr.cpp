#include "world/MyTeleportMovingScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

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
    timer -= delay;
    Jump();
}

void MyTeleportMovingScr::Jump() {
    const int count = static_cast<int>(posQueue.size());
    if (count == 0) return;
    if (index < 0 || index >= count) index = index < 0 ? 0 : count - 1;
    qx::Transform* t = transform();
    const qx::Vector3 point = posQueue[static_cast<size_t>(index)];
    const qx::Vector3 now = qx::Vector3::MoveTowards(t->localPosition(), point, jump);
    if ((now - point).magnitude() >= 0.00001f) {
        t->SetLocalPosition(now);
        return;
    }
    t->SetLocalPosition(point);
    index += indexGo;
    if (index >= 0 && index < count) return;
    switch (mode) {
    case 0:
        t->SetLocalPosition(posQueue.front());
        index = count > 1 ? 1 : 0;
        break;
    case 1:
        if (index >= count) {
            indexGo = -1;
            index = count - 2;
        } else {
            indexGo = 1;
            index = 1;
        }
        if (index < 0 || index >= count) index = 0; // one point: nowhere to turn to
        break;
    case 2:
        gameObject()->engine()->Destroy(gameObject());
        break;
    default:
        index -= indexGo; // stays on the last point
        break;
    }
}

void MyTeleportMovingScr::GoToPos0() {
    if (!posQueue.empty()) transform()->SetPosition(posQueue.front());
}

void MyTeleportMovingScr::AddPoint() {
    posQueue.push_back(transform()->localPosition());
}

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
