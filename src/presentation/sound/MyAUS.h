#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// A player that world objects trigger by name: heard when it is global or on screen.
class MyAUS : public qx::Component {
public:
    qx::Ref<qx::AudioSource> aus;
    bool isGlobal = false;

    void Play();
};
