/*
 * Adds a pulling force to nearby rigid bodies on each physics step, using the fields as they
 * stand. Expressions reach those fields only through ReplaceConstantsWithExpressions, which
 * FixedUpdate does not call.
 */
#include "logic/Magnet.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(Magnet) {
    r.field("magnitable", &Magnet::magnitable)
        .field("radius", &Magnet::radius)
        .field("attractionSpeed", &Magnet::attractionSpeed)
        .field("exprs", &Magnet::exprs);
}

std::vector<std::string> Magnet::GetParameters() {
    return {MyFunc::ToString(radius), MyFunc::ToString(attractionSpeed)};
}

void Magnet::SetParameters(std::vector<std::string> par, int) {
    if (par.size() > 0) radius = ParameterSlots::ReadFloat(par[0]);
    if (par.size() > 1) attractionSpeed = ParameterSlots::ReadFloat(par[1]);
}

void Magnet::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotFloat(exprs, 0, *this, reported, radius);
    ParameterSlots::SlotFloat(exprs, 1, *this, reported, attractionSpeed);
}

void Magnet::FixedUpdate() {
    // Written as a negated test so that a NaN radius is turned away along with zero and negative
    // ones.
    if (!gameObject()->activeSelf() || !(radius > 0)) return;
    const qx::Vector3 at = transform()->position();
    for (qx::Collider2D* c : qx::Physics2D::OverlapCircleAll({at.x, at.y}, radius, magnitable)) {
        qx::Rigidbody2D* rb = c ? c->attachedRigidbody() : nullptr;
        if (!rb) continue;
        const qx::Vector3 p = c->transform()->position();
        // The offset is not normalised, so it scales the force: with speed 10, a collider 3 to the
        // right gets -30 along x and one at 1 gets -10. A negative speed pushes away.
        rb->AddForce({(at.x - p.x) * attractionSpeed, (at.y - p.y) * attractionSpeed});
    }
}
