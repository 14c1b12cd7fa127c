#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// The menu's short message box: it shows a text and removes itself when its time is up. A box made
// with a timer of 0 stays until it is given a text.
class MyErrorMsgScr : public qx::Component {
public:
    float timer = 0;
    qx::Ref<qx::Text> txt;

    void Awake() override;
    void setText(const std::string& text, float timer_f);
    void dest();
};

// A panel that hides itself showTime seconds after it is shown (never with 0).
class MyMessageScr : public qx::Component {
public:
    float showTime = 3;
    qx::Ref<qx::Text> tmp;

    void Show();
    void close();
};
