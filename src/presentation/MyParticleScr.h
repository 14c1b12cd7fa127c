#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// Makes `Count` copies of a particle object under itself at creation.
class MyParticleScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> psGo;
    int Count = 0;

    static constexpr int MAX_COPIES = 256;

    void Awake() override;
};
