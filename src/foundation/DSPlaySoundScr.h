#pragma once
#include "foundation/DoSmthOnScr.h"
#include "platform/Component.h"
#include "platform/audio/AudioSource.h"
#include "platform/Ref.h"

// A relay that plays its object's audio source when sound effects are on.
class DSPlaySoundScr : public qx::Component, public DoSmthOnScr {
public:
    void Awake() override;
    void doThis(int id) override;
    void undoThis(int id) override;

private:
    qx::Ref<qx::AudioSource> source;
};
