/*
 * Breaking a tile switches off its sprite and collider but keeps the object, so a derived kind can
 * switch them on again.
 */
#include "world/TileScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(TileScr) {
    r.method("callDestroy", &TileScr::callDestroy).method("act", &TileScr::act);
}

void TileScr::Init() {
    sr = GetComponent<qx::SpriteRenderer>();
    cd = GetComponent<qx::Collider2D>();
}

void TileScr::callDestroy() {
    // Without a sprite the collider stays on too.
    if (!sr) return;
    sr->SetEnabled(false);
    if (cd) cd->SetEnabled(false);
}
