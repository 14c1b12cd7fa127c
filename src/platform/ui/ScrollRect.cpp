/*
 * Moves the content's anchoredPosition under a viewport in response to drags, the wheel, code and
 * leftover speed. Edges are compared in screen pixels and the result is converted to the units of
 * the content's parent, which is what anchoredPosition uses. Drag events place the content
 * directly, while LateUpdate measures the speed during a drag and, once it is over, springs back
 * or glides. LateUpdate also reports changes, whichever way the content was moved.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"

namespace qx {

QX_COMPONENT(ScrollRect) {
    r.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("onValueChanged", &ScrollRect::onValueChanged)
        .method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
}

namespace {
// How far content stretched `over` past an edge shows: less and less the further it goes.
float Rubber(float over, float viewSize) {
    // The result has the sign of `over` and approaches viewSize without reaching it. With a view
    // of 200, pulling 100 past the edge shows about 43.
    if (viewSize <= 0) return 0;
    return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(over);
}
} // namespace

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Of(gameObject());
}

// Example: with a parent at 2 pixels per unit and a content scale of 0.5, PixelsPerUnit is 1 and
// the result is 0.5 / 1 = 0.5 units per pixel, the same as without the scale. A zero scale gives 0
// instead of a division by zero.
Vector2 ScrollRect::UnitsPerPixel() {
    RectTransform* c = content.get();
    if (!c) return {1, 1};
    // The content moves in its parent's units: its own pixels per unit without its own scale.
    Vector2 ppu = c->PixelsPerUnit();
    Vector3 s = c->transform()->localScale();
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    return {ppu.x > 0 ? sx / ppu.x : 0.f, ppu.y > 0 ? sy / ppu.y : 0.f};
}

Vector2 ScrollRect::BoundsOffset(Vector2 deltaUnits) {
    RectTransform* c = content.get();
    if (!c || movementType == MovementType::Unrestricted) return {};
    Rect view = View()->ScreenRect();
    Rect box = c->ScreenRect();
    Vector2 upp = UnitsPerPixel();
    box.x += upp.x > 0 ? deltaUnits.x / upp.x : 0.f;
    box.y += upp.y > 0 ? deltaUnits.y / upp.y : 0.f;
    // Works on one axis in pixels and returns the move needed. For a view from 0 to 100, content
    // 300 wide starting at -250 ends at 50 and must move +50; content 40 wide with pivot 1 belongs
    // at 60.
    auto axis = [](float vMin, float vSize, float cMin, float cSize, float pivot) {
        if (cSize <= vSize) return vMin + (vSize - cSize) * pivot - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMin + cSize < vMin + vSize) return vMin + vSize - (cMin + cSize);
        return 0.f;
    };
    Vector2 px{horizontal ? axis(view.x, view.width, box.x, box.width, c->pivot.x) : 0.f,
               vertical ? axis(view.y, view.height, box.y, box.height, c->pivot.y) : 0.f};
    return {px.x * upp.x, px.y * upp.y};
}

// An axis that is switched off keeps its present position, so callers can pass both coordinates
// without checking.
void ScrollRect::MoveContentTo(Vector2 pos) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) pos.x = c->anchoredPosition.x;
    if (!vertical) pos.y = c->anchoredPosition.y;
    c->anchoredPosition = pos;
}

Vector2 ScrollRect::normalizedPosition() {
    RectTransform* c = content.get();
    if (!c) return {};
    Rect view = View()->ScreenRect(), box = c->ScreenRect();
    // Content 300 wide starting 50 left of a view 100 wide gives 50 / 200 = 0.25. Content
    // stretched past an edge reads below 0 or above 1, and content that fits reads 0.
    auto axis = [](float vMin, float vSize, float cMin, float cSize) {
        if (cSize <= vSize) return 0.f;
        return (vMin - cMin) / (cSize - vSize);
    };
    return {axis(view.x, view.width, box.x, box.width), axis(view.y, view.height, box.y, box.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view = View()->ScreenRect(), box = c->ScreenRect();
    Vector2 upp = UnitsPerPixel();
    // The inverse of the calculation in normalizedPosition. Content that fits has no range to
    // scroll through and stays where it is.
    auto axis = [](float vMin, float vSize, float cMin, float cSize, float t) {
        if (cSize <= vSize) return 0.f;
        return (vMin - t * (cSize - vSize)) - cMin;
    };
    Vector2 px{axis(view.x, view.width, box.x, box.width, n.x), axis(view.y, view.height, box.y, box.height, n.y)};
    MoveContentTo(c->anchoredPosition + Vector2{px.x * upp.x, px.y * upp.y});
    speed = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    // While one finger drags, a second one can't take over.
    if (!c || !isActiveAndEnabled() || (dragging && e.pointerId != dragPointer)) return;
    dragging = true;
    dragPointer = e.pointerId;
    dragStartContent = c->anchoredPosition;
    dragStartPointer = e.pressPosition;  // the content keeps under the finger from where it landed
    speed = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !dragging || e.pointerId != dragPointer) return;
    Vector2 upp = UnitsPerPixel();
    Vector2 moved = e.position - dragStartPointer;
    // Always measured from where the drag began, not from the last event. The stretch below would
    // otherwise be damped again on every event.
    Vector2 pos = dragStartContent + Vector2{moved.x * upp.x, moved.y * upp.y};
    MoveContentTo(pos);
    Vector2 off = BoundsOffset({});
    if (movementType == MovementType::Clamped) {
        MoveContentTo(c->anchoredPosition + off);
    } else if (movementType == MovementType::Elastic) {
        Rect view = View()->ScreenRect();
        Vector2 viewUnits{view.width * upp.x, view.height * upp.y};
        Vector2 p = c->anchoredPosition;
        // p + off is the position right at the edge, and taking away Rubber(off) lets part of the
        // pull show. Pulled 100 units too far in a 200 unit view, off is -100 and the content ends
        // up about 43 past the edge.
        if (off.x != 0) p.x = p.x + off.x - Rubber(off.x, viewUnits.x);
        if (off.y != 0) p.y = p.y + off.y - Rubber(off.y, viewUnits.y);
        MoveContentTo(p);
    }
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    // The speed is left alone, since LateUpdate uses it for the glide.
    if (e.pointerId == dragPointer) dragging = false, dragPointer = -1;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    // A wheel turned up brings the top of a list into view (the content moves down).
    Vector2 step = vertical ? Vector2{0, -e.scrollDelta * scrollSensitivity} : Vector2{e.scrollDelta * scrollSensitivity, 0};
    MoveContentTo(c->anchoredPosition + step);
    // The wheel stops at the edge even in Elastic mode, without any stretch.
    if (movementType != MovementType::Unrestricted) MoveContentTo(c->anchoredPosition + BoundsOffset({}));
    speed = {};
}

void ScrollRect::OnDisable() {
    dragging = false;
    dragPointer = -1;
    speed = {};
    // The next LateUpdate then records a fresh position first, so a move made while disabled isn't
    // taken for finger speed.
    hasLast = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    if (!dragging && dt > 0) {
        Vector2 off = BoundsOffset({});
        Vector2 p = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& pos = axis == 0 ? p.x : p.y;
            float& v = axis == 0 ? speed.x : speed.y;
            float o = axis == 0 ? off.x : off.y;
            if (movementType == MovementType::Elastic && o != 0) {
                // Spring back; a tiny remainder snaps.
                float k = 1.f - std::exp(-dt / std::max(elasticity, 1e-3f) * 3.f);
                pos += std::fabs(o) < 0.01f ? o : o * k;
                v = 0;
            } else if (inertia && v != 0) {
                // decelerationRate is the share of speed left after one second: at 0.135, a speed
                // of 1000 falls to about 367 in half a second. Below 1 unit per second it stops.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.f) v = 0;
                pos += v * dt;
            } else {
                v = 0;
            }
        }
        MoveContentTo(p);
        if (movementType == MovementType::Clamped) {
            Vector2 o = BoundsOffset({});
            // Speed into an edge is dropped, or it would keep pushing against the edge on later
            // frames.
            if (o.x != 0) speed.x = 0;
            if (o.y != 0) speed.y = 0;
            MoveContentTo(c->anchoredPosition + o);
        }
    }
    if (dragging && dt > 0 && hasLast) {
        // The finger's speed, smoothed, carries on after the release.
        Vector2 now = (c->anchoredPosition - lastPos) / dt;
        // At 60 frames per second each frame blends in about a sixth of the new speed. A finger
        // that rests before lifting brings the speed down towards zero, so the content doesn't fly
        // off.
        speed = Vector2::Lerp(speed, now, std::min(dt * 10.f, 1.f));
    }
    lastPos = c->anchoredPosition;
    hasLast = true;
    Vector2 n = normalizedPosition();
    if (n != lastNormalized) {
        // The starting value of -1, -1 marks that nothing was recorded yet; the first real
        // position is stored without an event.
        bool first = lastNormalized == Vector2{-1, -1};
        lastNormalized = n;
        if (!first) onValueChanged.Invoke(n);
    }
}

} // namespace qx

QX_FIELD_TYPE(qx::MovementType);
