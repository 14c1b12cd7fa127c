#pragma once
#include "foundation/BehaviourSingleton.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// The button that turns a value copier's panel between its own values and its target's: its
// rotation is its state, 0 for the target's side and 180 for the copier's own.
class ParamSwitcher : public BehaviourSingleton<ParamSwitcher> {
public:
    qx::Ref<qx::Transform> btnTransform;

    void OnAwake() override;

    bool IsObjectSide() const;
    void SetObjectSide(bool objectSide);
    // The button: the other side, and the parameter panel shows it.
    void ToggleMode();
    // Shown only for a selected value copier that has a target.
    void ShowForSelection();
};
