#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <vector>

// A tab-like button: when clicked on it shows its `enable` objects and hides its `disable` ones, and
// the other way round when clicked off; its `change` objects show while it is on.
class OnClickGOMasScr : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> change, enable, disable;
    bool isOn = false;

    void click(bool val);
};
