#pragma once
#include <string>
#include <vector>

#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

class ShiftTileScr;
namespace qx {
class SpriteRenderer;
}

// A logic object that, while on, pushes other placed objects along its direction by speedM every
// physics step. Its list is [direction code 0-7, push speed, ids of the objects to push]; each
// target is pushed through the shift tile it has or is given. Without targets it never turns on.
class ShiftController : public qx::Component, public ParameterHolder, public ITileActivateScr {
public:
    std::vector<qx::Ref<ShiftTileScr>> shiftObj;
    qx::Vector2 direction{1, 0};
    qx::Ref<qx::SpriteRenderer> arrowSprite;
    float speedM = 4;
    bool active = false;
    qx::Color disColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
    std::vector<std::string> param; // after SetParameters: the target ids

    void FixedUpdate() override;
    void Activate(qx::GameObject* activate_object) override;
    void Dectivate(qx::GameObject* activate_object) override;
    void SetColor(bool on);
    // Codes 0-7 turn the direction (and the arrow, the first child); anything else changes nothing.
    void SetAngle(float code);
    // Authoring: the arrow points along the direction.
    void OnValidate();
    float GetAngle() const;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    // Once every object of the map exists: resolves the target ids to shift tiles.
    void Init() override;

private:
};
