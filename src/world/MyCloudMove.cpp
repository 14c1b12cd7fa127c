/*
 * Drifts an object in local space and wraps it around its bounds. Awake copies speed into spd,
 * which does the moving, while speed itself goes on deciding which axis and side wrap. Update
 * writes its own pos to the transform, replacing a position set from elsewhere.
 */
#include "world/MyCloudMove.h"

#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(MyCloudMove) {
    r.field("speed", &MyCloudMove::speed)
        .field("deltaSdvig", &MyCloudMove::deltaSdvig)
        .field("minXandY", &MyCloudMove::minXandY)
        .field("maxXandY", &MyCloudMove::maxXandY)
        .method("SdvigX", &MyCloudMove::SdvigX)
        .method("SdvigY", &MyCloudMove::SdvigY);
}

void MyCloudMove::Awake() {
    pos = startPos = transform()->localPosition();
    spd = {speed.x, speed.y, 0};
}

void MyCloudMove::SdvigX() {
    // Measured from startPos, not from the current x, so repeated wraps do not add up: start 5 and
    // deltaSdvig 2 give 3 to 7.
    pos.x = qx::Random::Range(startPos.x - deltaSdvig.x, startPos.x + deltaSdvig.x);
}

void MyCloudMove::SdvigY() {
    pos.y = qx::Random::Range(startPos.y - deltaSdvig.y, startPos.y + deltaSdvig.y);
}

void MyCloudMove::Update() {
    pos += spd * qx::Time::deltaTime;
    if (speed.x == 0) {
        if (speed.y < 0 && pos.y < minXandY.y) {
            pos.y = maxXandY.y;
            SdvigX();
        } else if (speed.y > 0 && pos.y > maxXandY.y) {
            pos.y = minXandY.y;
            SdvigX();
        }
    } else if (speed.y == 0) {
        if (speed.x < 0 && pos.x < minXandY.x) {
            pos.x = maxXandY.x;
            SdvigY();
        } else if (speed.x > 0 && pos.x > maxXandY.x) {
            pos.x = minXandY.x;
            SdvigY();
        }
    }
    transform()->SetLocalPosition(pos);
}
