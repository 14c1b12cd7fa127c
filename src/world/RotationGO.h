#pragma once
#include "world/MoveTileScr.h"

// Spins its object about z at a speed in degrees per second (positive is clockwise). The map loader
// adds one for a record's rotation group; the turning itself comes with the rotators.
class RotationGO : public MoveTileScr {
public:
    float speed = 0;
    float startAngle = 0; // local rotation about z at creation
    float startSpeed = 0;

    void Awake() override;
    void SetRotationSpeed(float speed_f) { speed = speed_f; }
};
