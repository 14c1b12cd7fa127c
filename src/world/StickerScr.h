#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// An object that can be stuck onto another one and measures its own motion while stuck there.
class StickerScr : public qx::Component {
public:
    qx::Ref<qx::Transform> parent; // home
    qx::Ref<qx::Transform> toStuff;
    qx::Vector3 oldPos;
    qx::Vector3 nowDelta;
    bool isAct = false;

    void FixedUpdate() override;

    void Init(qx::Transform* parent_f);
    void Stick(qx::Transform* toStuff_f);
    void Return();
    bool isActive() const { return isAct; }
};
