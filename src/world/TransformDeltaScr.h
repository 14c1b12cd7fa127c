#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MoveTileScr;

// Sits on a solid collider that riders may stand on and reports how far that collider moves in
// the current physics step: its mover's published displacement, or without a mover the measured
// motion of its own object.
class TransformDeltaScr : public qx::Component {
public:
    qx::Vector3 nowDelta;
    float speed = 0; // length of nowDelta per second
    qx::Vector3 oldPos;
    qx::Ref<MoveTileScr> bms;
    bool fixBMS = false;
    bool isRigidBody = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void setBMS(MoveTileScr* bms_f, bool fixIt);
    qx::Vector3 getDelta() const { return nowDelta; }
    // Makes the local player object a child of this collider.
    void AddMe();
    void clear();
    void Refresh();
};
