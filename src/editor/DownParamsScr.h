#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class ConstructorObjScr;

// The editor's parameter panel: of its child panels it shows the one that serves the selected
// object's type, and hides the others.
class DownParamsScr : public qx::Component {
public:
    static inline qx::Ref<DownParamsScr> instance;

    void Awake() override;
    void OnDestroy() override;
    void Refresh();

    // A value copier with a target is shown in its target's panel while the side switch says so.
    static bool IsObjectSide();
    // The selected value copier's target, when it has one.
    static ConstructorObjScr* CopierTarget();
};
