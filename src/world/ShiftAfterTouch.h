#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

class MyColorSwitch;
class MySpritesState;
class ShiftTileScr;
namespace qx {
class AudioSource;
class Collider2D;
class SpriteRenderer;
} // namespace qx

// Sits on a shift tile and starts pushing it for good once anything touches one of its solid parts,
// speeding up from rest by `acseleration` a step until it pushes with speedM.
class ShiftAfterTouch : public qx::Component, public ITileActivateScr, public IRefresh {
public:
    // Handles and lists together: a teardown that frees the tile then reads three lines, not four.
    qx::Ref<qx::SpriteRenderer> arrowSprite;
    qx::Ref<MySpritesState> mss;
    qx::Ref<qx::AudioSource> aus;
    std::vector<qx::Ref<qx::Collider2D>> cdList;
    qx::Ref<ShiftTileScr> sts;
    qx::Ref<qx::GameObject> makeUp; // the decoration copied per cell; its parent holds the decorations
    std::vector<qx::Ref<MyColorSwitch>> mssList;
    qx::Vector2 direction{1, 0};
    float speedM = 4;
    float acseleration = 0.01f;
    bool active = false;
    float nowSpeed = 0;

    void Start() override;
    void FixedUpdate() override;
    // Takes its tile and sound, and gives every solid part a contact activator that may only start it.
    void Init();
    void Activate(qx::GameObject* activate_object) override;
    void Dectivate(qx::GameObject* activate_object) override;
    void Check() override {}
    void Refresh() override;
    // Authoring: one decoration per whole cell of every solid box of the tile.
    void MakeMakeUp();
    // Authoring: the arrow points along the direction.
    void OnValidate();

private:
    void SetLooks(int state);
    void StopRamp();
    // Counted rather than summed, so the push reaches speedM on the step the plain arithmetic says.
    int rampSteps = 0;
    float rampFrom = 0;
    float rampTo = 0;
};
