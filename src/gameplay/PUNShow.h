#pragma once
#include "platform/Component.h"

// Shows its object only in one game mode and for the master client or the others.
class PUNShow : public qx::Component {
public:
    int forMode = -1; // -1: any mode
    bool forMaster = true;
    void OnEnable() override;
};
