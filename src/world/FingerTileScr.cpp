/*
 * Turns a held pointer into a push direction for the tile. The pointer handlers only record the
 * press, the screen position and the look; the physics step converts that position to the world
 * and pushes. While nothing is pressed, each step pushes zero.
 */
#include "world/FingerTileScr.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(FingerTileScr) {
    r.base<AxisTileScr>().field("dx", &FingerTileScr::dx).field("pressColor", &FingerTileScr::pressColor);
}

void FingerTileScr::Awake() {
    AxisTileScr::Awake();
    qx::WorldPointer::Listen(*this);
    sr = GetComponent<qx::SpriteRenderer>();
    // Saved before any press can tint the sprite, as release restores this colour.
    if (sr) startColor = sr->color;
}

void FingerTileScr::OnWorldPointerDown(const qx::WorldPointerEvent& e) {
    pressed = true;
    screen = e.screenPosition;
    if (sr) sr->color = pressColor;
    if (sts) sts->ShowArea(true);
    qx::Log::Debug("meow");
}

void FingerTileScr::OnWorldPointerUp(const qx::WorldPointerEvent&) {
    pressed = false;
    if (sr) sr->color = startColor;
    if (sts) sts->ShowArea(false);
}

void FingerTileScr::FixedUpdate() {
    if (!pressed) {
        Push(0, 0);
        return;
    }
    const qx::Camera* cam = qx::Camera::main();
    if (!cam) return;
    // Converted every step: the camera may move under a finger that stays still.
    mp = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    mp.z = 0;
    const qx::Vector3 at = transform()->position();
    // Copying the tile's own coordinate cancels that axis: type 1 leaves only horizontal motion,
    // type 2 only vertical.
    if (type == 1) mp.y = at.y;
    if (type == 2) mp.x = at.x;
    const qx::Vector3 d{mp.x - at.x, mp.y - at.y, -at.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Only the direction counts, not the distance: for a tile at z 0, an offset of (3, 4) has
    // length 5 and gives (0.6, 0.8). A near-zero length gives a zero vector and avoids dividing by
    // it.
    vec = len > 1e-5f ? d * (1 / len) : qx::Vector3{};
    if (vec.x == 0 && vec.y == 0) return;
    Push(vec.x, vec.y);
}

void FingerTileScr::ReplaceConstantsWithExpressions() {
    // Slot 0 holds the axis type, rounded down, so 1.9 selects type 1; slot 1 holds the speed.
    if (auto v = ParameterSlots::Value(exprs, 0, *this, reported)) setType(static_cast<float>(std::floor(*v)));
    ParameterSlots::SlotFloat(exprs, 1, *this, reported, speed);
}
