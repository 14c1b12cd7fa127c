#pragma once
#include "foundation/DoSmthOnScr.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/input/WorldPointer.h"


// The pointer-driven scene behaviours: a finger drags, taps or presses a world object's collider.

// Drags its object with the finger inside the local ranges `minMaxX` and `minMaxY`; an axis whose
// two ends are equal stays at the press (or snaps to that end when it is not 0).
class MyMoveTrByMouseScr : public qx::Component, public qx::IWorldPointerHandler {
public:
    qx::Vector2 minMaxX{0, 0}, minMaxY{0, 0};
    qx::Vector3 startPos;
    qx::Vector3 clkPos;

    void Awake() override;
    void OnWorldPointerDown(const qx::WorldPointerEvent& e) override;
    void OnWorldPointerDrag(const qx::WorldPointerEvent& e) override;
};

// A tap switches `stuff`: mode 0 on, 1 off, 2 off and on again (its enable-time behaviours run
// again). After a tap it ignores taps for `cd` seconds, or for ever when `cd` is 0.
class SetOnMouseDownScr : public qx::Component, public qx::IWorldPointerHandler {
public:
    int mode = 0;
    qx::Ref<qx::GameObject> stuff;
    float cd = 0;
    bool flag = false;

    void Awake() override;
    void OnWorldPointerDown(const qx::WorldPointerEvent& e) override;
    void EndCooldown() { flag = false; }
};

// A pressable sprite: grey and 10 % larger while pressed, and a click relays to `ds`.
class LikeButtonScr : public qx::Component, public qx::IWorldPointerHandler {
public:
    DoSmthRef ds;
    bool changeColor = false;
    bool changeScale = false;
    qx::Vector3 oldScale;

    void Awake() override;
    void OnWorldPointerDown(const qx::WorldPointerEvent& e) override;
    void OnWorldPointerUp(const qx::WorldPointerEvent& e) override;
    void OnWorldPointerClick(const qx::WorldPointerEvent& e) override;
};
