/*
 * Each physics step appends two lines of text to str, and printIt logs all of it without emptying
 * it.
 */
#include "world/WriteVelocity.h"

#include <cmath>

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(WriteVelocity) {
    r.field("str", &WriteVelocity::str).method("printIt", &WriteVelocity::printIt);
}

void WriteVelocity::Awake() {
    instance = this;
    rb = GetComponent<qx::Rigidbody2D>();
}

void WriteVelocity::OnDestroy() {
    // A newer recorder may have taken over instance, and that one must stay.
    if (instance.get() == this) instance.reset();
}

void WriteVelocity::FixedUpdate() {
    if (!rb) return;
    qx::Vector2 v = rb->velocity();
    // Rounding noise would only clutter the recording.
    if (std::fabs(v.x) < 0.01f) v.x = 0;
    if (std::fabs(v.y) < 0.01f) v.y = 0;
    // The cleaned value goes back to the body, so recording also stops drift below 0.01.
    rb->SetVelocity(v);
    str.append("vec.Set(").append(MyFunc::ToString(v.x)).append(", ").append(MyFunc::ToString(v.y));
    str.append(");\nspdList.Add(vec);\n");
}

void WriteVelocity::printIt() {
    qx::Log::Info(str);
}
