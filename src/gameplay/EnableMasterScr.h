#pragma once
#include "platform/Component.h"

// Its button works only for the room's master client.
class EnableMasterScr : public qx::Component {
public:
    void OnEnable() override;
};
