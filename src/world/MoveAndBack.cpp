/*
 * Keeps a piston's frame in step with its tile and runs the line animation to match. The frame
 * starts a stroke by passing state 1 down; the tile reports 2, 3 and 4 back through SetState and
 * ends its last pause with RefreshState.
 */
#include "world/MoveAndBack.h"

#include <cmath>

#include "foundation/MyAnimationScr.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveAndBackTile.h"

QX_COMPONENT(MoveAndBack) {
    r.field("speed", &MoveAndBack::speed)
        .field("lineAnim", &MoveAndBack::lineAnim)
        .field("startLamp", &MoveAndBack::startLamp)
        .field("endLamp", &MoveAndBack::endLamp)
        .field("startTr", &MoveAndBack::startTr)
        .field("endTr", &MoveAndBack::endTr)
        .field("moveTile", &MoveAndBack::moveTile)
        .method("SetState", &MoveAndBack::SetState)
        .method("RefreshState", &MoveAndBack::RefreshState)
        .method("Create", &MoveAndBack::Create);
}

void MoveAndBack::Activate(qx::GameObject*) {
    isActive = true;
    // During a stroke just the flag is set; RefreshState reads it when the stroke is over.
    if (state == 0) SetState(1);
}

void MoveAndBack::SetState(int state_f) {
    MyAnimationScr* anim = lineAnim.get();
    if (state_f == 1) {
        // A stroke under way finishes first.
        if (state != 0) return;
        state = 1;
        if (anim) {
            anim->SetDirection(1);
            anim->SetActive(true);
        }
        // State 1 alone goes down to the tile, which does not report it back, so the two do not
        // call each other in a circle.
        if (MoveAndBackTile* tile = moveTile.get()) tile->SetState(1);
        return;
    }
    state = state_f;
    if (!anim) return;
    if (state_f == 3) {
        anim->SetDirection(-1);
        anim->SetActive(true);
    } else if (state_f == 2 || state_f == 4) {
        anim->SetActive(false);
    }
}

void MoveAndBack::RefreshState() {
    qx::Log::Debug(isActive ? "piston on" : "piston off");
    if (!isActive) {
        state = 0;
    } else if (state == 4) {
        // SetState(1) is ignored unless the state is 0.
        state = 0;
        SetState(1);
    }
}

void MoveAndBack::Create() {
    MyAnimationScr* anim = lineAnim.get();
    if (!anim || !startLamp || !endLamp) return;
    const qx::Vector3 a = startLamp->transform()->position();
    const qx::Vector3 b = endLamp->transform()->position();
    qx::Transform* t = anim->transform();
    t->SetPosition((a + b) * 0.5f);
    // Radians to degrees. Lamps at (0, 0) and (0, 4) put the line at (0, 2), turned by 90 and
    // sized 4 by 0.25.
    t->SetEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * 57.29578f});
    if (auto* sr = anim->GetComponent<qx::SpriteRenderer>()) sr->size = {(b - a).magnitude(), 0.25f};
}
