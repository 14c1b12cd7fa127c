#pragma once
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

class ShiftTileScr;
namespace qx {
class AudioSource;
class SpriteRenderer;
} // namespace qx

// The built-in pusher of a push block: the tile's first child. Its list is [direction code 0-7,
// push speed]. While on it pushes the tile it belongs to (or the parent tile it was moved under)
// by speedM along its direction every physics step.
class ShifTriggerScr : public qx::Component, public ParameterHolder, public ITileActivateScr {
public:
    qx::Vector2 direction{1, 0};
    qx::Ref<qx::SpriteRenderer> arrowSprite;
    float speedM = 4;
    qx::Ref<qx::GameObject> ramka; // the frame drawn around the block
    bool active = false;
    qx::Ref<ShiftTileScr> sts;
    qx::Ref<qx::AudioSource> aus;
    qx::Color disColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Activate(qx::GameObject* activate_object) override;
    void Dectivate(qx::GameObject* activate_object) override;
    // Pushes the shift tile of its current parent (called after the loader moved it there).
    void RegSTS();
    void SetSize(float w, float h);
    // Codes 0-7 turn the direction (and the arrow, the first child); anything else changes nothing.
    void SetAngle(float code);
    // Authoring: the arrow points along the direction.
    void OnValidate();
    // The code of the current direction; 1 when it is none of the eight.
    float GetAngle() const;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
};
