/*
 * Sets the gravity scale of the local player's hero and turns the hero to match its direction.
 * DoIt notes the hero's own gravity before changing it, and Refresh hands that value back to Apply
 * if the same hero is still there.
 */
#include "logic/SetterGravityPower.h"

#include "foundation/MyFunc.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

QX_COMPONENT(SetterGravityPower) {
    r.field("gravityPower", &SetterGravityPower::gravityPower)
        .field("exprs", &SetterGravityPower::exprs)
        .method("DoIt", &SetterGravityPower::DoIt);
}

namespace {
HeroMoveScr* LocalHeroMove() {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    return player ? player->hms.get() : nullptr;
}
} // namespace

void SetterGravityPower::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

std::vector<std::string> SetterGravityPower::GetParameters() {
    return {MyFunc::ToString(gravityPower)};
}

void SetterGravityPower::SetParameters(std::vector<std::string> par, int) {
    if (auto g = ParameterSlots::PopFront(par)) gravityPower = ParameterSlots::ReadFloat(*g);
}

bool SetterGravityPower::Evaluate() {
    return ParameterSlots::SlotFloat(exprs, 0, *this, reported, gravityPower);
}

void SetterGravityPower::Apply(float gravity) {
    HeroMoveScr* move = LocalHeroMove();
    if (!move) return;
    move->SetGravityScale(gravity);
    qx::Transform* t = move->transform();
    qx::Vector3 s = t->localScale();
    // Only the sign matters: -2.5 gives -1, while 0 and 3 give 1. The y scale is set, not
    // multiplied, so firing twice does not flip the hero back.
    s.y = gravity < 0 ? -1.f : 1.f;
    t->SetLocalScale(s);
}

void SetterGravityPower::DoIt() {
    if (!gameObject()->activeSelf()) return;
    if (!Evaluate()) return;
    HeroMoveScr* move = LocalHeroMove();
    if (!move) return;
    // The start value is taken once per hero. A second fire on the same hero must not take the
    // gravity set by the first as the one to restore.
    if (startHero != move->InstanceId()) {
        startHero = move->InstanceId();
        startGravity = move->gravity;
    }
    // Set only once a hero is found, so a fire without one leaves Refresh nothing to undo.
    changed = true;
    Apply(gravityPower);
}

void SetterGravityPower::Refresh() {
    if (!changed) return;
    changed = false;
    HeroMoveScr* move = LocalHeroMove();
    // A new hero starts with its own gravity.
    if (move && move->InstanceId() == startHero) Apply(startGravity);
}
