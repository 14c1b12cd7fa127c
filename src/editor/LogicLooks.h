#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class ConParam;
class ConstructorObjScr;
namespace qx {
class SpriteRenderer;
class TextMesh;
} // namespace qx

// The editor looks of logic blocks: each shows some of its object's values on the object when told
// to refresh. Nobody calls Check in the editor.

// Which ability the block grants or takes, and whether it hides the ability's button.
class AbilityControllerState : public qx::Component, public IRefresh {
public:
    qx::Color adderColor{0.4f, 0.85f, 0.45f, 1}, removerColor{0.92f, 0.34f, 0.34f, 1};
    qx::Ref<qx::GameObject> normalSetter, hidedSetter;
    qx::Ref<qx::SpriteRenderer> normalSetterSR, hidedSetterSR;
    std::vector<qx::Ref<qx::GameObject>> btnList;
    qx::Ref<ConstructorObjScr> cos;
    int lastBtnIndx = 0;

    void Awake() override;
    void Check() override {}
    void Refresh() override;
};

// A button's label: its press colour value.
class ButtonConfig : public qx::Component, public IRefresh {
public:
    qx::Ref<qx::TextMesh> text;
    qx::Ref<ConParam> cpar;

    void Awake() override;
    void Check() override {}
    void Refresh() override;
};

// Texts that take the colour of one of the object's values.
class ColorChange : public qx::Component, public IRefresh {
public:
    std::vector<qx::Ref<qx::TextMesh>> tmps;
    int paramId = 0;
    qx::Ref<ConParam> par;

    void Awake() override;
    void Check() override {}
    void Refresh() override;
};

// A control tile's light shows while value 0 is on.
class SuperTileLook : public qx::Component, public IRefresh {
public:
    qx::Ref<qx::GameObject> tileLight;
    qx::Ref<ConParam> par;

    void Awake() override;
    void Check() override {}
    void Refresh() override;
};

// An on/off value shown as the object's colour and a word.
class VariableColorChanger : public qx::Component, public IRefresh {
public:
    int paramId = 0;
    qx::Color onColor = qx::Color::white(), offColor = qx::Color::black();
    std::string onText = "On", offText = "Off";
    qx::Ref<qx::TextMesh> tmp;
    qx::Ref<ConParam> par;
    qx::Ref<qx::SpriteRenderer> sr;

    void Awake() override;
    void Check() override {}
    void Refresh() override;
};

// Shows the child that value paramId picks, and turns that child by its angle.
class ParamLook_GO : public qx::Component, public IRefresh {
public:
    int param_id = 0;
    std::vector<qx::Ref<qx::GameObject>> listGo;
    std::vector<float> listAngle;
    qx::Ref<ConParam> par;

    void Awake() override;
    void Check() override {}
    void Refresh() override;
};

// The colour setter's two texts take the colour it sets.
class SColLook : public qx::Component, public IRefresh {
public:
    qx::Ref<qx::TextMesh> tmp1, tmp2;
    qx::Ref<ConParam> par;

    void Awake() override;
    void Check() override {}
    void Refresh() override;
};

// Marks an object that starts switched on or off; it has nothing to draw.
class ObjectActiveSet : public qx::Component, public IRefresh {
public:
    bool startEnabled = true;

    void Check() override {}
    void Refresh() override {}
};

// The recolour block shows nothing of its values.
class RecolorConfig : public qx::Component, public IRefresh {
public:
    void Check() override {}
    void Refresh() override {}
};
