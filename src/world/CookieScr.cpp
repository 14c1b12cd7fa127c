/*
 * Dissolves the tile on callDestroy and restores it after RefreshTime seconds. In between, the
 * collider is off but the object stays active; the scheduled Refresh turns the collider back on
 * and starts the restore effect. Without `sr` neither step does anything.
 */
#include "world/CookieScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/PixelDissolveController.h"

QX_COMPONENT(CookieScr) {
    r.base<TileScr>()
        .field("RefreshTime", &CookieScr::RefreshTime)
        .field("mark", &CookieScr::mark)
        .method("Refresh", &CookieScr::Refresh);
}

void CookieScr::Init() {
    TileScr::Init();
    disolvePixelController = GetComponent<PixelDissolveController>();
    dissolveSound = GetComponent<qx::AudioSource>();
}

void CookieScr::callDestroy() {
    if (!sr) return;
    if (MyConst::isSound && dissolveSound && MyFunc::inCamera(transform()->position())) dissolveSound->Play();
    if (disolvePixelController) disolvePixelController->TriggerDissolve();
    if (cd) cd->SetEnabled(false);
    Invoke("Refresh", RefreshTime);
}

void CookieScr::Refresh() {
    if (!sr) return;
    if (disolvePixelController) disolvePixelController->StartRestore();
    sr->SetEnabled(true);
    if (cd) cd->SetEnabled(true);
    // When Refresh is called early, this drops the timer callDestroy left, which would otherwise
    // run the restore a second time.
    CancelInvoke();
}
