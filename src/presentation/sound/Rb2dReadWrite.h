#pragma once
#include "platform/Component.h"

// The hero's sound relay: another player's hero plays, through the bank on its parent, the
// sound numbers its player's sound set writes into `soundId`, when it is on screen.
class Rb2dReadWrite : public qx::Component {
public:
    bool isRead = false;  // the local hero: its own sound set plays its sounds
    int soundId = -1;

    void Awake() override;
    void LateUpdate() override;
};
