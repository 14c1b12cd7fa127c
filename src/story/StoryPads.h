#pragma once
#include "platform/Component.h"

// Pads of the story levels that the local hero steps on.

// An invisible stop: the hero who walks into it is put back at its first child.
class InvisStop : public qx::Component {
public:
    void OnTriggerEnter2D(qx::Collider2D* other) override;
};

// A broken robot that hands the hero its power: the in-game dash button takes the power's tint.
class BrokenRobotScr : public qx::Component {
public:
    int power = 1;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
};

// A control panel: tells the in-game interface when the hero steps on and off it.
class ControlPanel : public qx::Component {
public:
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
};

// Scene markers that carry no behaviour of their own.
class MyRandomSprite : public qx::Component {};
class Story13BossAnim : public qx::Component {};
class StoryHeroComeScr : public qx::Component {};
