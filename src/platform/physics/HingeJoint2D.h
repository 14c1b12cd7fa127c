#pragma once
#include "platform/physics/Joint2D.h"

namespace qx {

// Pins its anchor to the connected anchor and lets the two bodies turn freely about that point.
class HingeJoint2D final : public Joint2D {
public:
    Kind kind() const override { return Kind::Hinge; }
    // While set, the connected anchor is taken from where the own anchor is whenever the joint is
    // (re)made, so the bodies stay as they were placed; setting a connected anchor clears it.
    bool autoConfigureConnectedAnchor() const { return autoAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);
    void SetConnectedAnchor(Vector2 a);

    static void Describe(ClassBuilder<HingeJoint2D>& r);

private:
    bool autoAnchor = true;
};

} // namespace qx
