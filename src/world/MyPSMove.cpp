/*
 * Moves an object one axis at a time from a random spot on a square's edge until it has passed 0
 * on both axes, then starts again. Rest must set the start point before the direction, because
 * NewDirection measures progress against sV. NewDirection schedules its own next call, while
 * Update applies vSpd and calls Rest when Crossed says so.
 */
#include "world/MyPSMove.h"

#include <string>

#include "foundation/MyFunc.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(MyPSMove) {
    r.field("speed", &MyPSMove::speed)
        .field("sqSide", &MyPSMove::sqSide)
        .field("finish", &MyPSMove::finish)
        .method("Rest", &MyPSMove::Rest)
        .method("NewDirection", &MyPSMove::NewDirection);
}

namespace {
float Below1() {
    // [0, 1): the random source's closed range would pick the top value now and then.
    const float r = qx::Random::Value();
    return r >= 1 ? 0.999999f : r;
}
} // namespace

void MyPSMove::Rest() {
    NewStartPoint();
    NewDirection();
}

void MyPSMove::NewStartPoint() {
    const float r = Below1();
    float x, y;
    // One draw picks the side by quarters: left below 0.25, right below 0.5, then lower y below
    // 0.75, otherwise upper y.
    if (r < 0.5f) {
        x = r < 0.25f ? finish.x - sqSide : finish.x + sqSide;
        y = qx::Random::Range(finish.y - sqSide, finish.y + sqSide);
    } else {
        y = r < 0.75f ? finish.y - sqSide : finish.y + sqSide;
        x = qx::Random::Range(finish.x - sqSide, finish.x + sqSide);
    }
    sV = {x, y, 0};
    transform()->SetLocalPosition({x, y, 0});
}

void MyPSMove::NewDirection() {
    vSpd = {};
    const qx::Vector3 p = transform()->localPosition();
    qx::Log::Debug(std::string("m ").append(MyFunc::ToString(sV.x)).append(" ").append(MyFunc::ToString(sV.y))
                      .append(" ").append(MyFunc::ToString(p.x)).append(" ").append(MyFunc::ToString(p.y)).append(" 3"));
    // An axis is open while its coordinate has not crossed 0 from the start's side.
    auto open = [](float start, float now) { return start == 0 || (start < 0 ? now < 0 : now > 0); };
    const bool openX = open(sV.x, p.x), openY = open(sV.y, p.y);
    int axis;
    if (openX && openY) axis = Below1() < 0.5f ? 0 : 1;
    else if (openX) axis = 0;
    else if (openY) axis = 1;
    else {
        // Both axes are done. Rest calls this method again, but by then the object stands at sV,
        // where both axes are open, so the nesting stops there.
        Rest();
        return;
    }
    if (axis == 0) vSpd.x = p.x < 0 ? speed : -speed;
    else vSpd.y = p.y < 0 ? speed : -speed;
    // Rest can call this while an earlier Invoke is still waiting; cancelling it keeps a single
    // timer running.
    CancelInvoke();
    Invoke("NewDirection", 1 + Below1());
}

bool MyPSMove::Crossed() const {
    const qx::Vector3 p = transform()->localPosition();
    // A start at (-10, -4) completes once x and y are both above 0.
    if (sV.x < 0 && sV.y < 0) return p.x > 0 && p.y > 0;
    if (sV.x > 0 && sV.y < 0) return p.x < 0 && p.y > 0;
    if (sV.x < 0 && sV.y > 0) return p.x > 0 && p.y < 0;
    if (sV.x > 0 && sV.y > 0) return p.x < 0 && p.y < 0;
    return false; // a start on an axis never completes
}

void MyPSMove::Update() {
    transform()->SetLocalPosition(transform()->localPosition() + vSpd * qx::Time::deltaTime);
    if (!Crossed()) return;
    qx::Log::Debug("1");
    Rest();
}
