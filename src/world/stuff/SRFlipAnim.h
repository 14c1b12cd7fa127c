#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
}

// Turns a sprite through its four mirror states, one every `timer` seconds.
class SRFlipAnim : public qx::Component {
public:
    float timer = 0.5f;
    int count = 0;
    qx::Ref<qx::SpriteRenderer> sr;

    void Awake() override;
    void Flip();
};
