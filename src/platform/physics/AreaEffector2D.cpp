/*
 * Applies a steady directional force, and optionally drag, to dynamic bodies inside this object's
 * trigger zones. On each fixed step the force is computed once, each active trigger collider lists
 * its contacts, and every contact leads to the body that gets pushed.
 */
#include "platform/physics/AreaEffector2D.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace qx {

Vector2 AreaEffector2D::ForceVector() const {
    // A local angle turns with the object: forceAngle 0 and magnitude 10 on an object rotated by
    // 90 degrees push along (0, 10).
    float angle = forceAngle + (useGlobalAngle ? 0.f : transform()->eulerAngles().z);
    float r = angle * Mathf::Deg2Rad;
    return Vector2{std::cos(r), std::sin(r)} * forceMagnitude;
}

void AreaEffector2D::FixedUpdate() {
    Vector2 force = ForceVector();
    pushed.clear();
    for (Collider2D* zone : gameObject()->GetComponents<Collider2D>()) {
        if (!zone->isActiveAndEnabled() || !zone->isTrigger()) continue;
        zone->GetContacts(ContactFilter2D(colliderMask, false), touching);
        for (Collider2D* other : touching) {
            Rigidbody2D* rb = other->attachedRigidbody();
            if (!rb || rb->bodyType() != RigidbodyType2D::Dynamic) continue;
            // A body with several colliders, or one standing in two overlapping zones, turns up
            // repeatedly.
            if (std::find(pushed.begin(), pushed.end(), rb) != pushed.end()) continue;
            pushed.push_back(rb);
            Vector2 f = force;
            // The mass factor cancels in the acceleration: at speed 4 with drag 0.5, any body
            // slows by 2 units per second squared.
            if (drag > 0.f) f -= rb->velocity() * (drag * rb->mass());
            rb->AddForce(f);
        }
    }
}

void AreaEffector2D::Describe(ClassBuilder<AreaEffector2D>& r) {
    r.field("forceAngle", &AreaEffector2D::forceAngle)
        .field("forceMagnitude", &AreaEffector2D::forceMagnitude)
        .field("useGlobalAngle", &AreaEffector2D::useGlobalAngle)
        .field("drag", &AreaEffector2D::drag)
        .field("colliderMask", &AreaEffector2D::colliderMask);
}

QX_COMPONENT(AreaEffector2D) {
    AreaEffector2D::Describe(r);
}

} // namespace qx
