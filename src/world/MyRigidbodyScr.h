#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Rigidbody2D;
}

// A body thrown when it is created: a start velocity and spin, each with an optional random range.
class MyRigidbodyScr : public qx::Component {
public:
    qx::Vector2 startSpeed;
    float startRotation = 0; // degrees per second
    qx::Ref<qx::Rigidbody2D> rb;
    qx::Vector2 randomX; // (min, max)
    qx::Vector2 randomY;
    qx::Vector2 randomRotation;

    void Awake() override;
};
