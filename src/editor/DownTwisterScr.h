#pragma once
#include "editor/DownParamsParent.h"
#include "platform/Ref.h"

namespace qx {
class Text;
class Toggle;
} // namespace qx

// The panel of an object with one on/off value: a switch, captioned with the value's name, that
// writes "1" or "0" as value 0 of the selection.
class DownTwisterScr : public DownParamsParent {
public:
    qx::Ref<qx::Toggle> toggle;
    qx::Ref<qx::Text> caption;

    void OnEnable() override;
    void ReadParams() override;
    void ChangeParam(int id, const std::string& value) override;
    // Bound to the switch.
    void clkToggle(bool new_f);
};
