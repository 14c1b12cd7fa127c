#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class MoveGO;

// Notes, when it is made, the object's scene mover and the room's clock.
class PUNtrScr : public qx::Component {
public:
    qx::Ref<MoveGO> pms;
    double time = 0;

    void Awake() override;
};
