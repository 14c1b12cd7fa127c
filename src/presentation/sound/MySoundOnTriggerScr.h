#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// Plays its player when something tagged `tag` enters its trigger area (only the first time
// with `once`).
class MySoundOnTriggerScr : public qx::Component {
public:
    qx::Ref<qx::AudioSource> aus;
    std::string tag;
    bool once = false;
    bool disable = false;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
};
