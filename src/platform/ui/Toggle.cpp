/*
 * Keeps an on/off state, shows it through a graphic and enforces exclusivity within a group. Taps
 * and both setters go through Toggle::Set, which may refuse a switch-off, then updates this
 * toggle, its group mates and the listeners in that order. A group stores no member list: it
 * searches the engine's live toggles for those that point to it.
 */
#include "platform/ui/Toggle.h"

#include "platform/Engine.h"
#include "platform/Registry.h"

namespace qx {

QX_COMPONENT(ToggleGroup) { r.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

QX_COMPONENT(Toggle) {
    r.base<Selectable>()
        .field("isOn", &Toggle::isOn)
        .field("graphic", &Toggle::graphic)
        .field("group", &Toggle::group)
        .field("onValueChanged", &Toggle::onValueChanged)
        .method("SetIsOn", &Toggle::SetIsOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    if (Engine* e = Engine::Current())
        for (Toggle* t : e->FindObjectsOfType<Toggle>())
            if (t->group.get() == this && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->isOn) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Without this, Set would refuse to switch off the last toggle that is on. The old setting
    // returns after the loop, so listeners called meanwhile see the group as allowing it.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = group.get();
    if (value == isOn) return;
    // The last one on in a group that must keep one stays on.
    if (!value && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool other = false;
        for (Toggle* t : g->Toggles()) other |= t != this && t->isOn;
        if (!other) return;
    }
    // The new state is stored before the others are switched off, so their listeners already see
    // this toggle on.
    isOn = value;
    ShowGraphic();
    if (value && g)
        for (Toggle* t : g->Toggles())
            if (t != this && t->isOn) {
                // Written directly because Set could apply the rule about keeping one on.
                // Listeners hear the switch-offs first and this toggle's own change last.
                t->isOn = false;
                t->ShowGraphic();
                if (notify) t->onValueChanged.Invoke(false);
            }
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // Catches direct writes to isOn, which bypass Set.
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->SetEnabled(isOn);
}

} // namespace qx
