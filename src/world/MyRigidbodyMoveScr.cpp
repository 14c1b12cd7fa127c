/*
 * Each physics step either steers the body at the current point or, once within reach, picks the
 * next index and leaves the steering to the following step. Modes 0 and 3 are handled here; the
 * rest go to WaypointOrder::Next, which works on index and index_dir. Points are in the parent's
 * local space, while the velocity is set in world space.
 */
#include "world/MyRigidbodyMoveScr.h"

#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/WaypointOrder.h"

QX_COMPONENT(MyRigidbodyMoveScr) {
    r.field("posQueue", &MyRigidbodyMoveScr::posQueue)
        .field("speed", &MyRigidbodyMoveScr::speed)
        .field("mode", &MyRigidbodyMoveScr::mode)
        .field("index", &MyRigidbodyMoveScr::index)
        .field("isActive", &MyRigidbodyMoveScr::isActive);
}

void MyRigidbodyMoveScr::Awake() {
    if (!rb) rb = GetComponent<qx::Rigidbody2D>();
}

void MyRigidbodyMoveScr::FixedUpdate() {
    qx::Rigidbody2D* body = rb.get();
    const int count = static_cast<int>(posQueue.size());
    if (!isActive || !body || count == 0) return;
    if (index < 0 || index >= count) index = index < 0 ? 0 : count - 1;
    qx::Transform* t = transform();
    const qx::Vector3 point = posQueue[static_cast<size_t>(index)];
    // Reach grows with speed: 0.1 / 100 gives 0.001 units.
    if ((t->localPosition() - point).magnitude() < speed / delitel) {
        // Reached: the next point is chosen; the velocity of the step stays as it was.
        if (mode == 0) {
            if (++index >= count) {
                index = count - 1;
                body->SetVelocity({});
                isActive = false;
            }
        } else if (mode == 3) {
            if (++index >= count) {
                // The jump already puts the object on point 0, so the walk resumes at point 1, or
                // at 0 when that is the only point.
                t->SetLocalPosition(posQueue.front());
                index = count > 1 ? 1 : 0;
            }
        } else {
            WaypointOrder::Next(mode, index, index_dir, count);
        }
        return;
    }
    qx::Transform* parent = t->parent();
    const qx::Vector2 goal = parent ? parent->TransformPoint({point.x, point.y}) : qx::Vector2{point.x, point.y};
    const qx::Vector2 to = goal - qx::Vector2(t->position());
    const float d = to.magnitude();
    // With d at 0 there is no direction to divide out, so the body stops instead.
    body->SetVelocity(d > 0 ? to / d * speed : qx::Vector2{});
}

void MyRigidbodyMoveScr::CopyPos(qx::Transform* dots) {
    posQueue.clear();
    if (!dots) return;
    for (qx::Transform* child : dots->Children()) posQueue.push_back(child->localPosition());
}
