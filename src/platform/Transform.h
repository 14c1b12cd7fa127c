#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TransformList.h"

namespace qx {

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const;
};

class Transform;

// The transforms a module watches that moved since it last looked, each once, in the order they
// moved: a level of thousands of still tiles then costs nothing per step. A queued transform that
// goes away leaves a null.
struct TransformChangeQueue {
    std::vector<Transform*> items;
};

// Position, rotation and scale of an object, and its place in the object tree. Rotation about z is
// what the plane uses; x and y rotations only fold the drawn width or height (cos of the angle).
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);

    Vector3 localEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(Vector3 e);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e);
    float rotationZ() const { return eulerAngles().z; }

    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    Vector2 right() const;
    Vector2 up() const;

    void Translate(Vector3 delta);  // in world space
    void Rotate(float degreesZ);

    Vector2 TransformPoint(Vector2 local) const { return World().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return World().Inverse().Apply(world); }
    Vector2 TransformVector(Vector2 local) const { return World().ApplyVector(local); }
    Vector2 InverseTransformVector(Vector2 world) const { return World().Inverse().ApplyVector(world); }
    const Affine2& World() const;

    Transform* parent() const { return parentTr; }
    // Keeps the world pose by default; null makes it a root of the scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children.Size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children.Items(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    // Path of child names ("a/b"), inactive children included.
    Transform* Find(std::string_view path) const;
    // Depth-first over the subtree, self first, inactive included.
    Transform* FindInSubtree(std::string_view name);

    // Set whenever this transform or an ancestor moves; physics clears it after syncing.
    bool hasChanged = true;
    // From now on this transform joins q when it or an ancestor moves (at once if it has changed).
    void WatchChanges(TransformChangeQueue* q);
    // Taken out of its queue by the queue's owner, which may queue it again later.
    void Unqueue() { changeSlot = kNotQueued; }

    ~Transform() override;

private:
    friend class GameObject;
    friend class Engine;
    friend class TransformList;
    void MarkDirty();
    void DetachFromParent();
    Vector3 localPos;
    Vector3 localEuler;
    Vector3 localScl{1, 1, 1};
    Transform* parentTr = nullptr;
    TransformList children;
    size_t listSlot = 0;  // where this sits in its parent's children or the scene's roots
    mutable Affine2 world;
    mutable bool worldDirty = true;
    static constexpr size_t kNotQueued = static_cast<size_t>(-1);
    TransformChangeQueue* changeQueue = nullptr;
    size_t changeSlot = kNotQueued;
    void Queue() {
        if (changeQueue && changeSlot == kNotQueued) {
            changeSlot = changeQueue->items.size();
            changeQueue->items.push_back(this);
        }
    }
};

} // namespace qx
