#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// Marks a scene as a fight; scene scripts find it through `instance`.
class FightScr : public qx::Component {
public:
    static inline qx::Ref<FightScr> instance;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
};

// The first fight's marker.
class Fight1Scr : public FightScr {};
