#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <vector>

namespace qx {
class Graphic;
}

// The panel of the parent and child tools: the button of the tool mode that is on shows its active
// colour, the others their normal one.
class DownDependScr : public qx::Component {
public:
    static constexpr const char* NORMAL_ADD = "65AACF";
    static constexpr const char* NORMAL_REMOVE = "FFD0D0";
    static constexpr qx::Color ACTIVE_ADD{0, 1, 0, 1};
    static constexpr qx::Color ACTIVE_REMOVE{1, 0, 0, 1};

    std::vector<qx::Ref<qx::Graphic>> images; // 0 add parent, 1 add child, 2 remove child

    void OnEnable() override;

    void clkAddParent();
    void clkAddChild();
    void clkRemoveChild();
    void clkRemoveParent();
    void clkRemoveAllChild();

private:
    static qx::Color Normal(size_t i);
    static qx::Color Active(size_t i);
    // Image `toggled` switches between its colours, the others take their normal one.
    void Toggle(size_t toggled);
};
