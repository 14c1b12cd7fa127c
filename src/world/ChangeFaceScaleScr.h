#pragma once
#include "platform/Component.h"

// A face drawn on a resizable block: it grows with the block's smaller side and stays square.
class ChangeFaceScaleScr : public qx::Component {
public:
    void Awake() override;
};
