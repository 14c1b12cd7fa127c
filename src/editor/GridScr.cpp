/*
 * Keeps a tiled grid sprite under the main camera and doubles its cells when the view gets wide.
 * Update first finds the camera, then picks the scale from the view's width, and last moves the
 * grid, so a new scale's offset already counts in that frame.
 */
#include "editor/GridScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyCameraScr.h"

#include <cmath>

QX_COMPONENT(GridScr) {
    r.field("lookForScale", &GridScr::lookForScale)
        .method("SetScale", &GridScr::SetScale)
        .method("StartLookForSize", &GridScr::StartLookForSize);
}

void GridScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    if (sr) {
        // Tiling repeats the cell across the size below instead of stretching one picture over it.
        sr->drawMode = qx::SpriteDrawMode::Tiled;
        sr->size = {61, 31};
    }
}

void GridScr::Update() {
    if (!camtr)
        if (qx::Camera* cam = qx::Camera::main()) camtr = cam->transform();
    if (lookForScale)
        if (const MyCameraScr* view = MyCameraScr::instance.get()) {
            // Both comparisons are strict, so a view exactly at the threshold keeps the scale it
            // has.
            if (scale != 0 && view->size.x < COARSE_HALF_WIDTH)
                SetScale(false);
            else if (scale == 0 && view->size.x > COARSE_HALF_WIDTH)
                SetScale(true);
        }
    if (!camtr) return;
    // Whole cells only, so the lines stay on the cell edges the placing snaps to.
    const qx::Vector3 c = camtr->position();
    // A camera at x 7.8 puts the grid at 7 with fine cells and at 7.5 with coarse ones.
    transform()->SetPosition({std::trunc(c.x) + dx, std::trunc(c.y) + dx, 0});
}

// Flag, offset and transform scale have to change together, as Update relies on the first two.
void GridScr::SetScale(bool new_scale) {
    scale = new_scale ? 1.f : 0.f;
    dx = new_scale ? 0.5f : 0.f;
    transform()->SetLocalScale(new_scale ? qx::Vector3{2, 2, 1} : qx::Vector3{1, 1, 1});
}
