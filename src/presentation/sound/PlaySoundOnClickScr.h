#pragma once
#include "platform/Component.h"

// Plays bank sound `sound_id` on the last-created bank when its object's button is clicked.
class PlaySoundOnClickScr : public qx::Component {
public:
    int sound_id = 0;

    void Awake() override;
    void OnDestroy() override;
    void Click();

private:
    int listener = 0;
};
