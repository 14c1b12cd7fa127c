#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// The editor's parameter panel: of its child panels it shows the one that serves the selected
// object's type, and hides the others.
class DownParamsScr : public qx::Component {
public:
    static inline qx::Ref<DownParamsScr> instance;

    void Awake() override;
    void OnDestroy() override;
    void Refresh();
};
