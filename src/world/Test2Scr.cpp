/*
 * Two component types share one helper that writes the world position to the debug log as "(x, y,
 * z)"; neither keeps state or registers any fields.
 */
#include "world/Test2Scr.h"

#include "foundation/MyFunc.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(Test2Scr) {}
QX_COMPONENT(TestSCr) {}

namespace {
void LogPosition(const qx::Component& c) {
    const qx::Vector3 p = c.transform()->position();
    qx::Log::Debug(std::string("(").append(MyFunc::ToString(p.x)).append(", ").append(MyFunc::ToString(p.y))
                      .append(", ").append(MyFunc::ToString(p.z)).append(")"));
}
} // namespace

void Test2Scr::FixedUpdate() {
    LogPosition(*this);
}

void TestSCr::FixedUpdate() {
    LogPosition(*this);
}
