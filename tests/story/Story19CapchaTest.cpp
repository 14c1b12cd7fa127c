/*
 * Drives the captcha check by hand: text goes into an input field, CheckCaptcha starts a check
 * that takes some frames, and the marks it switches on or off are read back. The fixture wires one
 * panel with its objects in their starting states. Submit runs a whole round, while the test of
 * overlapping presses calls CheckCaptcha itself to look at the time before the result. The last
 * test feeds answers straight to AnswerIs and watches the gate that the panel refers to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Time.h"
#include "platform/ui/InputField.h"
#include "story/Story19Capcha.h"

using namespace qx;
using StoryOnly::Story19Capcha;
using StoryOnly::Story19ScrEnterToMama;

namespace {

// The chapter-19 captcha panel over the shipped localisation tables.
struct TypedCaptcha : ::testing::Test {
    TypedCaptcha() {
        Time::Reset();
        Localization::Reset();
        GameObject* panel = engine.CreateGameObject("capcha");
        cap = panel->AddComponent<Story19Capcha>();
        field = engine.CreateGameObject("input")->AddComponent<InputField>();
        cap->inputField = field;
        cap->circ = Obj("circ", false);
        cap->goY = Obj("yes", false);
        cap->goN = Obj("no", false);
        cap->f1 = Obj("closed", true);
        cap->f2 = Obj("open", false);
        cap->endB = Obj("end", false);
    }
    ~TypedCaptcha() override {
        Localization::Reset();
        Time::Reset();
    }

    Engine engine;
    Story19Capcha* cap = nullptr;
    InputField* field = nullptr;

    GameObject* Obj(const char* name, bool on) {
        GameObject* g = engine.CreateGameObject(name);
        g->SetActive(on);
        return g;
    }
    // The quotient is cut to a whole number, so two frames are added to make sure the time has
    // passed: with a step of 1/60 s, half a second gives about 30 + 2 frames.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s / Time::fixedDeltaTime) + 2); }
    // Types, submits and waits for the check.
    bool Submit(const std::string& typed) {
        field->text = typed;
        cap->CheckCaptcha();
        Seconds(0.5f);
        return cap->endB->activeSelf();
    }
};

} // namespace

TEST_F(TypedCaptcha, TheAnswerOfTheCurrentLanguageInAnyCaseIsTheOnlyOneAccepted) {
    struct Case {
        const char* lang;
        const char* typed;
        bool accepted;
    };
    // Spaces count, case does not. The last row looks right but has a Latin e in a Russian word,
    // so it must be refused.
    const Case cases[] = {
        {"en", "not a robot", true},  {"en", "NOT A ROBOT", true},    {"en", "Not A RoBoT", true},
        {"en", "not a robot ", false}, {"en", " not a robot", false}, {"en", "not  a robot", false},
        {"en", "notarobot", false},    {"en", "", false},             {"en", "не робот", false},
        {"ru", "не робот", true},      {"ru", "НЕ РОБОТ", true},      {"ru", "Не Робот", true},
        {"ru", "не робот ", false},    {"ru", "not a robot", false},  {"ru", "нe робот", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " \"" + c.typed + "\"");
        ASSERT_TRUE(Localization::SetLanguage(c.lang));
        // An accepted answer leaves busy set and its marks on; without this reset the next case
        // would be ignored and would still read as accepted.
        cap->busy = false;
        cap->endB->SetActive(false);
        cap->goY->SetActive(false);
        cap->f2->SetActive(false);
        EXPECT_EQ(Submit(c.typed), c.accepted);
        EXPECT_EQ(cap->goY->activeSelf(), c.accepted);
        EXPECT_EQ(cap->f2->activeSelf(), c.accepted);
        EXPECT_FALSE(cap->circ->activeSelf());
        EXPECT_EQ(cap->busy, c.accepted) << "a refusal lets the player try again at once";
    }
}

TEST_F(TypedCaptcha, LowerCaseCoversLatinAndCyrillicLetters) {
    // The multiplication sign lies among the Latin capitals but has no lower case, so shifting the
    // whole range would spoil it. Ё and Ѓ stand 80 code points from their small letters, Ж and Я
    // 32.
    EXPECT_EQ(Story19Capcha::Lower("ÀÉÖ× QUORVEX ЁЖЯ Ѓ"), "àéö× quorvex ёжя ѓ");
    // The literal is split because A and B are hex digits and would otherwise be read as part of
    // the escape before them.
    EXPECT_EQ(Story19Capcha::Lower("\xff" "AB"), "\xff" "ab");  // a malformed byte stays as typed
}

TEST_F(TypedCaptcha, OneCheckAtATimeAndNothingAfterARightAnswer) {
    ASSERT_TRUE(Localization::SetLanguage("en"));
    field->text = "a robot";
    cap->CheckCaptcha();
    EXPECT_TRUE(cap->circ->activeSelf());
    field->text = "not a robot";
    cap->CheckCaptcha();  // still waiting: this press does not start a check of its own
    Seconds(0.5f);
    EXPECT_TRUE(cap->goN->activeSelf()) << "the first text was checked";
    EXPECT_FALSE(cap->endB->activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(cap->goN->activeSelf()) << "the wrong mark goes away by itself";

    EXPECT_TRUE(Submit("not a robot"));
    // Submit reads endB, which stays on from the right answer; the goN check below shows that the
    // new text was not judged.
    EXPECT_TRUE(Submit("something else")) << "a right answer stays right";
    EXPECT_FALSE(cap->goN->activeSelf());
    EXPECT_FALSE(cap->circ->activeSelf());
}

TEST_F(TypedCaptcha, TheGateOpensOnlyForAYesFromTheScene) {
    auto* gate = engine.CreateGameObject("gate")->AddComponent<Story19ScrEnterToMama>();
    GameObject* bars = Obj("bars", true);
    GameObject* way = Obj("way", false);
    gate->mamaCapcha = Obj("panel", false);
    gate->toDisable = {bars};
    gate->toEnable = {way};
    cap->story19ScrEnterToMama = gate;
    gate->ShowMamaCapcha();
    EXPECT_TRUE(gate->mamaCapcha->activeSelf());
    cap->AnswerIs(0);
    EXPECT_TRUE(bars->activeSelf());
    EXPECT_FALSE(way->activeSelf());
    cap->AnswerIs(1);
    EXPECT_FALSE(bars->activeSelf());
    EXPECT_TRUE(way->activeSelf());
}
