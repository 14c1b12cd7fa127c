/*
 * Update adds the same step each frame: 2 degrees at 60 frames per second makes 120 degrees a
 * second.
 */
#include "foundation/Rotation3DScr.h"

#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(Rotation3DScr) { r.field("speed", &Rotation3DScr::speed); }

void Rotation3DScr::Update() { transform()->SetLocalEulerAngles(transform()->localEulerAngles() + speed); }
