#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/input/WorldPointer.h"

namespace qx {
class AudioSource;
class Collider2D;
class GameObject;
} // namespace qx

// A bed that throws up whatever falls onto it, with a squeak when it has one.
class JumpOnBedScr : public qx::Component {
public:
    float jumpPower = 10;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
};

// Tapping the object takes another object away.
class OnTapScr : public qx::Component, public qx::IWorldPointerHandler {
public:
    qx::Ref<qx::GameObject> go;

    void Awake() override;
    void OnWorldPointerDown(const qx::WorldPointerEvent&) override { Tapped(); }
    void Tapped();
};

// The hero stepping in loses its controls and runs off to the right.
class BlockAndGoScr : public qx::Component {
public:
    void OnTriggerEnter2D(qx::Collider2D* other) override;
};
