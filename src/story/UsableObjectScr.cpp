/*
 * Counts the local hero's colliders in the area, so that the use button stays until the last of
 * them has left.
 */
#include "story/UsableObjectScr.h"

#include "gameplay/GameUIScr.h"
#include "platform/Registry.h"
#include "story/LocalHero.h"

QX_COMPONENT(UsableObjectScr) {
    r.field("startUse", &UsableObjectScr::startUse)
        .field("stopUse", &UsableObjectScr::stopUse)
        .method("StartUse", &UsableObjectScr::StartUse)
        .method("StopUse", &UsableObjectScr::StopUse);
}

void UsableObjectScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!LocalHero(other)) return;
    ++inside;
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetUse(this);
}

void UsableObjectScr::OnTriggerExit2D(qx::Collider2D* other) {
    // An exit that arrives after OnDisable has reset the count is dropped here; otherwise the
    // count would go negative and spoil the next visit.
    if (!LocalHero(other) || inside == 0) return;
    // With two colliders inside, the first exit leaves 1 and returns; the second reaches 0 and
    // clears the button.
    if (--inside > 0) return;
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetUse(nullptr);
}

void UsableObjectScr::OnDisable() {
    // A hidden area offers nothing any more.
    if (inside == 0) return;
    inside = 0;
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->RemoveUse(this);
}
