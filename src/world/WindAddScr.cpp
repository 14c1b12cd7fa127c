/*
 * Logs the x velocity of the body found in Awake and keeps a running sum of added speeds, which is
 * not applied to that body.
 */
#include "world/WindAddScr.h"

#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(WindAddScr) {
    r.field("speed", &WindAddScr::speed).method("AddSpeed", &WindAddScr::AddSpeed);
}

void WindAddScr::Awake() {
    rb = GetComponent<qx::Rigidbody2D>();
}

void WindAddScr::FixedUpdate() {
    if (qx::Rigidbody2D* body = rb.get()) qx::Log::Debug(MyFunc::ToString(body->velocity().x));
}

void WindAddScr::AddSpeed(float x, float y) {
    speed = speed + qx::Vector2{x, y};
    // The test is exact: (3, 0) followed by (-3, 0) removes the component.
    if (speed.x == 0 && speed.y == 0) gameObject()->engine()->Destroy(this);
}
