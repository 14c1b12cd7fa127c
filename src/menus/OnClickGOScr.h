#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// A button that flips one object, then shows one and hides another; empty slots are skipped.
class OnClickGOScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> enable, disable, change;

    void Awake() override;
    void click();
};

// A close button: its click hides the button's parent (the box it sits in).
class OnClickCloseGOScr : public qx::Component {
public:
    void Awake() override;
    void click();
};
