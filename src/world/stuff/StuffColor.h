#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class SpriteRenderer;
} // namespace qx

// A paint area: the hero walking through gets its body (0) or trousers (1) in `clr`, any other sprite
// all of it.
class StuffColor : public qx::Component {
public:
    qx::Color clr = qx::Color::white();
    qx::Ref<qx::SpriteRenderer> colorSR;
    qx::Ref<qx::AudioSource> aus;
    int whatColor = 0;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void PlaySound();
};
