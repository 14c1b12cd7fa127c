/*
 * Stores the distance settings and reports each change through ParamsChanged, which updates the
 * joint without requesting a rebuild.
 */
#include "platform/physics/DistanceJoint2D.h"

namespace qx {

void DistanceJoint2D::SetDistance(float d) {
    length = d;
    // Left set, the flag would let the measured anchor distance replace this length when the joint
    // is remade.
    autoConfigureDistance = false;
    ParamsChanged();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool value) {
    ropeOnly = value;
    ParamsChanged();
}

void DistanceJoint2D::Describe(ClassBuilder<DistanceJoint2D>& r) {
    r.base<Joint2D>()
        .field("distance", &DistanceJoint2D::length)
        .field("maxDistanceOnly", &DistanceJoint2D::ropeOnly)
        .field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance);
}

QX_COMPONENT(DistanceJoint2D) {
    DistanceJoint2D::Describe(r);
}

} // namespace qx
