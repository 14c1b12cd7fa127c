#pragma once
#include "foundation/IRefresh.h"
#include "world/ITileActivateScr.h"
#include "world/MoveTileScr.h"

// Spins its object about z at a speed in degrees per second (positive is clockwise). The map loader
// adds one for a record's rotation group and setters re-time it. It publishes no displacement:
// riders are not carried along its arc, only pushed by contact.
class RotationGO : public MoveTileScr, public IRefresh, public ITileActivateScr {
public:
    float speed = 0;
    float startAngle = 0; // local rotation about z at creation
    float startSpeed = 0;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void SetRotationSpeed(float speed_f) { speed = speed_f; }

    void Check() override {}
    void Refresh() override;
    // Setters re-time a rotator; activation sources do not switch it.
    void Activate(qx::GameObject*) override {}
    void Dectivate(qx::GameObject*) override {}

private:
    bool created = false;
};
