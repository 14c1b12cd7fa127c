/*
 * Keeps a list of points and two sets of sprite pieces in step: dot i stands at point i, and
 * segment i joins points i and i + 1. Rebuild lays out everything from the list, while changeDot
 * and AppendCopyOfLast touch only the pieces concerned. refreshCords goes the other way and reads
 * the points back from the dots. Methods that need the two parent transforms call FindChildren
 * first, and Placed and Stored convert between points and world positions.
 */
#include "presentation/SpriteLine.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

using qx::Vector3;

QX_COMPONENT(SpriteLine) {
    r.field("worldCord", &SpriteLine::worldCord)
        .field("size", &SpriteLine::size)
        .field("color", &SpriteLine::color)
        .field("dots", &SpriteLine::dots)
        .field("circle", &SpriteLine::circle)
        .field("line", &SpriteLine::line)
        .method("CreateByDots", &SpriteLine::CreateByDots)
        .method("refreshCords", &SpriteLine::refreshCords)
        .method("removeDot", &SpriteLine::removeDot)
        .method("setSize", &SpriteLine::setSize)
        .method("OnValidate", &SpriteLine::OnValidate);
}

// For a = (3, 4) and b = (0, 0) this gives an angle of about 53.13 degrees, a length of 5 and a
// middle of (1.5, 2). Equal points give length 0 and angle 0.
SegmentFit SegmentFit::Between(Vector3 a, Vector3 b) {
    SegmentFit f;
    f.angle = std::atan2(a.y - b.y, a.x - b.x) * 57.29578f;
    Vector3 d = a - b;
    f.length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    f.mid = (a + b) * 0.5f;
    return f;
}

// Relies on child order: the first child holds the dots and the second the segments. Until both
// are found, each call looks again.
void SpriteLine::FindChildren() {
    if (dotsTr && lineTr) return;
    qx::Transform* t = transform();
    if (t->childCount() > 0) dotsTr = t->GetChild(0);
    if (t->childCount() > 1) lineTr = t->GetChild(1);
}

// Exact inverse of Stored. Relative points follow only the root's position; its rotation and scale
// play no part.
Vector3 SpriteLine::Placed(Vector3 p) const { return worldCord ? p : p + transform()->position(); }
Vector3 SpriteLine::Stored(Vector3 world) const { return worldCord ? world : world - transform()->position(); }

qx::GameObject* SpriteLine::DotPiece(int i) const {
    if (!dotsTr || i < 0 || i >= dotsTr->childCount()) return nullptr;
    return dotsTr->GetChild(i)->gameObject();
}

qx::GameObject* SpriteLine::SegmentPiece(int i) const {
    if (!lineTr || i < 0 || i >= lineTr->childCount()) return nullptr;
    return lineTr->GetChild(i)->gameObject();
}

void SpriteLine::Paint(qx::GameObject& piece, qx::Color c) {
    auto* sr = piece.GetComponent<qx::SpriteRenderer>();
    if (!sr) sr = piece.GetComponentInChildren<qx::SpriteRenderer>(true);
    if (sr) sr->color = c;
}

void SpriteLine::FitSegment(qx::GameObject& seg, Vector3 a, Vector3 b) const {
    SegmentFit f = SegmentFit::Between(a, b);
    qx::Transform* t = seg.transform();
    t->SetEulerAngles({0, 0, f.angle});
    // The template is one unit long, so the x scale is the length itself and y is the thickness.
    t->SetLocalScale({f.length, size, 1});
    t->SetPosition(Placed(f.mid));
    Paint(seg, color);
}

void SpriteLine::DestroyPieces() {
    FindChildren();
    // Collected first, because destroying a piece changes the child list being walked.
    std::vector<qx::GameObject*> old;
    for (qx::Transform* parent : {dotsTr.get(), lineTr.get()})
        if (parent)
            for (qx::Transform* c : parent->Children()) old.push_back(c->gameObject());
    // At once, so piece indexes match point indexes for the new pieces.
    for (qx::GameObject* go : old) gameObject()->engine()->DestroyImmediate(go);
}

