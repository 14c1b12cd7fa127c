#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class SetObjScr;
namespace qx {
class SpriteRenderer;
} // namespace qx

// A button placed in the level: a press that begins on it fires one list and darkens it; the end of
// that press, wherever the pointer is then, fires the other and gives its colour back.
class ButtonTrigger : public qx::Component, public ParameterHolder {
public:
    qx::Color originalColor = qx::Color::white();
    qx::Color pressButton{0xAA / 255.f, 0xAA / 255.f, 0xAA / 255.f, 1};
    std::vector<qx::Ref<ISetter>> onPress;
    std::vector<qx::Ref<ISetter>> onRelease;
    std::vector<std::string> paramOnPress;
    std::vector<std::string> paramOnRelease;
    // expression slots: 0 pressButton
    qx::Ref<SetObjScr> sos;
    qx::Ref<qx::SpriteRenderer> sr;

    void Awake() override;
    void Update() override;

    void Press();
    void Release();
    bool Pressed() const { return finger >= 0; }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

private:
    bool Under(qx::Vector2 screen) const;

    int finger = -1; // the press being held
};
