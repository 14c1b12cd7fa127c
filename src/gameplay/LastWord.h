#pragma once
#include "platform/Component.h"

// Shows the loaded map's closing text on its label whenever its object becomes active.
class LastWord : public qx::Component {
public:
    void OnEnable() override;
};
