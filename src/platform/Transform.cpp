/*
 * Keeps the local position, angles and scale as the source of truth and the world matrix as a
 * cache built on demand. Setters that change a value mark the whole subtree dirty and put watched
 * transforms in their change queue; World() later rebuilds from the nearest clean ancestor down.
 * This rests on one rule: a clean transform has no dirty ancestor, so every change to a local
 * value or a parent must be followed by MarkDirty.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace qx {

namespace {
// Scales first, then rotates, then moves. With scale (2, 1), 90 degrees about z and position (5,
// 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Affine2 LocalMatrix(Vector3 pos, Vector3 euler, Vector3 scale) {
    float rad = euler.z * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Rotations about x or y seen from the front only fold height or width.
    float sx = scale.x * (euler.y == 0.f ? 1.f : std::cos(euler.y * Mathf::Deg2Rad));
    float sy = scale.y * (euler.x == 0.f ? 1.f : std::cos(euler.x * Mathf::Deg2Rad));
    return {cs * sx, sn * sx, -sn * sy, cs * sy, pos.x, pos.y};
}
} // namespace

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    // A scale of 0 on one axis makes the determinant 0 and leaves no inverse; only the translation
    // is undone then, which avoids a division by zero.
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

namespace {
// The same three numbers, bit for bit: setting a value a transform holds already moves nothing.
bool Same(Vector3 a, Vector3 b) {
    // Unlike ==, this tells 0 from -0 and takes a NaN as equal to the same NaN.
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}
} // namespace

// Children that are dirty already are still walked, because their hasChanged may have been cleared
// or their queue entry taken since they were marked.
void Transform::MarkDirty() {
    worldDirty = true;
    hasChanged = true;
    Queue();
    if (children.Items().empty()) return; // most objects: no list to walk
    // Depth first, on a stack that lives here while the subtree is shallow: a mover with riders moves
    // every step, and a list made on the heap each time cost more than marking them.
    constexpr size_t kInline = 64;
    Transform* inlineStack[kInline];
    std::vector<Transform*> deep;
    size_t top = 0;
    auto push = [&](Transform* t) {
        if (top < kInline)
            inlineStack[top++] = t;
        else
            deep.push_back(t);
    };
    auto pop = [&]() -> Transform* {
        // The overflow list fills only while the inline stack is full, so emptying it first keeps
        // last in, first out order.
        if (deep.empty()) return inlineStack[--top];
        Transform* t = deep.back();
        deep.pop_back();
        return t;
    };
    for (Transform* c : children.Items()) push(c);
    while (top > 0 || !deep.empty()) {
        Transform* t = pop();
        t->worldDirty = true;
        t->hasChanged = true;
        t->Queue();
        for (Transform* c : t->children.Items()) push(c);
    }
}

Transform::~Transform() {
    // The slot is nulled, not erased, since the other queued transforms hold indices into the same
    // list.
    if (changeQueue && changeSlot != kNotQueued) changeQueue->items[changeSlot] = nullptr;
}

void Transform::WatchChanges(TransformChangeQueue* q) {
    if (changeQueue == q) return;
    if (changeQueue && changeSlot != kNotQueued) changeQueue->items[changeSlot] = nullptr;
    changeQueue = q;
    changeSlot = kNotQueued;
    // A change made before the watch began would otherwise go unseen by the new queue.
    if (hasChanged) Queue();
}

const Affine2& Transform::World() const {
    if (!worldDirty) return world;
    // The usual case, a root or a clean parent, needs one matrix and no list on the heap.
    if (!parentTr || !parentTr->worldDirty) {
        Affine2 local = LocalMatrix(localPos, localEuler, localScl);
        world = parentTr ? parentTr->world * local : local;
        worldDirty = false;
        return world;
    }
    // Up to the nearest clean ancestor, then down again: deep chains must not recurse.
    std::vector<const Transform*> chain;
    const Transform* top = this;
    for (; top && top->worldDirty; top = top->parentTr) chain.push_back(top);
    const Affine2* above = top ? &top->world : nullptr;
    // The chain was gathered from this transform upwards, so walking it backwards gives each one a
    // parent matrix that is already up to date.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        Affine2 local = LocalMatrix(t->localPos, t->localEuler, t->localScl);
        t->world = above ? *above * local : local;
        t->worldDirty = false;
        above = &t->world;
    }
    return world;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (Same(p, localPos)) return;
    localPos = p;
    MarkDirty();
}

Vector3 Transform::position() const {
    Vector2 p = World().Apply({0, 0});
    float z = localPos.z;
    // Depth is a plain sum up the chain, untouched by any parent's scale or rotation.
    for (Transform* t = parentTr; t; t = t->parentTr) z += t->localPos.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 p) {
    float parentZ = 0;
    for (Transform* t = parentTr; t; t = t->parentTr) parentZ += t->localPos.z;
    Vector2 local = parentTr ? parentTr->World().Inverse().Apply({p.x, p.y}) : Vector2{p.x, p.y};
    SetLocalPosition({local.x, local.y, p.z - parentZ});
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    if (Same(e, localEuler)) return;
    localEuler = e;
    MarkDirty();
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEuler;
    // Angles add up per axis and are wrapped into one turn: 350 under a parent at 30 gives 380 and
    // reads as 20, while -30 reads as 330.
    for (Transform* t = parentTr; t; t = t->parentTr) e += t->localEuler;
    auto wrap = [](float a) {
        a = std::fmod(a, 360.f);
        return a < 0 ? a + 360.f : a;
    };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

void Transform::SetEulerAngles(Vector3 e) {
    Vector3 parentE = parentTr ? parentTr->eulerAngles() : Vector3{};
    // The stored difference is not wrapped: asking for 10 under a parent at 350 stores -340, which
    // eulerAngles reads back as 10.
    SetLocalEulerAngles(e - parentE);
}

void Transform::SetLocalScale(Vector3 s) {
    if (Same(s, localScl)) return;
    localScl = s;
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScl;
    // A product per axis that ignores rotation between the levels.
    for (Transform* t = parentTr; t; t = t->parentTr) s = {s.x * t->localScl.x, s.y * t->localScl.y, s.z * t->localScl.z};
    return s;
}

Vector2 Transform::right() const {
    float r = eulerAngles().z * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

Vector2 Transform::up() const {
    float r = eulerAngles().z * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

void Transform::Translate(Vector3 delta) { SetPosition(position() + delta); }

void Transform::Rotate(float degreesZ) { SetLocalEulerAngles(localEuler + Vector3{0, 0, degreesZ}); }

// Leaves the transform in no list, so SetParent must link it again straight after.
void Transform::DetachFromParent() {
    if (parentTr) {
        parentTr->children.Remove(this);
        parentTr = nullptr;
    } else if (gameObject() && gameObject()->engine()) {
        gameObject()->engine()->DetachRoot(this);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTr) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
    // These read through the old parent chain, so they must be taken before the detach.
    Vector3 pos = position(), euler = eulerAngles(), scale = lossyScale();
    DetachFromParent();
    parentTr = newParent;
    if (newParent) newParent->children.PushBack(this);
    else if (gameObject()->engine()) gameObject()->engine()->AttachRoot(this);
    if (worldPositionStays) {
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        // Under a parent scale of 0 no local scale can restore the old one, so the world value is
        // stored as it is.
        auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
        localScl = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
        // Needed even though the two calls below mark too: they return early when the local value
        // comes out unchanged, and the matrix would stay that of the old parent.
        MarkDirty();
        SetEulerAngles(euler);
        SetPosition(pos);
    } else {
        MarkDirty();
    }
    if (gameObject()->engine()) gameObject()->engine()->RefreshActive(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTr) t = t->parentTr;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children.Items()[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const TransformList* list = parentTr ? &parentTr->children : nullptr;
    if (!list && gameObject()->engine()) list = &gameObject()->engine()->roots;
    if (!list) return 0;
    size_t i = list->IndexOf(this);
    // An index at or past the end means the transform is not in the list, reported as 0.
    return i >= list->Size() ? 0 : static_cast<int>(i);
}

void Transform::SetSiblingIndex(int index) {
    TransformList* list = parentTr ? &parentTr->children : nullptr;
    if (!list && gameObject()->engine()) list = &gameObject()->engine()->roots;
    if (!list) return;
    // Removed first, so the index counts the list without this transform: moving A to 1 in A, B, C
    // gives B, A, C.
    list->Remove(this);
    list->Insert(static_cast<size_t>(std::max(index, 0)), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTr)
        if (t == other) return true;
    return false;
}

// Takes the first child matching each part and never backs up to try a later one of the same name.
// An empty path returns this transform, and a missing part returns null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children.Items())
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindInSubtree(std::string_view name) {
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject()->name == name) return t;
        const auto& kids = t->children.Items();
        // Pushed in reverse so that the first child is on top and siblings are visited in their
        // order.
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
    return nullptr;
}

} // namespace qx

#include "platform/Registry.h"
namespace qx {
QX_COMPONENT(Transform) {}
} // namespace qx
