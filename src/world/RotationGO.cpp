#include "world/RotationGO.h"

#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(RotationGO) {
    r.base<MoveTileScr>()
        .field("speed", &RotationGO::speed)
        .method("SetRotationSpeed", &RotationGO::SetRotationSpeed);
}

void RotationGO::Awake() {
    // Its own creation step replaces the mover base's.
    startAngle = transform()->localEulerAngles().z;
}
