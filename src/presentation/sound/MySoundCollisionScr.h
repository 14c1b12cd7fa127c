#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// A knock: contacts with objects on the layers of `layermask` play its player, louder the harder
// they hit (full volume from a relative speed of `speed`).
class MySoundCollisionScr : public qx::Component {
public:
    float speed = 1;
    int layermask = -1;
    qx::Ref<qx::AudioSource> aus;

    void Awake() override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;
};
