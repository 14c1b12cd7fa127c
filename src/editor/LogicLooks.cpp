/*
 * Turns the stored string values of an editor object into what is seen on it: colours, words,
 * active children and angles. Awake looks up the components on the same object once, and Refresh
 * reads the current values through ValueOf and applies them, so Awake has to run first.
 * AbilityControllerState also remembers the picture it showed last; the other looks work
 * everything out again on each refresh.
 */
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

QX_COMPONENT(ParamLook_GO) {
    r.field("param_id", &ParamLook_GO::param_id)
        .field("listGo", &ParamLook_GO::listGo)
        .field("listAngle", &ParamLook_GO::listAngle);
}

QX_COMPONENT(SColLook) {
    r.field("tmp1", &SColLook::tmp1).field("tmp2", &SColLook::tmp2);
}

QX_COMPONENT(ObjectActiveSet) {
    r.field("startEnabled", &ObjectActiveSet::startEnabled);
}

namespace {

// A null model, a negative index or an index past the values gives `missing`, so callers need no
// checks of their own. With two values, index 2 gives `missing`. The result is a copy, so it stays
// valid if the model's values change later.
std::string ValueOf(const ConParam* model, int index, const char* missing = "") {
    if (!model || index < 0 || static_cast<size_t>(index) >= model->param.size()) return missing;
    return model->param[static_cast<size_t>(index)];
}

} // namespace

void AbilityControllerState::Awake() {
    cos = gameObject()->GetComponent<ConstructorObjScr>();
}

void AbilityControllerState::Refresh() {
    // The parameters linked to the placed object come first; a ConParam on this object serves
    // while that link is empty. Without a placed object nothing is drawn, because the colour is
    // also set through it.
    const ConParam* model = cos && cos->parameters ? cos->parameters.get() : gameObject()->GetComponent<ConParam>();
    if (!model || !cos) return;
    const int ability = MyFunc::ToInt(ValueOf(model, 0, "0"));
    const auto button = [&](int i) -> qx::GameObject* {
        return i >= 0 && static_cast<size_t>(i) < btnList.size() ? btnList[static_cast<size_t>(i)].get() : nullptr;
    };
    // A number with no picture hides the old one and shows none.
    if (ability != lastBtnIndx) {
        // The old picture goes off before the new one comes on, so one at most is switched on
        // here. lastBtnIndx starts at 0, so a first refresh with ability 0 changes nothing and
        // relies on picture 0 already being active. Going from 0 to 3 hides entry 0 and shows
        // entry 3.
        if (qx::GameObject* old = button(lastBtnIndx)) old->SetActive(false);
        if (qx::GameObject* now = button(ability)) now->SetActive(true);
        // Remembered even when the number has no picture: after 9 in a list of five, a change to 2
        // finds nothing to hide and just shows entry 2.
        lastBtnIndx = ability;
    }
    // Value 1 picks the remover's colour when on and the adder's when off or absent. Both setters'
    // renderers get it, whichever of them is shown below.
    const qx::Color c = MyFunc::ToBool(ValueOf(model, 1, "0")) ? removerColor : adderColor;
    for (qx::SpriteRenderer* r : {normalSetterSR.get(), hidedSetterSR.get()})
        if (r) r->color = c;
    cos->SetColor(c);
    // Value 2 swaps the two setters, so exactly one of them is active when both are set.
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
    // Without a model the texts keep their colour, unlike the looks that fall back to "0" for a
    // missing value.
    if (tmps.empty() || !par) return;
    const qx::Color c = MyFunc::ToColor(ValueOf(par.get(), paramId));
    for (const auto& t : tmps)
        if (t) t->color = c;
}

void SuperTileLook::Awake() {
    par = gameObject()->GetComponent<ConParam>();
}

void SuperTileLook::Refresh() {
    // A missing model or value reads as "0", the same as a stored "0".
    if (tileLight) tileLight->SetActive(MyFunc::ToBool(ValueOf(par.get(), 0, "0")));
}

void VariableColorChanger::Awake() {
    par = gameObject()->GetComponent<ConParam>();
    sr = gameObject()->GetComponent<qx::SpriteRenderer>();
}

void VariableColorChanger::Refresh() {
    // One flag drives both the colour and the word, so they cannot disagree. Either the renderer
    // or the text may be absent.
    const bool on = MyFunc::ToBool(ValueOf(par.get(), paramId, "0"));
    if (sr) sr->color = on ? onColor : offColor;
    if (tmp) tmp->text = on ? onText : offText;
}

void ParamLook_GO::Awake() {
    par = gameObject()->GetComponent<ConParam>();
}

// Value 2 with three children shows child 2, hides children 0 and 1, and turns child 2 about z by
// listAngle[2]. A negative value, or one past the children, matches no index and leaves them all
// hidden.
void ParamLook_GO::Refresh() {
    const int v = MyFunc::ToInt(ValueOf(par.get(), param_id, "0"));
    if (param_id < 0) return;
    const auto id = static_cast<size_t>(param_id);
    if (id < listGo.size())
        for (size_t i = 0; i < listGo.size(); ++i)
            if (listGo[i]) listGo[i]->SetActive(static_cast<int>(i) == v);
    // A value past either list turns nothing.
    if (id < listAngle.size() && v >= 0 && static_cast<size_t>(v) < listGo.size() &&
        static_cast<size_t>(v) < listAngle.size() && listGo[static_cast<size_t>(v)])
        listGo[static_cast<size_t>(v)]->transform()->SetLocalEulerAngles({0, 0, listAngle[static_cast<size_t>(v)]});
}

void SColLook::Awake() {
    par = gameObject()->GetComponent<ConParam>();
}

void SColLook::Refresh() {
    // At least two values must be there before value 0 is read; with fewer the texts keep their
    // colour.
    if (!par || par->param.size() <= 1) return;
    const qx::Color c = MyFunc::setColor(par->param[0]);
    for (qx::TextMesh* t : {tmp1.get(), tmp2.get()})
        if (t) t->color = c;
}
