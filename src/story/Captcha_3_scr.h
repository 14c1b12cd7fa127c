#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class HistorianBot;
namespace qx {
class GameObject;
}

// The "I am not a robot" box of chapter 12: ticked, it waits a moment and lets the guide robot go on
// past the line it was held at.
class Captcha_3_scr : public qx::Component {
public:
    qx::Ref<HistorianBot> hist;
    qx::Ref<qx::GameObject> go1, go2;  // the box before and after the tick
    float answerDelay = 1.9f;
    bool ticked = false;  // a box is ticked once: a second tick would skip one of the guide's lines

    void Click();
    void func();
};
