#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// The play options of a level. A scene sets its own start values; a map header of version above 0
// overwrites them through the level controller.
class GameParameter : public qx::Component {
public:
    static inline qx::Ref<GameParameter> instance;

    bool CPShowDeathCount = false; // checkpoint labels show the local death count instead of the lives
    bool OneWaySave = true;        // checkpoints only move the player forward
    bool SetGrave = true;          // dead heroes leave graves

    void Awake() override { instance = this; }
};
