/*
 * Moves its object relative to a target, with state choosing how. States 1 and 2 get their
 * destination from Goal, which also stores the target's raw position in tpos for the bounds test;
 * state 2 turns into state 1 on arrival. State 3 reads the target directly, so offset and bounds
 * play no part there.
 */
#include "world/PursueTargetScr.h"

#include <algorithm>

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

QX_COMPONENT(PursueTargetScr) {
    r.field("target", &PursueTargetScr::target)
        .field("delay", &PursueTargetScr::delay)
        .field("state", &PursueTargetScr::state)
        .field("speed", &PursueTargetScr::speed)
        .field("fromUI", &PursueTargetScr::fromUI)
        .field("minMaxX", &PursueTargetScr::minMaxX)
        .field("minMaxY", &PursueTargetScr::minMaxY)
        .field("removeHook", &PursueTargetScr::removeHook)
        .field("startFromTarget", &PursueTargetScr::startFromTarget);
}

namespace {
bool HasBounds(qx::Vector2 b) {
    return b.x != 0 || b.y != 0;
}
} // namespace

// Lands on the bare target position, without offset or bounds.
void PursueTargetScr::JumpToTarget() {
    if (startFromTarget && target) transform()->SetPosition(target->position());
}

bool PursueTargetScr::Goal(qx::Vector3& goal) {
    qx::Transform* t = target.get();
    if (!t) return false;
    tpos = t->position();
    if (fromUI) {
        qx::Camera* cam = qx::Camera::main();
        if (!cam) return false;
        // The offset is added after the conversion, so it counts in world units, not pixels.
        const qx::Vector3 w = cam->ScreenToWorldPoint(tpos);
        goal = {w.x + delay.x, w.y + delay.y, 0};
    } else {
        goal = tpos + delay;
    }
    return true;
}

void PursueTargetScr::Update() {
    qx::Transform* self = transform();
    qx::Vector3 goal;
    switch (state) {
    case 1: {
        if (!Goal(goal)) return;
        if (fromUI) {
            self->SetPosition(goal);
            return;
        }
        pos = goal;
        const bool xBounds = HasBounds(minMaxX), yBounds = HasBounds(minMaxY);
        // std::clamp needs low <= high, hence the max: a reversed (5, 2) pins x to 5.
        if (xBounds) pos.x = std::clamp(pos.x, minMaxX.x, std::max(minMaxX.x, minMaxX.y));
        if (yBounds) pos.y = std::clamp(pos.y, minMaxY.x, std::max(minMaxY.x, minMaxY.y));
        // Past the right bound the follower lets the target go. Without x bounds there is no
        // right bound to pass.
        if (xBounds && tpos.x > minMaxX.y) {
            // Tests the target itself, not the offset goal. With x bounds (0, 10) and the target
            // at 12, x stays where it is and only y is kept in range.
            if (yBounds) {
                const qx::Vector3 now = self->position();
                self->SetPosition({now.x, std::clamp(now.y, minMaxY.x, std::max(minMaxY.x, minMaxY.y)), 0});
            }
            return;
        }
        self->SetPosition(pos);
        break;
    }
    case 2: {
        if (!Goal(goal)) return;
        const qx::Vector3 now = qx::Vector3::MoveTowards(self->position(), goal, speed);
        self->SetPosition(now);
        // MoveTowards lands on the goal once it is within speed, so this holds on the arrival
        // frame; following starts on the next one.
        if ((now - goal).magnitude() < 0.00001f) {
            state = 1;
            if (removeHook)
                if (qx::Transform* hook = MyFunc::FindTr(self, "hook", false)) hook->gameObject()->SetActive(false);
        }
        break;
    }
    case 3:
        // At speed 0.3 a gap of 10 shrinks to 7, then 4.9.
        if (qx::Transform* t = target.get())
            self->SetPosition(qx::Vector3::Lerp(self->position(), t->position(), std::clamp(speed, 0.f, 1.f)));
        break;
    default:
        break;
    }
}
