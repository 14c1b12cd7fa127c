#pragma once
#include "platform/Component.h"
#include "platform/Events.h"

// Fires an event each time the local hero crosses to another side of this object: left or right
// of it, above or below it. One event per crossing; the first frame with a hero tells its sides.
class ControllByHeroPos : public qx::Component {
public:
    bool isLeft = false, isRight = false, isUp = false, isDown = false;
    qx::SceneEvent<> onLeft, onRight, onUp, onDown;

    void Update() override;
    // Compares a hero position with this object's and fires what changed.
    void Check(qx::Vector3 hero);
};
