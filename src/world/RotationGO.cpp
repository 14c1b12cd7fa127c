#include "world/RotationGO.h"

#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(RotationGO) {
    r.base<MoveTileScr>()
        .field("speed", &RotationGO::speed)
        .method("SetRotationSpeed", &RotationGO::SetRotationSpeed)
        .method("Refresh", &RotationGO::Refresh);
}

void RotationGO::Awake() {
    // Its own creation step replaces the mover base's.
    created = true;
    startAngle = transform()->localEulerAngles().z;
}

void RotationGO::Start() {
    startSpeed = speed;
    GiveDeltaMove();
}

void RotationGO::FixedUpdate() {
    // A still rotator leaves the rotation alone, so other code may turn the object.
    if (speed == 0) return;
    qx::Vector3 e = transform()->localEulerAngles();
    e.z -= speed * qx::Time::fixedDeltaTime;
    transform()->SetLocalEulerAngles(e);
}

void RotationGO::Refresh() {
    if (!created) {
        // Never active: what it has now is its start.
        created = true;
        startAngle = transform()->localEulerAngles().z;
        startSpeed = speed;
    } else {
        speed = startSpeed;
    }
    transform()->SetLocalEulerAngles({0, 0, startAngle});
}
