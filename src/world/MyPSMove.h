#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A wandering particle emitter: starts on a side of a square around `finish`, walks along one axis
// at a time towards the centre lines, changing axis every second or two, and starts over once it
// has crossed both.
class MyPSMove : public qx::Component {
public:
    float speed = 1;
    float sqSide = 10;
    qx::Vector3 finish;
    qx::Vector3 vSpd;
    qx::Vector3 sV;
    bool psMoveMove = false;
    float ddd = 3;

    void Awake() override { Rest(); }
    void Update() override;

    void Rest();
    void NewDirection();

private:
    void NewStartPoint();
    bool Crossed() const;
};
