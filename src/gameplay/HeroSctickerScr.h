#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class HeroMoveScr;

// Sticks the hero to a moving object: once stuck, every motion of the object moves the hero too.
class HeroSctickerScr : public qx::Component {
public:
    qx::Ref<qx::Transform> parent; // the hero's parent object
    qx::Ref<qx::Transform> toStuff;
    qx::Vector3 oldPos;
    qx::Vector3 nowDelta;
    bool isAct = false;
    qx::Ref<HeroMoveScr> hms;

    void Init(qx::Transform* parent_f, HeroMoveScr* hms_f);
    void Stick(qx::Transform* target);
    void Return();
    bool isActive() const { return isAct; }
    void FixedUpdate() override;
};
