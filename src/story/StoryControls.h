#pragma once
#include "platform/Component.h"

// Holds the hero still while a chapter's panel wants the player's attention (and the keyboard:
// a typed space must not jump), and lets go again.
class StoryControls : public qx::Component {
public:
    void Lock() { Block(true); }
    void Unlock() { Block(false); }
    // Blocking also stops the hero where it stands.
    static void Block(bool on);
};
