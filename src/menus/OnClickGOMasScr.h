#pragma once
#include <vector>

#include "menus/ISetBool.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// A tab-like button: clicked on it shows its `enable` objects and hides its `disable` ones, clicked
// off the other way round; its `change` objects flip either way. Unless told otherwise it binds a
// click "on" to the button on its object; with keyCode 1 the Escape key clicks it too.
class OnClickGOMasScr : public qx::Component, public ISetBool {
public:
    enum MyKeyCodes { nothing = 0, escape = 1 };

    std::vector<qx::Ref<qx::GameObject>> change, enable, disable;
    bool AddOnAwake = true;
    int keyCode = nothing;

    void Awake() override;
    void Update() override;
    void click(bool value);
    void SetBool(bool value) override { click(value); }
};
