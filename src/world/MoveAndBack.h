#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

class MoveAndBackTile;
class MyAnimationScr;
namespace qx {
class SpriteRenderer;
class Transform;
} // namespace qx

// The frame of a piston: an activation target whose tile runs out to the end marker, pauses, comes
// back at half speed, pauses and goes again for as long as the frame stays switched on.
class MoveAndBack : public qx::Component, public ITileActivateScr {
public:
    float speed = 5; // the tile's outward speed, units per second
    qx::Ref<MyAnimationScr> lineAnim;
    qx::Ref<qx::SpriteRenderer> startLamp;
    qx::Ref<qx::SpriteRenderer> endLamp;
    int state = 0; // mirrors the tile's stroke state
    qx::Ref<qx::Transform> startTr;
    qx::Ref<qx::Transform> endTr;
    qx::Ref<MoveAndBackTile> moveTile;
    bool isActive = false;

    void Activate(qx::GameObject* activate_object) override;
    void Dectivate(qx::GameObject*) override { isActive = false; }

    void SetState(int state_f);
    // The tile's pause at the start is over: idle, or the next stroke while still switched on.
    void RefreshState();
    // Authoring: lays the line animation between the two lamps.
    void Create();
};
