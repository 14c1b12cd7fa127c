/*
 * Turns one finger's position into a stick vector of length 0 to 1 and moves the handle to match.
 * The finger that presses first owns the stick until it lifts; Follow and Centre do the work.
 */
#include "platform/ui/Joystick.h"

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace qx {

QX_COMPONENT(Joystick) {
    r.field("handle", &Joystick::handle)
        .field("handleRange", &Joystick::handleRange)
        .field("deadZone", &Joystick::deadZone)
        .field("axisOptions", &Joystick::axisOptions);
}

void Joystick::OnPointerDown(PointerEventData& e) {
    // A second finger is ignored while the first holds on.
    if (finger >= 0) return;
    finger = e.pointerId;
    Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId == finger) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == finger) Centre();
}

// A disabled component gets no pointer events, so the lift would never arrive.
void Joystick::OnDisable() { Centre(); }

void Joystick::Centre() {
    finger = -1;
    input = {};
    if (RectTransform* h = handle.get()) h->anchoredPosition = {};
}

void Joystick::Follow(Vector2 p) {
    Rect r = RectTransform::Of(gameObject())->ScreenRect();
    Vector2 radius{r.width * 0.5f, r.height * 0.5f};
    // Avoids dividing by zero.
    if (radius.x <= 0 || radius.y <= 0) return;
    // In a rectangle from x=100 to 300, a finger at 250 gives (250 - 200) / 100 = 0.5.
    Vector2 v{(p.x - (r.x + radius.x)) / radius.x, (p.y - (r.y + radius.y)) / radius.y};
    if (axisOptions == AxisOptions::Horizontal) v.y = 0;
    if (axisOptions == AxisOptions::Vertical) v.x = 0;
    float m = v.magnitude();
    // Keeps the direction: (1.2, 1.6) has length 2 and becomes (0.6, 0.8).
    if (m > 1.f) v = v / m, m = 1.f;
    if (m < deadZone) v = {};
    input = v;
    if (RectTransform* h = handle.get()) {
        // Pixels back to the handle's units, which are the stick's own.
        Vector2 ppu = RectTransform::Of(gameObject())->PixelsPerUnit();
        h->anchoredPosition = {ppu.x > 0 ? v.x * radius.x / ppu.x * handleRange : 0.f,
                               ppu.y > 0 ? v.y * radius.y / ppu.y * handleRange : 0.f};
    }
}

} // namespace qx

QX_FIELD_TYPE(qx::AxisOptions);