void SpriteLine::Rebuild() {
    DestroyPieces();
    // The old pieces are already gone here, so a line with fewer than two points shows nothing.
    if (dots->size() < 2 || !dotsTr || !lineTr) return;
    qx::Engine* e = gameObject()->engine();
    const auto& p = *dots;
    for (size_t i = 0; i < p.size(); ++i) {
        if (qx::GameObject* dot = e->Instantiate(circle, dotsTr.get())) {
            dot->transform()->SetPosition(Placed(p[i]));
            dot->transform()->SetLocalScale({size, size, 1});
            ColourDot(static_cast<int>(i), *dot);
        }
        // The last point starts no segment: three points make three dots and two segments.
        if (i + 1 < p.size())
            if (qx::GameObject* seg = e->Instantiate(line, lineTr.get())) FitSegment(*seg, p[i], p[i + 1]);
    }
}

// Positions are read from the dot pieces before Rebuild destroys them. Where a dots parent exists,
// those positions replace whatever the list held, including one given through AddDots.
void SpriteLine::CreateByDots() {
    refreshCords();
    Rebuild();
}

void SpriteLine::refreshCords() {
    FindChildren();
    if (!dotsTr) return;
    // Clears the list in place, so everyone sharing it sees the change.
    dots->clear();
    for (qx::Transform* c : dotsTr->Children()) dots->push_back(Stored(c->position()));
}

void SpriteLine::AppendCopyOfLast() {
    FindChildren();
    if (dots->empty() || !dotsTr || !lineTr) return;
    Vector3 last = dots->back();
    dots->push_back(last);
    qx::Engine* e = gameObject()->engine();
    if (qx::GameObject* dot = e->Instantiate(circle, dotsTr.get())) {
        dot->transform()->SetPosition(Placed(last));
        dot->transform()->SetLocalScale({size, size, 1});
        ColourDot(static_cast<int>(dots->size()) - 1, *dot);
    }
    // Both ends coincide, so the segment has no length until changeDot moves the new point. It is
    // added anyway to keep piece indexes matching.
    if (qx::GameObject* seg = e->Instantiate(line, lineTr.get())) FitSegment(*seg, last, last);
}

// Takes a world position, whatever worldCord says. Moving point 2 refits segment 1, which ends
// there, and segment 2, which starts there; an end point has only one of them.
void SpriteLine::changeDot(int index, Vector3 position) {
    FindChildren();
    if (index < 0 || static_cast<size_t>(index) >= dots->size()) return;
    if (qx::GameObject* dot = DotPiece(index)) dot->transform()->SetPosition(position);
    (*dots)[static_cast<size_t>(index)] = Stored(position);
    if (index > 0) CreateLineForPoint(index);
    if (static_cast<size_t>(index) + 1 < dots->size()) CreateLineForPoint(index + 1);
}

// Refits the segment that ends at this point, so index 0 has none.
void SpriteLine::CreateLineForPoint(int index) {
    if (index <= 0 || static_cast<size_t>(index) >= dots->size()) return;
    if (qx::GameObject* seg = SegmentPiece(index - 1))
        FitSegment(*seg, (*dots)[static_cast<size_t>(index) - 1], (*dots)[static_cast<size_t>(index)]);
}

void SpriteLine::removeDot(int index) {
    FindChildren();
    if (index < 0 || static_cast<size_t>(index) >= dots->size()) return;
    if (qx::GameObject* dot = DotPiece(index)) gameObject()->engine()->DestroyImmediate(dot);
    // For index 0 this asks for piece -1 and gets null.
    if (qx::GameObject* seg = SegmentPiece(index - 1)) gameObject()->engine()->DestroyImmediate(seg);
    dots->erase(dots->begin() + index);
    // The neighbours now need joining: removing point 1 of three leaves one segment between the
    // former points 0 and 2.
    Rebuild();
}

// Paints existing pieces without storing the colour, so a segment refitted later takes the `color`
// field again.
void SpriteLine::setColor(qx::Color c) {
    FindChildren();
    for (qx::Transform* parent : {dotsTr.get(), lineTr.get()})
        if (parent)
            for (qx::Transform* t : parent->Children()) Paint(*t->gameObject(), c);
}

void SpriteLine::setSize(float s) {
    size = s;
    FindChildren();
    if (dotsTr)
        for (qx::Transform* t : dotsTr->Children()) t->SetLocalScale({s, s, 1});
    // Keeps x, which holds each segment's length, and changes only the thickness.
    if (lineTr)
        for (qx::Transform* t : lineTr->Children()) t->SetLocalScale({t->localScale().x, s, 1});
}

qx::Transform* SpriteLine::getDots() {
    FindChildren();
    return dotsTr.get();
}

void SpriteLine::OnValidate() {
    setColor(color);
    setSize(size);
}
