/*
 * Runs a three-state charge from FixedUpdate. While watching or charging, Sight tests the hero's
 * offset against the watched lines and picks moveTo, and LookForHero starts or renews the charge.
 * The shift tile is sent toward the hero's place on that line; once close, a timed burst and
 * braking end the charge and return to watching. moveTo lasts between steps, so a charge goes on
 * after the hero leaves the line.
 */
#include "world/BullScr.h"

#include <algorithm>
#include <cmath>

#include "foundation/MyFunc.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/MyPositionMovingScr.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(BullScr) {
    r.field("dir", &BullScr::dir)
        .field("dir1", &BullScr::dir1)
        .field("dir2", &BullScr::dir2)
        .field("eye", &BullScr::eye)
        .field("reactionDist", &BullScr::reactionDist)
        .field("speed", &BullScr::speed)
        .field("day", &BullScr::day)
        .field("delta", &BullScr::delta)
        .field("bt", &BullScr::bt)
        .field("exprs", &BullScr::exprs)
        .method("SetDirection", &BullScr::SetDirection)
        .method("LookForHero", &BullScr::LookForHero)
        .method("EyeMove", &BullScr::EyeMove)
        .method("state0", &BullScr::state0)
        .method("OnValidate", &BullScr::OnValidate);
}

void BullScr::Awake() {
    if (eye) mpms = eye->GetComponent<MyPositionMovingScr>();
    qx::Transform* parent = transform()->parent();
    if (!parent) return;
    sts = parent->gameObject()->GetComponent<ShiftTileScr>();
    // A wider bull sees the hero further off its line.
    delta *= parent->localScale().x;
}

void BullScr::SetDirection(int d) {
    // Out-of-range values are clamped: -1 becomes 0 and 5 becomes 2. Direction 0 shows both
    // markers, 1 only dir1 and 2 only dir2.
    dir = std::clamp(d, 0, 2);
    if (dir1) dir1->SetActive(d < 2);
    if (dir2) dir2->SetActive(dir != 1);
}

void BullScr::EyeMove() {
    // The eye shifts by day along the charge: with 0.2 and a charge to the right, it goes to (0.2,
    // 0, 0).
    if (mpms) mpms->goTo(moveTo * day, 0);
}

void BullScr::LookForHero() {
    EyeMove();
    state = 1;
    if (sts) sts->speed = speed;
}

bool BullScr::Sight() {
    const qx::Vector3 up{0, 1, 0}, down{0, -1, 0}, left{-1, 0, 0}, right{1, 0, 0};
    // A small x offset means the hero is on the vertical line. With delta 0.5, an offset of (0.3,
    // 4) is on the vertical line only and gives up.
    const bool onVertical = std::fabs(del.x) < delta;
    const bool onHorizontal = std::fabs(del.y) < delta;
    switch (dir) {
    case 2:
        if (!onVertical) return false;
        moveTo = del.y >= 0 ? up : down;
        return true;
    case 1:
        if (!onHorizontal) return false;
        moveTo = del.x < 0 ? left : right;
        return true;
    case 0:
        if (onVertical) {
            moveTo = del.y >= 0 ? up : down;
            // When the hero is close enough to be on both lines, the horizontal one wins: (-0.2,
            // 0.3) gives left, not up.
            if (onHorizontal) moveTo = del.x < 0 ? left : right;
            return true;
        }
        if (!onHorizontal) return false;
        moveTo = del.x < 0 ? left : right;
        return true;
    default:
        return false;
    }
}

void BullScr::FixedUpdate() {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    ShiftTileScr* tile = sts.get();
    if (!player || !tile) return;
    const qx::Vector3 h = player->GetPos();
    const qx::Vector3 me = transform()->position();
    del = h - me;
    if (state == 0 || state == 1) {
        // Sight is also tested during a charge, so a hero who crosses to another watched line can
        // turn it.
        if (std::sqrt(del.x * del.x + del.y * del.y + del.z * del.z) < reactionDist && Sight()) LookForHero();
        if (state == 1) {
            // Only the coordinate along the charge comes from the hero. Charging right from (0, 0)
            // at a hero at (10, 0.4) aims for (10, 0), so the tile keeps to its line.
            stopPos = {moveTo.x == 0 ? me.x : h.x, moveTo.y == 0 ? me.y : h.y, h.z};
            const qx::Vector3 d = stopPos - me;
            if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 8) {
                timer = 0;
                state = 2;
            }
            tile->MoveTo(stopPos);
        } else if (mpms) {
            mpms->goTo(qx::Vector3{}, 0);
        }
        return;
    }
    // The last run: a short burst along the charge, then braking to a halt.
    timer += qx::Time::fixedDeltaTime;
    tile->moveDirection({moveTo.x, moveTo.y});
    // With bt at 0.6, the speed grows by 0.5 a step for about the first 0.3 seconds, then drops by
    // 0.3 a step.
    if (timer < bt / 2) tile->speed += 0.5f;
    else tile->speed = qx::Mathf::MoveTowards(tile->speed, 0, 0.3f);
    // The exact test relies on MoveTowards stopping at 0 rather than stepping past it. The speed
    // is then restored, ready for the next charge.
    if (tile->speed == 0) {
        state = 0;
        timer = 0;
        tile->speed = speed;
    }
}

std::vector<std::string> BullScr::GetParameters() {
    return {std::to_string(dir)};
}

void BullScr::SetParameters(std::vector<std::string> par, int) {
    if (!par.empty()) SetDirection(MyFunc::ToInt(par[0]));
    ReplaceConstantsWithExpressions();
}

void BullScr::ReplaceConstantsWithExpressions() {
    // The value is rounded down before clamping, so 1.9 gives 1 and -0.5 gives 0; a value that is
    // not finite leaves the direction unchanged.
    if (auto v = ParameterSlots::Value(exprs, 0, *this, reported); v && std::isfinite(*v))
        SetDirection(MyFunc::DoubleToInt(std::floor(*v)));
}
