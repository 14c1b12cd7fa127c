/*
 * Setters for a sprite renderer's picture and colour, which reach it through GetSR, and for the
 * object's rotation, which needs no renderer.
 */
#include "presentation/SRsprite.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SRsprite) {
    r.field("sprite", &SRsprite::sprite)
        .method("SetSprite", &SRsprite::SetSprite)
        .method("SetColor", &SRsprite::SetColor)
        .method("SetAngle", &SRsprite::SetAngle);
}

// Looks the renderer up on first use and again while the reference is empty, so the setters do not
// depend on Awake having run.
qx::SpriteRenderer* SRsprite::GetSR() {
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    return sr.get();
}

void SRsprite::SetSprite(int id) {
    if (id < 0 || id >= static_cast<int>(sprite.size())) return;
    if (qx::SpriteRenderer* r = GetSR()) r->sprite = sprite[static_cast<size_t>(id)];
}

void SRsprite::SetColor(qx::Color c) {
    if (qx::SpriteRenderer* r = GetSR()) r->color = c;
}

void SRsprite::SetAngle(float degrees) {
    transform()->SetEulerAngles({0, 0, degrees});
}
