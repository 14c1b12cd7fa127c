#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class GameObject;
class InputField;
} // namespace qx

namespace StoryOnly {

// Chapter 19's gate: the panel shows it and, once the way is free, the gate's parts swap.
class Story19ScrEnterToMama : public qx::Component {
public:
    qx::Ref<qx::GameObject> mamaCapcha;
    std::vector<qx::Ref<qx::GameObject>> toDisable, toEnable;

    void ShowMamaCapcha();
    void OpenGate();
};

// The typed captcha before the gate: the typed text must equal the answer of the current language,
// letter case aside. It guards nothing but the chapter's way on.
class Story19Capcha : public qx::Component {
public:
    static constexpr std::string_view ANSWER_KEY = "story_19_capcha_answer";

    qx::Ref<qx::AudioSource> ausYes, ausNo, ausClick;
    qx::Ref<qx::GameObject> circ;
    qx::Ref<qx::GameObject> goY, goN;
    qx::Ref<qx::GameObject> f1, f2;
    qx::Ref<qx::GameObject> endB;
    bool busy = false;
    qx::Ref<Story19ScrEnterToMama> story19ScrEnterToMama;
    qx::Ref<qx::InputField> inputField;
    std::string answer, iftext;

    void CheckCaptcha();
    void CheckThis();
    void DisN();
    void RightAnwer();
    void WrongAnswer();
    void DisY() {}
    void AnswerIs(int n);

    // Lower case of Latin (with Latin-1 letters) and Cyrillic text; everything else as it is.
    static std::string Lower(std::string_view text);
};

} // namespace StoryOnly
