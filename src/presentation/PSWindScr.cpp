/*
 * Switches a wind particle effect on or off and steers it. The emitter is sized once from the view
 * in Awake, and Set combines the switch with the wind velocity in one call.
 */
#include "presentation/PSWindScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/MyCameraScr.h"

QX_COMPONENT(PSWindScr) {
    r.field("goPs", &PSWindScr::goPs)
        .field("psWind", &PSWindScr::psWind)
        .field("psTr", &PSWindScr::psTr)
        .field("spdDelta", &PSWindScr::spdDelta)
        .method("SetActive", &PSWindScr::SetActive)
        .method("SetWind", &PSWindScr::SetWind)
        .method("Set", &PSWindScr::Set);
}

void PSWindScr::Awake() {
    MyCameraScr* view = MyCameraScr::instance.get();
    // A view of 20 by 10 gives an emitter of 60 by 30. The size is not refreshed if the view
    // changes later.
    if (psWind && view) psWind->shape.scale = {3 * view->size.x, 3 * view->size.y, 1};
}

void PSWindScr::SetActive(bool on) {
    // The object is switched on before its particles are told to play.
    if (goPs) goPs->SetActive(on);
    if (!psWind) return;
    if (on)
        psWind->Play();
    else
        psWind->Stop();
}

void PSWindScr::SetWind(float x, float y) {
    if (!psWind) return;
    psWind->velocityOverLifetime.enabled = true;
    psWind->velocityOverLifetime.velocity = {x, y};
}

void PSWindScr::Set(float x, float y, int state) {
    // Any state other than 0 turns the effect on; the velocity is stored either way.
    SetActive(state != 0);
    SetWind(x, y);
}
