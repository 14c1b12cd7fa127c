/*
 * Applies form changes to the hero's objects and carries them between players. SetOfflineForm
 * changes only this copy and SetFormOther only sends, so a change that everyone should see needs
 * both calls. FormTo is the receiving end and passes an accepted change to SetOfflineForm. Running
 * is the one form that goes through the animator: it sets `isRun`, which Update copies to the
 * parameter.
 */
#include "gameplay/AnimatorControllerScr.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/render/Animator.h"

QX_COMPONENT(AnimatorControllerScr) {
    r.field("anim", &AnimatorControllerScr::anim)
        .field("isRun", &AnimatorControllerScr::isRun)
        .field("flyImage", &AnimatorControllerScr::flyImage)
        .field("heroImage", &AnimatorControllerScr::heroImage)
        .field("dashAnim", &AnimatorControllerScr::dashAnim)
        .field("hookMain", &AnimatorControllerScr::hookMain)
        .field("hookSt", &AnimatorControllerScr::hookSt);
}

void AnimatorControllerScr::Awake() {
    if (!pv) pv = gameObject()->GetComponentInParent<PlayerGOscr>();
}

void AnimatorControllerScr::Update() {
    // The parameter is written only when it differs, and an animator without "isRun" is left
    // alone.
    if (anim && anim->HasParameter("isRun") && anim->GetBool("isRun") != isRun) anim->SetBool("isRun", isRun);
}

void AnimatorControllerScr::SetOfflineForm(int form, qx::Vector3 position, bool flag) {
    switch (form) {
    case FORM_NORMAL:
        if (heroImage) heroImage->SetActive(true);
        if (flyImage) flyImage->SetActive(false);
        break;
    case FORM_FLY:
        if (heroImage) heroImage->SetActive(false);
        if (flyImage) flyImage->SetActive(true);
        break;
    case FORM_DASH:
        // Restarted even while it still shows.
        if (dashAnim) {
            dashAnim->SetActive(false);
            dashAnim->SetActive(true);
        }
        break;
    case FORM_HOOK:
        // Moved before it is shown, so the hook does not appear at its previous place; the move
        // happens even when `flag` is false.
        if (hookSt) hookSt->transform()->SetPosition(position);
        if (hookMain) hookMain->SetActive(flag);
        break;
    case FORM_RUN:
        isRun = flag;
        break;
    default:
        qx::Log::Warning(std::string("AnimatorControllerScr: no form ").append(std::to_string(form)));
        break;
    }
}

void AnimatorControllerScr::SetFormOther(int form, qx::Vector3 position, bool flag) {
    // The call is sent through the player object's network view, so without one there is nothing
    // to send it on.
    if (GameScr::isOffline() || !pv || !pv->pv) return;
    // The arguments must keep the order of FormTo's first three parameters; the sender is not
    // among them.
    qx::NetModule::Of(*gameObject()->engine())
        .Rpc(pv->pv, "FormTo", qx::NetTarget::Others(), {form, position, flag});
}

void AnimatorControllerScr::FormTo(int form, qx::Vector3 position, bool flag, int sender) {
    HeroScr* hs = pv ? pv->hs.get() : nullptr;
    // Without a hero the sender cannot be checked, so the change is dropped.
    if (!hs || !hs->IsRPCAuthorized(sender, "FormTo")) return;
    SetOfflineForm(form, position, flag);
}
