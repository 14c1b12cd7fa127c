/*
 * Adds automatic placement of the connected anchor to the base joint, with changes requesting a
 * rebuild.
 */
#include "platform/physics/HingeJoint2D.h"

namespace qx {

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
    autoAnchor = value;
    Changed();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 a) {
    // Cleared before the base call, since that call already triggers the rebuild.
    autoAnchor = false;
    Joint2D::SetConnectedAnchor(a);
}

void HingeJoint2D::Describe(ClassBuilder<HingeJoint2D>& r) {
    r.base<Joint2D>().field("autoConfigureConnectedAnchor", &HingeJoint2D::autoAnchor);
}

QX_COMPONENT(HingeJoint2D) {
    HingeJoint2D::Describe(r);
}

} // namespace qx
