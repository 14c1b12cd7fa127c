/*
 * Carries out SetPosition by moving the transform directly, with no call to a physics body.
 */
#include "world/stuff/SuperRbStuffScr.h"

#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(SuperRbStuffScr) {
    r.method("Check", &SuperRbStuffScr::Check).method("Refresh", &SuperRbStuffScr::Refresh);
}

void SuperRbStuffScr::SetPosition(qx::Vector3 new_pos) {
    transform()->SetPosition(new_pos);
}
