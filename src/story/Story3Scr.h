#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// Chapter 3's speak button: it appears at the robot's second line with an animation that draws the
// eye to it, and the chapter's hook is switched on from a scene event.
class Story3Scr : public qx::Component {
public:
    qx::Ref<qx::GameObject> speakBtn, anim;
    bool flag = false; // the attention animation was shown once

    void ShowSpeakButton(int line);
    void SpeakBtnAnim(int line);
    void Load1();
};

// Marks a chapter's own game objects; does nothing by itself.
class StoryGameScr : public qx::Component {};
