#include "editor/GhostScr.h"

#include "editor/ConDopObjScr.h"
#include "editor/ConstructionUIScr.h"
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
    if (const ConDopObjScr* marker = ConstructionUIScr::selCdos.get())
        transform()->SetPosition(marker->transform()->position());
}
