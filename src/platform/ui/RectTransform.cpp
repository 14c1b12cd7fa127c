/*
 * Works out where a rectangle lies on screen by walking up the transform hierarchy. Compute asks
 * ParentFrame for the parent's pixel rectangle and pixels per unit, and ParentFrame in turn calls
 * the parent's Compute, until a root canvas, or a parent with no rectangle, supplies the full
 * screen. Nothing is cached, so a changed anchor, scale or screen size shows in the next query,
 * and each query costs one walk up.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"

namespace qx {

QX_COMPONENT(RectTransform) {
    r.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {
Rect FullScreen() { return {0.f, 0.f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }
} // namespace

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// The walk goes to the top without stopping at the first hit, so the last canvas found, the
// outermost, wins.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

RectTransform::Frame RectTransform::ParentFrame() const {
    Transform* p = transform()->parent();
    if (!p) return {FullScreen(), {1.f, 1.f}};
    // A root canvas covers the screen whether or not it carries a rectangle of its own.
    if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) {
        float s = c->scaleFactor();
        return {FullScreen(), {s, s}};
    }
    if (auto* rt = p->gameObject()->GetComponent<RectTransform>()) return rt->Compute();
    // Outside a canvas hierarchy: the screen, one pixel per unit.
    return {FullScreen(), {1.f, 1.f}};
}

RectTransform::Frame RectTransform::Compute() const {
    if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) {
        float s = c->scaleFactor();
        return {FullScreen(), {s, s}};
    }
    // Example: a parent at x 0, 800 pixels wide with 2 pixels per unit, both anchors and the pivot
    // at 0.5, sizeDelta 100 and anchoredPosition 10 give a width of 200, the pivot at 420 and the
    // left edge at 320.
    Frame p = ParentFrame();
    float ax0 = p.px.x + anchorMin.x * p.px.width, ax1 = p.px.x + anchorMax.x * p.px.width;
    float ay0 = p.px.y + anchorMin.y * p.px.height, ay1 = p.px.y + anchorMax.y * p.px.height;
    float w = (ax1 - ax0) + sizeDelta.x * p.ppu.x;
    float h = (ay1 - ay0) + sizeDelta.y * p.ppu.y;
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x * p.ppu.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y * p.ppu.y;
    Vector3 s = transform()->localScale();
    // Only the magnitude of the scale counts, so a mirrored object keeps a positive width and
    // height.
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    w *= sx;
    h *= sy;
    // The pivot point was fixed before scaling, so it stays put while the edges move around it.
    // The scale is also passed on in the pixels per unit, which is how children inherit it.
    return {{px - w * pivot.x, py - h * pivot.y, w, h}, {p.ppu.x * sx, p.ppu.y * sy}};
}

Rect RectTransform::ScreenRect() const { return Compute().px; }
Vector2 RectTransform::PixelsPerUnit() const { return Compute().ppu; }

// Leaves out this object's own scale, which ScreenRect includes. A parent 400 pixels wide at 2
// pixels per unit is 200 units; anchors 0 to 1 with sizeDelta -20 give 180.
Vector2 RectTransform::size() const {
    if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->size();
    Frame p = ParentFrame();
    float pw = p.ppu.x > 0 ? p.px.width / p.ppu.x : 0.f, ph = p.ppu.y > 0 ? p.px.height / p.ppu.y : 0.f;
    return {pw * (anchorMax.x - anchorMin.x) + sizeDelta.x, ph * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Vector2 cur = size();
    // Adds the difference instead of assigning, because the anchors' span is part of the size:
    // going from 180 to 100 over a span of 200 takes sizeDelta from -20 to -100.
    if (axis == 0) sizeDelta.x += s - cur.x;
    else sizeDelta.y += s - cur.y;
}

void RectTransform::SetSize(Vector2 s) {
    SetSizeWithCurrentAnchors(0, s.x);
    SetSizeWithCurrentAnchors(1, s.y);
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    Frame f = Compute();
    Vector2 pivotPx{f.px.x + f.px.width * pivot.x, f.px.y + f.px.height * pivot.y};
    // Units inside this rectangle are its parent's, grown by its own scale.
    return {f.ppu.x > 0 ? (screen.x - pivotPx.x) / f.ppu.x : 0.f, f.ppu.y > 0 ? (screen.y - pivotPx.y) / f.ppu.y : 0.f};
}

} // namespace qx
