#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class MySpriteCurtainScr;
namespace qx {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
} // namespace qx

// Destroys every body thrown in (and the hero who jumps in), with a sound, a refilling display and a puff.
class RecycleMachine : public qx::Component {
public:
    qx::Ref<qx::SpriteRenderer> loadSprite;
    qx::Ref<MySpriteCurtainScr> mscs;
    qx::Ref<qx::AudioSource> aus;
    qx::Ref<qx::ParticleSystem> ps;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void Act();
};
