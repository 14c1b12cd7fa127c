/*
 * Shows one entry of a sprite list on the object's renderer and tints it from a colour list. Plus
 * and Minus step the stored index and redraw through SetTile. ChangeCords works on the position
 * alone.
 */
#include "presentation/BackgroundBlockScr.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(BackgroundBlockScr) {
    r.field("id", &BackgroundBlockScr::id)
        .field("sprites", &BackgroundBlockScr::sprites)
        .field("colors", &BackgroundBlockScr::colors)
        .field("castomColor", &BackgroundBlockScr::castomColor)
        .method("SetTile", &BackgroundBlockScr::SetTile)
        .method("Plus", &BackgroundBlockScr::Plus)
        .method("Minus", &BackgroundBlockScr::Minus)
        .method("ChangeCords", &BackgroundBlockScr::ChangeCords);
}

QX_COMPONENT(BgStringMaster) {
    r.base<BackgroundBlockScr>();
}

// Leaves id as it is, so a later Plus or Minus steps from the old id, not from this tile.
void BackgroundBlockScr::SetTile(int tile) {
    auto* sr = GetComponent<qx::SpriteRenderer>();
    // An index outside the list shows nothing new rather than reading past it.
    if (!sr || tile < 0 || tile >= static_cast<int>(sprites.size())) return;
    const size_t i = static_cast<size_t>(tile);
    sr->sprite = sprites[i];
    if (castomColor) return;
    // One colour serves for the whole list; otherwise it goes by index, so tile 3 with 3 colours
    // turns white.
    if (colors.size() == 1)
        sr->color = colors[0];
    else if (i < colors.size())
        sr->color = colors[i];
    else
        sr->color = qx::Color::white();
}

void BackgroundBlockScr::Plus() {
    // The inner max keeps the upper limit at 0 for an empty list, as std::clamp needs ordered
    // limits.
    id = std::clamp(id + 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    SetTile(id);
}

void BackgroundBlockScr::Minus() {
    id = std::clamp(id - 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    SetTile(id);
}

void BackgroundBlockScr::ChangeCords() {
    qx::Vector3 p = transform()->position();
    transform()->SetPosition({std::nearbyint(p.x), std::nearbyint(p.y), 0});
}
