// Developer aids: the frame-rate display's single instance, tap toggle, smoothing and label; the
// on-screen developer log.
#include <gtest/gtest.h>

#include "foundation/FPSDisplay.h"
#include "foundation/MyDebugText.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/ui/Text.h"

namespace {

class DevAidsTest : public ::testing::Test {
protected:
    DevAidsTest() {
        qx::Log::SetQuiet(true);
        qx::Input::Reset();
        qx::Screen::width = 1000;
        qx::Screen::height = 1080;
    }
    // This body runs before the engine member is destroyed, so the static input, overlay and
    // screen state is reset while the engine still exists.
    ~DevAidsTest() override {
        qx::Input::Reset();
        qx::ScreenOverlays::Clear();
        qx::Screen::width = 1920;
        qx::Screen::height = 1080;
    }
    // Press and release are fed in separate steps, so the components get a frame with the button
    // down and another with it up.
    void Tap(float x, float y) {
        qx::Input::FeedMouseMove({x, y});
        qx::Input::FeedMouseButton(0, true);
        engine.Step();
        qx::Input::FeedMouseButton(0, false);
        engine.Step();
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& c : qx::ScreenOverlays::Collect().Commands())
            if (c.kind == qx::ScreenDrawCommand::Kind::Text) out.push_back(c.text);
        return out;
    }

    qx::Engine engine;
};

} // namespace

TEST_F(DevAidsTest, OneDisplayPerRunToggledByATapAtTheTopCentre) {
    FPSDisplay* first = engine.CreateGameObject("fps")->AddComponent<FPSDisplay>();
    // Held by a reference that reads as empty once the object is gone; a raw pointer could not
    // show that the second display was removed.
    qx::Ref<qx::GameObject> second = engine.CreateGameObject("fps2");
    second->AddComponent<FPSDisplay>();
    engine.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(FPSDisplay::instance.get(), first);
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad);
    EXPECT_TRUE(first->disable);
    EXPECT_TRUE(Texts().empty());
    struct Case {
        float x, y;
        bool hidden;
    };
    // 45 % .. 55 % of 1000 across, above 90 % of 1080 up.
    for (Case c : {Case{500, 1000, false}, Case{500, 1070, true}, Case{440, 1070, true}, Case{560, 1070, true},
                   Case{500, 900, true}, Case{451, 973, false}}) {
        // The taps add up, starting from a hidden display. The area spans x from 450 to 550 and y
        // above 972, so (500, 1000) shows it and (500, 1070) hides it. The next three fall outside
        // and change nothing, and (451, 973) is just inside and shows it again.
        Tap(c.x, c.y);
        EXPECT_EQ(first->disable, c.hidden) << c.x << "," << c.y;
    }
    // The last tap left the display visible, so exactly one text is expected on the overlay.
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(" fps"), std::string::npos);
    qx::Destroy(first->gameObject());
    engine.Step();
    EXPECT_FALSE(FPSDisplay::instance);
}

TEST_F(DevAidsTest, LabelGeometryAndSteadySixtyFramesASecond) {
    FPSDisplay* d = engine.CreateGameObject("fps")->AddComponent<FPSDisplay>();
    FPSDisplay::Label l = d->LabelFor(1080);
    EXPECT_EQ(l.height, 21);
    EXPECT_EQ(l.fontSize, 36);
    EXPECT_EQ(l.text, "0 fps");  // nothing measured yet
    // 400 frames of 1/60 second are more than six seconds, which lets the smoothed rate settle
    // from its empty start.
    for (int i = 0; i < 400; ++i) engine.Frame(1.f / 60);
    l = d->LabelFor(1080);
    // Both numbers are accepted because a rate a hair below 60 may be shown as 59.
    EXPECT_TRUE(l.text == "59 fps" || l.text == "60 fps") << l.text;
    d->disable = false;
    for (auto& c : qx::ScreenOverlays::Collect().Commands()) {
        if (c.kind != qx::ScreenDrawCommand::Kind::Text) continue;
        EXPECT_FLOAT_EQ(c.rect.height, 21);
        EXPECT_FLOAT_EQ(c.rect.width, 1000);
        // The label's strip runs from 1059 to 1080 across the full width of 1000.
        EXPECT_FLOAT_EQ(c.rect.y, 1080 - 21);
        EXPECT_FLOAT_EQ(c.pixelSize, 36);
        EXPECT_EQ(c.alignH, qx::TextAnchorH::Center);
        EXPECT_EQ(c.color, qx::Color(0, 1, 0.8f, 1));
    }
    qx::Destroy(d->gameObject());
    engine.Step();
}

TEST_F(DevAidsTest, DebugLogPutsTheNewestLineOnTopOfLabelAndOverlay) {
    qx::GameObject* go = engine.CreateGameObject("debug");
    auto* label = engine.CreateGameObject("label")->AddComponent<qx::Text>();
    auto* dbg = go->AddComponent<MyDebugText>();
    dbg->text = label;
    EXPECT_EQ(MyDebugText::instance.get(), dbg);
    // The capture starts before the first Print, so it can see the lines that are also sent to the
    // log.
    qx::LogCapture log;
    dbg->Print("one");
    dbg->Print("two");
    EXPECT_TRUE(log.Contains("two"));
    // Each line is put in front with its own line break: "one\n" becomes "two\n" followed by
    // "one\n". The label, the stored string and the overlay must all agree.
    EXPECT_EQ(label->text, "two\none\n");
    EXPECT_EQ(dbg->str, "two\none\n");
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "two\none\n");
    dbg->Clear();
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(dbg->str, "");
    qx::Destroy(go);
    engine.Step();
    EXPECT_FALSE(MyDebugText::instance);
}
