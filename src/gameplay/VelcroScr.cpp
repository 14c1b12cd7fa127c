/*
 * Keeps an anchor between the claw and whatever it has caught. Init ties the anchor to its claw,
 * Stick parents it to the caught object, and from then on FixedUpdate drags the claw to the anchor
 * until Return ends the hold. If the anchor is destroyed along with its target, OnDestroy asks the
 * hook for a new one.
 */
#include "gameplay/VelcroScr.h"

#include "gameplay/HookScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "world/TransformDeltaScr.h"

QX_COMPONENT(VelcroScr) {
    r.field("isHero", &VelcroScr::isHero);
}

// Clears isHero when the claw's parent carries no HookScr, which turns off the replacement step in
// OnDestroy; it is not set back to true here.
void VelcroScr::Init(qx::Transform* clawTr) {
    parent = clawTr;
    qx::Transform* hookTr = clawTr ? clawTr->parent() : nullptr;
    if (!hookTr || !hookTr->gameObject()->GetComponent<HookScr>()) isHero = false;
}

void VelcroScr::Stick(qx::Transform* target) {
    // Sticking again to the current target changes nothing, so the anchor keeps its place instead
    // of jumping back to the claw.
    if (!target || (toStuff && toStuff.get() == target && transform()->parent() == target)) return;
    if (parent) transform()->SetPosition(parent->position());
    transform()->SetParent(target);
    toStuff = target;
}

void VelcroScr::Return() {
    if (parent) transform()->SetParent(parent.get());
    toStuff.reset();
}

void VelcroScr::FixedUpdate() {
    qx::Transform* target = toStuff.get();
    // An anchor stuck to the claw itself is skipped, since the claw would be following its own
    // child.
    if (!target || target == parent.get() || !parent) return;
    parent->SetPosition(transform()->position());
    // On a conveyor the claw travels with the belt's surface.
    if (auto* belt = dynamic_cast<TransformDeltaScr*>(target->gameObject()->GetComponentByName("TravelatorScr")))
        transform()->SetPosition(transform()->position() + belt->nowDelta);
}

void VelcroScr::OnDestroy() {
    qx::Engine* engine = gameObject()->engine();
    if (!isHero || engine->ShuttingDown() || engine->UnloadingScene()) return;
    qx::Transform* clawTr = parent.get();
    qx::Transform* hookTr = clawTr ? clawTr->parent() : nullptr;
    HookScr* hook = hookTr ? hookTr->gameObject()->GetComponent<HookScr>() : nullptr;
    if (!hook) {
        qx::Log::Debug("l_fix: already destroy");
        return;
    }
    // Only the hook's current anchor is replaced; an old one it let go of is not.
    if (hook->nowVelcro.get() != this) return;
    // The old reference is dropped before the hook builds its replacement.
    hook->nowVelcro.reset();
    hook->RecreateVelcro();
}
