#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/SensorButtonControl.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class ButtonDrag;
namespace qx {
class GameObject;
}

// The touch-button layout editor: ten buttons the player drags and resizes, then saves or resets.
class SensorCtrlEdit : public qx::Component {
public:
    static inline qx::Ref<SensorCtrlEdit> instance;

    float coef = 10;                      // size step, canvas units
    static constexpr float MIN_SIZE = 80; // a side below this is no longer resized
    qx::Ref<qx::GameObject> panel;
    std::vector<qx::Ref<ButtonDrag>> butons; // in layout order
    std::string defConfig;                   // the default layout; the packed one when unset
    qx::Ref<ButtonDrag> currB;

    void OnEnable() override;
    void ReadConfig();
    void SaveConfig();
    void ResetConfig();
    // Two characters, width then height: '1' grows that side by coef, '0' leaves it, others shrink it.
    void AddSize(const std::string& a);

private:
    void Show(const std::vector<SensorButtonControl>& layout);
    bool readOnce = false;
};
