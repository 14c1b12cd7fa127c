#pragma once
#include "platform/Component.h"

// Marks an object spawned during play: the next respawn removes it.
class DestroyOnRefresh : public qx::Component {
public:
    void Awake() override;
};
