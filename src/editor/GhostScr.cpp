/*
 * Copies the look of a placed object once in Init, then follows the selected path marker every
 * frame. Update shows the ghost while the marker belongs to the remembered owner and hides it
 * otherwise.
 */
#include "editor/GhostScr.h"

#include "editor/ConDopObjScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(GhostScr) {}

qx::SpriteRenderer* GhostScr::Renderer() {
    auto* sr = GetComponent<qx::SpriteRenderer>();
    return sr ? sr : gameObject()->AddComponent<qx::SpriteRenderer>();
}

void GhostScr::Init(qx::GameObject* main) {
    const auto* look = main ? main->GetComponent<qx::SpriteRenderer>() : nullptr;
    if (!look) return;
    // Set after the sprite check, so a ghost of an object without a SpriteRenderer keeps no owner
    // and never matches a marker.
    owner = main->GetComponent<ConstructorObjScr>();
    qx::SpriteRenderer* sr = Renderer();
    sr->sprite = look->sprite;
    sr->drawMode = look->drawMode;
    sr->size = look->size;
    sr->color = look->color;
    sr->color.a = ALPHA;
    sr->sortingLayer = look->sortingLayer;
    sr->sortingOrder = look->sortingOrder;
}

void GhostScr::Update() {
    const ConDopObjScr* marker = ConstructionUIScr::selCdos.get();
    const bool ours = marker && owner && marker->cos.get() == owner.get();
    // Switches the renderer and not the whole object, because Update has to keep running to show
    // the ghost again.
    if (auto* sr = GetComponent<qx::SpriteRenderer>(); sr && sr->enabled() != ours) sr->SetEnabled(ours);
    if (ours) transform()->SetPosition(marker->transform()->position());
}
