#pragma once
#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/physics/Physics2D.h"

namespace qx {

// A force zone: every step, each dynamic body touching one of the trigger colliders of this object gets
// the force (once per body, however many of its colliders are inside).
class AreaEffector2D final : public Component {
public:
    // Degrees; counted from the object's right unless useGlobalAngle.
    float forceAngle = 0.f;
    float forceMagnitude = 0.f;
    bool useGlobalAngle = false;
    // Extra linear drag of the bodies inside (velocity lost per second, as a fraction).
    float drag = 0.f;
    // Layers of the bodies' colliders that feel the force.
    uint32_t colliderMask = kAllLayers;

    Vector2 ForceVector() const;
    void FixedUpdate() override;

    static void Describe(ClassBuilder<AreaEffector2D>& r);

private:
    std::vector<Collider2D*> touching;
    std::vector<Rigidbody2D*> pushed;
};

} // namespace qx
