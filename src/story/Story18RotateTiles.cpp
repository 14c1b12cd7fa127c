/*
 * Turns its object about z a little each frame, reversing at the limits.
 */
#include "story/Story18RotateTiles.h"

#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(Story18RotateTiles) {
    r.field("speed", &Story18RotateTiles::speed)
        .field("maxDist", &Story18RotateTiles::maxDist)
        .field("allDist", &Story18RotateTiles::allDist);
}

void Story18RotateTiles::Awake() { vec = transform()->localEulerAngles(); }

void Story18RotateTiles::Update() {
    const float turn = speed * qx::Time::deltaTime;
    vec.z += turn;
    allDist += turn;
    transform()->SetLocalEulerAngles(vec);
    // The sign test stops a double flip: at 31 with a limit of 30 the speed turns negative, and
    // 30.5 on the next frame leaves it so.
    if ((allDist > maxDist && speed > 0) || (allDist < -maxDist && speed < 0)) speed = -speed;
}
