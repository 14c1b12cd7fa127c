/*
 * Recolours a list of sprites together and puts the first colours back. Awake() fills clrList in
 * the order of sprite, and Refresh() relies on matching indexes.
 */
#include "world/bots/SpriteController.h"

#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SpriteController) {
    r.field("sprite", &SpriteController::sprite)
        .method("SetColor", &SpriteController::SetColor)
        .method("Refresh", &SpriteController::Refresh);
}

void SpriteController::Awake() {
    clrList.clear();
    // An empty slot stores white, so the entries after it still line up with their sprites.
    for (auto& sr : sprite) clrList.push_back(sr ? sr->color : qx::Color::white());
}

void SpriteController::SetColor(qx::Color new_color) {
    for (auto& sr : sprite)
        if (sr) sr->color = new_color;
}

void SpriteController::Refresh() {
    for (size_t i = 0; i < sprite.size() && i < clrList.size(); ++i)
        if (sprite[i]) sprite[i]->color = clrList[i];
}
