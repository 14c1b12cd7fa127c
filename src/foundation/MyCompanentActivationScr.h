#pragma once
#include <vector>

#include "foundation/ComponentLink.h"
#include "platform/Component.h"

// Enables every listed behaviour time seconds after creation.
class MyCompanentActivationScr : public qx::Component {
public:
    std::vector<ComponentLink> mas;
    float time = 0;

    void Awake() override;
    void Activate();
};
