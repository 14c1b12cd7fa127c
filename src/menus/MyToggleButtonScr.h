#pragma once
#include <vector>

#include "foundation/MyEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// A two-colour switch: its objects' sprites and labels take enableColor while it is on and
// disableColor while it is off.
class MyToggleButtonScr : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> gos;
    bool isOn = false;
    MyBoolEvent onClick;
    qx::Color enableColor = qx::Color::white();
    qx::Color disableColor{0.5f, 0.5f, 0.5f, 1.f};

    void OnEnable() override { CheckSprites(); }
    void CheckSprites();
    void Set(bool value);
    // Flips and tells onClick; Switch flips quietly.
    void Click();
    void Switch();
};
