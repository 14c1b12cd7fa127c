#pragma once
#include "platform/physics/Joint2D.h"

namespace qx {

// Keeps its two anchors at a distance: exactly (a rod) or at most (a rope).
class DistanceJoint2D final : public Joint2D {
public:
    Kind kind() const override { return Kind::Distance; }
    float distance() const { return length; }
    void SetDistance(float d);
    // A rope (at most the distance) instead of a rod (exactly the distance).
    bool maxDistanceOnly() const { return ropeOnly; }
    void SetMaxDistanceOnly(bool value);
    // While set, the joint takes the distance the two anchors have whenever it is (re)made; setting a
    // distance clears it.
    bool autoConfigureDistance = true;

    static void Describe(ClassBuilder<DistanceJoint2D>& r);

private:
    friend struct detail::WorldImpl;
    float length = 1.f;
    bool ropeOnly = false;
};

} // namespace qx
