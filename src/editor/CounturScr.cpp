/*
 * Sizes a sprite to its target plus a fixed margin in each Update, so resizing needs no
 * notification.
 */
#include "editor/CounturScr.h"

#include "editor/ConstructorObjScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(CounturScr) {
    r.field("target", &CounturScr::target).method("Disable", &CounturScr::Disable);
}

void CounturScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    if (!target) target = GetComponentInParent<ConstructorObjScr>();
    Fit();
}

void CounturScr::Update() {
    Fit();
}

void CounturScr::Fit() {
    // A target of 2 by 1 gives a plate of 2.2 by 1.2.
    if (sr && target) sr->size = {target->size.x + MARGIN, target->size.y + MARGIN};
}

void CounturScr::Disable() {
    gameObject()->SetActive(false);
}
