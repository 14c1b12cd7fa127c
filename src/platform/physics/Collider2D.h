#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/physics/Physics2D.h"

namespace qx {

namespace detail {
struct ColliderRecord;
struct ContactPair;
struct WorldImpl;

// One convex piece of a collider, in the collider's local space (offset applied; the object's scale,
// rotation and mirroring come later).
struct ShapePiece {
    enum class Kind { Polygon, Circle } kind = Kind::Polygon;
    std::vector<Vector2> points; // polygon: convex, counter-clockwise, at most 8
    Vector2 center;              // circle
    float radius = 0.f;          // circle
};
} // namespace detail

// Base of the shapes. A collider belongs to the nearest enabled Rigidbody2D on its object or above;
// without one it is a static collider that follows its transform.
class Collider2D : public Component {
public:
    Vector2 offset() const { return shapeOffset; }
    void SetOffset(Vector2 o);
    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    float friction() const { return frictionValue; }
    void SetFriction(float value);
    float bounciness() const { return bounce; }
    void SetBounciness(float value);
    float density() const { return densityValue; }
    void SetDensity(float value);

    Rigidbody2D* attachedRigidbody() const;
    // World bounds of the shape as it is now.
    Bounds2D bounds() const;

    // Contacts as of the last step (triggers included unless a filter says otherwise).
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(uint32_t layerMask = kAllLayers) const;
    bool IsTouching(const ContactFilter2D& filter) const;
    int GetContacts(std::vector<Collider2D*>& results) const;
    int GetContacts(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
    // Colliders overlapping this one where it is now.
    int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
    bool OverlapPoint(Vector2 worldPoint) const;

    // The shape in local space; empty when degenerate (a zero size, fewer than three points).
    virtual void BuildPieces(std::vector<detail::ShapePiece>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Collider2D() override;

    static void Describe(ClassBuilder<Collider2D>& r);

protected:
    // Called by the shapes when their geometry changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    // First: every teardown pass reads them, and they share the lines fetched with the object's start
    // (the flags fill the component's tail padding).
    bool offline = false; // between OnDisable and the next OnEnable
    // Set once any pair with it was ignored: spares the others a look in the world's table when they go.
    bool mayIgnore = false;
    detail::ColliderRecord* record = nullptr;
    PhysicsWorld* world = nullptr;
    std::vector<detail::ContactPair*> pairs;
    Vector2 shapeOffset;
    bool trigger = false;
    float frictionValue = 0.4f;
    float bounce = 0.f;
    float densityValue = 1.f;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return boxSize; }
    void SetSize(Vector2 s);
    void BuildPieces(std::vector<detail::ShapePiece>& out) const override;
    static void Describe(ClassBuilder<BoxCollider2D>& r);

private:
    Vector2 boxSize{1, 1};
};

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return circleRadius; }
    void SetRadius(float r);
    void BuildPieces(std::vector<detail::ShapePiece>& out) const override;
    static void Describe(ClassBuilder<CircleCollider2D>& r);

private:
    float circleRadius = 0.5f;
};

// One or more closed paths; a concave path is split into convex pieces.
class PolygonCollider2D final : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths.size()); }
    void SetPathCount(int count);
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    // The first path.
    const std::vector<Vector2>& points() const { return GetPath(0); }
    void SetPoints(std::vector<Vector2> points);
    // A regular polygon of `sides` corners on a circle of the given radius.
    void CreatePrimitive(int sides, Vector2 scale = {1, 1}, Vector2 center = {});
    void BuildPieces(std::vector<detail::ShapePiece>& out) const override;
    static void Describe(ClassBuilder<PolygonCollider2D>& r);

private:
    std::vector<std::vector<Vector2>> paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

// Splits a closed path into convex pieces of at most `maxVertices` corners, counter-clockwise.
// Repeated points are dropped; a path that crosses itself falls back to its convex hull.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& path, size_t maxVertices = 8);
// Corners of the convex hull, counter-clockwise, collinear ones dropped; fewer than three when flat.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

} // namespace qx
