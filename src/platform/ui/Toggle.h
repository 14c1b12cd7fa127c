#pragma once
#include <vector>

#include "platform/ui/Selectable.h"

namespace qx {

class Toggle;

// Toggles that share a group are exclusive: switching one on switches the others off. Unless
// allowSwitchOff is set, tapping the one that is on leaves it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
};

// An on/off switch: a tap flips isOn, the graphic (a checkmark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    SceneEvent<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void LateUpdate() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
};

} // namespace qx
