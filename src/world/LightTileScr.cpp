/*
 * Tints a lamp's sprite from two stored colours, using the renderer that Awake looks up; a null
 * renderer is tolerated and leaves just the stored values changing.
 */
#include "world/LightTileScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(LightTileScr) {
    r.field("deactivateColor", &LightTileScr::deactivateColor)
        .field("color", &LightTileScr::color)
        .field("isActive", &LightTileScr::isActive)
        .method("SetActive", &LightTileScr::SetActive)
        .method("SetColor", &LightTileScr::SetColor)
        .method("CreateDeactivateColor", &LightTileScr::CreateDeactivateColor);
}

void LightTileScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
}

void LightTileScr::SetActive(bool on) {
    // A repeated call stops here without touching the sprite.
    if (on == isActive) return;
    isActive = on;
    if (sr) sr->color = on ? color : deactivateColor;
}

void LightTileScr::SetColor(qx::Color c) {
    color = c;
    if (sr) sr->color = c;
}

// Alpha is forced to 1: {1, 0.5, 0, 0.2} gives {0.3, 0.15, 0, 1}. SetColor does not recompute this
// colour.
void LightTileScr::CreateDeactivateColor() {
    // Scaling every channel scales the HSV value and keeps hue and saturation.
    deactivateColor = {color.r * 0.3f, color.g * 0.3f, color.b * 0.3f, 1.f};
}

void LightTileScr::Refresh() {
    if (sr) sr->color = color;
}
