#include "editor/LogicLooks.h"

#include "editor/ConParam.h"
#include "editor/ConstructorObjScr.h"
#include "foundation/MyFunc.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

QX_COMPONENT(AbilityControllerState) {
    r.field("adderColor", &AbilityControllerState::adderColor)
        .field("removerColor", &AbilityControllerState::removerColor)
        .field("normalSetter", &AbilityControllerState::normalSetter)
        .field("hidedSetter", &AbilityControllerState::hidedSetter)
        .field("normalSetterSR", &AbilityControllerState::normalSetterSR)
        .field("hidedSetterSR", &AbilityControllerState::hidedSetterSR)
        .field("btnList", &AbilityControllerState::btnList);
}

QX_COMPONENT(ButtonConfig) {
    r.field("text", &ButtonConfig::text);
}

QX_COMPONENT(ColorChange) {
    r.field("tmps", &ColorChange::tmps).field("paramId", &ColorChange::paramId);
}

QX_COMPONENT(SuperTileLook) {
    r.field("tileLight", &SuperTileLook::tileLight);
}

QX_COMPONENT(VariableColorChanger) {
    r.field("paramId", &VariableColorChanger::paramId)
        .field("onColor", &VariableColorChanger::onColor)
        .field("offColor", &VariableColorChanger::offColor)
        .field("onText", &VariableColorChanger::onText)
        .field("offText", &VariableColorChanger::offText)
        .field("tmp", &VariableColorChanger::tmp);
}

QX_COMPONENT(RecolorConfig) {}

namespace {

std::string ValueOf(const ConParam* model, int index, const char* missing = "") {
    if (!model || index < 0 || static_cast<size_t>(index) >= model->param.size()) return missing;
    return model->param[static_cast<size_t>(index)];
}

} // namespace

void AbilityControllerState::Awake() {
    cos = gameObject()->GetComponent<ConstructorObjScr>();
}

void AbilityControllerState::Refresh() {
    const ConParam* model = cos && cos->parameters ? cos->parameters.get() : gameObject()->GetComponent<ConParam>();
    if (!model || !cos) return;
    const int ability = MyFunc::ToInt(ValueOf(model, 0, "0"));
    const auto button = [&](int i) -> qx::GameObject* {
        return i >= 0 && static_cast<size_t>(i) < btnList.size() ? btnList[static_cast<size_t>(i)].get() : nullptr;
    };
    // A number with no picture hides the old one and shows none.
    if (ability != lastBtnIndx) {
        if (qx::GameObject* old = button(lastBtnIndx)) old->SetActive(false);
        if (qx::GameObject* now = button(ability)) now->SetActive(true);
        lastBtnIndx = ability;
    }
    const qx::Color c = MyFunc::ToBool(ValueOf(model, 1, "0")) ? removerColor : adderColor;
    for (qx::SpriteRenderer* r : {normalSetterSR.get(), hidedSetterSR.get()})
        if (r) r->color = c;
    cos->SetColor(c);
    const bool hidden = MyFunc::ToBool(ValueOf(model, 2, "0"));
    if (hidedSetter) hidedSetter->SetActive(hidden);
    if (normalSetter) normalSetter->SetActive(!hidden);
}

void ButtonConfig::Awake() {
    cpar = gameObject()->GetComponent<ConParam>();
}

void ButtonConfig::Refresh() {
    // The label follows the value as edited, so an object placed since the map was opened shows it too.
    if (text) text->text = ValueOf(cpar.get(), 0);
}

void ColorChange::Awake() {
    par = gameObject()->GetComponent<ConParam>();
}

void ColorChange::Refresh() {
    if (tmps.empty() || !par) return;
    const qx::Color c = MyFunc::ToColor(ValueOf(par.get(), paramId));
    for (const auto& t : tmps)
        if (t) t->color = c;
}

void SuperTileLook::Awake() {
    par = gameObject()->GetComponent<ConParam>();
}

void SuperTileLook::Refresh() {
    if (tileLight) tileLight->SetActive(MyFunc::ToBool(ValueOf(par.get(), 0, "0")));
}

void VariableColorChanger::Awake() {
    par = gameObject()->GetComponent<ConParam>();
    sr = gameObject()->GetComponent<qx::SpriteRenderer>();
}

void VariableColorChanger::Refresh() {
    const bool on = MyFunc::ToBool(ValueOf(par.get(), paramId, "0"));
    if (sr) sr->color = on ? onColor : offColor;
    if (tmp) tmp->text = on ? onText : offText;
}
