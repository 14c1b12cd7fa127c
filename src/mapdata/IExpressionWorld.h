#pragma once
#include "platform/Math.h"

#include <optional>

// Where something stands in the plane and how it is turned. Eight-byte aligned so that an optional of
// it is returned through memory field by field: packed into two registers, its angle and flag were
// written apart and read back as one word, a stall on every object lookup of an expression.
struct alignas(8) ExpressionPlacement {
    qx::Vector2 position;
    float angle = 0; // rotation about the axis facing the viewer, in degrees (any range)
};

struct ExpressionPath {
    int pointCount = 0;
    int currentIndex = 0;
};

// What map expressions read of the play world. The play scene's map loader implements it over its
// record id -> object table, the local hero, the camera and the touches; the evaluator calls it at the
// moment of evaluation and never keeps what it returns. Every lookup answers "none" for what is
// missing: an unknown id, an object without the component asked about, no local hero, no camera.
class IExpressionWorld {
public:
    virtual ~IExpressionWorld() = default;

    // Map objects, by record id (always 0 or more here).
    virtual std::optional<ExpressionPlacement> ObjectPlacement(int id) const = 0; // world position
    virtual std::optional<qx::Vector2> ObjectSize(int id) const = 0;              // its size component
    virtual std::optional<qx::Color> ObjectColor(int id) const = 0;               // record component's colour
    virtual std::optional<int> ObjectLayer(int id) const = 0;                     // record component's layer
    virtual std::optional<int> ObjectParent(int id) const = 0;                    // the parent's record id
    virtual std::optional<ExpressionPath> ObjectPath(int id) const = 0; // the path mover from its record
    // Point 'index' (0 <= index < pointCount) of the object's path.
    virtual qx::Vector2 ObjectPathPoint(int id, int index) const = 0;
    virtual std::optional<float> ObjectRotationSpeed(int id) const = 0; // its constant rotator

    // The local player's hero body.
    virtual std::optional<ExpressionPlacement> HeroPlacement() const = 0;
    virtual std::optional<qx::Vector2> HeroScale() const = 0;

    // The play camera.
    virtual std::optional<ExpressionPlacement> CameraPlacement() const = 0;
    virtual std::optional<qx::Vector2> CameraSize() const = 0; // its camera component's kept size
    virtual std::optional<qx::Color> SkyColor() const = 0;     // its background colour

    // Current touches; the world point is the touch's screen point converted by the camera at depth 0.
    virtual int TouchCount() const = 0;
    virtual qx::Vector2 TouchWorldPoint(int index) const = 0; // 0 <= index < TouchCount()
};
