/*
 * Hides the block's sprite when it wakes and registers an empty DoIt by name.
 */
#include "logic/SetterCamPar.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SetterCamPar) {
    r.method("DoIt", &SetterCamPar::DoIt);
}

void SetterCamPar::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}
