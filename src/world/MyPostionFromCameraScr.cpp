/*
 * Adds addDel to the world point of screen position (0, 0) and moves the object there, or runs the
 * sum backwards to record addDel from where the object stands.
 */
#include "world/MyPostionFromCameraScr.h"

#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

QX_COMPONENT(MyPostionFromCameraScr) {
    r.field("addDel", &MyPostionFromCameraScr::addDel)
        .field("mode", &MyPostionFromCameraScr::mode)
        .field("cam", &MyPostionFromCameraScr::cam)
        .method("DoSomething", &MyPostionFromCameraScr::DoSomething);
}

qx::Camera* MyPostionFromCameraScr::Cam() {
    if (!cam) cam = qx::Camera::main();
    return cam.get();
}

void MyPostionFromCameraScr::Place() {
    qx::Camera* c = Cam();
    if (!c) return;
    const qx::Vector3 corner = c->ScreenToWorldPoint({0, 0, 0});
    // z becomes 10 whatever it was before.
    transform()->SetPosition({corner.x + addDel.x, corner.y + addDel.y, 10});
}

void MyPostionFromCameraScr::DoSomething() {
    qx::Camera* c = Cam();
    if (!c) return;
    const qx::Vector3 corner = c->ScreenToWorldPoint({0, 0, 0});
    const qx::Vector3 p = transform()->position();
    // The inverse of Place(): corner (-8, -4.5) and object (-6, -3.5) store (2, 1).
    addDel = {p.x - corner.x, p.y - corner.y};
}
