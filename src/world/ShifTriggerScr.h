#pragma once
#include "logic/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class ShiftTileScr;

// The built-in pusher of a push block: the tile's first child. Its list is [direction code 0-7,
// push speed]. So far: configuration, sizing and which tile it pushes; the pushing comes with the
// shift pushers.
class ShifTriggerScr : public qx::Component, public IParameters {
public:
    qx::Vector2 direction{1, 0};
    float speedM = 4;
    bool active = false;
    qx::Ref<ShiftTileScr> sts;
    qx::Color disColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
    std::vector<std::string> exprs;

    void Awake() override;
    // Pushes the shift tile of its current parent (called after the loader moved it there).
    void RegSTS();
    void SetSize(float w, float h);
    // Codes 0-7 turn the direction (and the arrow, the first child); anything else changes nothing.
    void SetAngle(float code);
    // The code of the current direction; 1 when it is none of the eight.
    float GetAngle() const;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>& expressions) override { exprs = expressions; }
    void ReplaceConstantsWithExpressions() override;
    void Init() override {}
};
