/*
 * Collects outline points from marker children and moves the shadow reference down the object
 * tree; the two methods share no data.
 */
#include "foundation/My2DShadowCreator.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(My2DShadowCreator) {
    r.field("coordinate", &My2DShadowCreator::coordinate)
        .field("shadowTr", &My2DShadowCreator::shadowTr)
        .method("CoordinateByDots", &My2DShadowCreator::CoordinateByDots)
        .method("CreateShadow", &My2DShadowCreator::CreateShadow);
}

void My2DShadowCreator::CoordinateByDots() {
    coordinate.clear();
    // The markers sit under the second child. The list is already cleared here, so without that
    // child the outline ends up empty.
    if (transform()->childCount() < 2) return;
    for (qx::Transform* c : transform()->GetChild(1)->Children()) coordinate.push_back(c->localPosition());
}

void My2DShadowCreator::CreateShadow() {
    if (!shadowTr || shadowTr->transform()->childCount() == 0) return;
    // Each call goes one level deeper, until the referred object has no children.
    shadowTr = shadowTr->transform()->GetChild(0)->gameObject();
}
