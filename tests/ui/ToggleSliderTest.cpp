/*
 * Taps and drags toggles and sliders, then checks their values, their listeners and the parts they
 * move or show. Some state is set by writing fields directly and some through setters, and the
 * tests treat the two differently: a direct write to isOn is followed by a step before the graphic
 * is checked. Listener logs and counters show both that a change was reported and that nothing was
 * reported twice.
 */
#include "UiFixture.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace qx;

TEST_F(UiTest, TogglesFlipOnTapAndGroupsKeepOneOn) {
    auto* solo = Widget<Toggle>("solo", {100, 500}, {40, 40});
    auto* check = Widget("check", {20, 20}, {30, 30}, solo->gameObject());
    solo->graphic = check;
    solo->isOn = false;
    std::vector<bool> heard;
    solo->onValueChanged.AddListener([&](bool v) { heard.push_back(v); });
    // The check mark catches up with the directly written isOn during a frame, so one must run
    // before it is tested.
    engine.Step();
    EXPECT_FALSE(check->enabled());
    Tap({100, 500});
    EXPECT_TRUE(solo->isOn);
    EXPECT_TRUE(check->enabled());
    Tap({100, 500});
    solo->interactable = false;
    Tap({100, 500});
    // Three taps give two notifications, because the last one hits a toggle that is not
    // interactable.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    solo->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard.size(), 2u);

    auto* group = canvasGo->AddComponent<ToggleGroup>();
    Toggle* opts[3];
    std::string log;
    for (int i = 0; i < 3; ++i) {
        opts[i] = Widget<Toggle>("opt" + std::to_string(i), {100.f + 100.f * i, 100}, {40, 40});
        opts[i]->group = group;
        opts[i]->isOn = i == 0;
        // The index is captured by value since the listeners run after the loop has ended; the log
        // is shared by reference.
        opts[i]->onValueChanged.AddListener([&log, i](bool v) { log += std::to_string(i) + (v ? "+ " : "- "); });
    }
    Tap({300, 100});
    // The option that was on reports its switch-off before the tapped one reports switching on.
    EXPECT_EQ(log, "0- 2+ ");
    EXPECT_FALSE(opts[0]->isOn);
    Tap({300, 100});  // the one that is on stays on
    EXPECT_TRUE(opts[2]->isOn);
    group->allowSwitchOff = true;
    Tap({300, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, "0- 2+ 2- ");
}

TEST_F(UiTest, SlidersTakeTheirValueFromTheFinger) {
    struct Case {
        SliderDirection dir;
        bool whole;
        Vector2 press, dragTo;
        float atPress, atEnd;
    };
    // Track: 200 × 40 at (100, 100); range 0..10.
    const Case cases[] = {
        {SliderDirection::LeftToRight, false, {150, 120}, {250, 130}, 2.5f, 7.5f},
        {SliderDirection::LeftToRight, true, {163, 120}, {700, 300}, 3.f, 10.f},
        {SliderDirection::RightToLeft, false, {150, 120}, {0, 120}, 7.5f, 10.f},
        {SliderDirection::BottomToTop, false, {200, 110}, {200, 0}, 2.5f, 0.f},
        {SliderDirection::TopToBottom, false, {200, 110}, {200, 130}, 7.5f, 2.5f},
    };
    for (auto& c : cases) {
        Input::Reset();
        auto* s = Widget<Slider>("slider", {200, 120}, {200, 40});
        s->minValue = 0;
        s->maxValue = 10;
        s->direction = c.dir;
        s->wholeNumbers = c.whole;
        int changes = 0;
        s->onValueChanged.AddListener([&](float) { ++changes; });
        Down(c.press);
        EXPECT_FLOAT_EQ(s->value, c.atPress) << static_cast<int>(c.dir);
        Input::FeedTouch(1, c.dragTo, true);
        engine.Step();
        engine.Step();  // holding still changes nothing
        Up(c.dragTo);
        EXPECT_FLOAT_EQ(s->value, c.atEnd) << static_cast<int>(c.dir);
        // One change comes from the press and one from the move. A new case needs a press and an
        // end that give different values, or this count fails.
        EXPECT_EQ(changes, 2);
        DestroyImmediate(s->gameObject());
    }
}

TEST_F(UiTest, SliderValuesStayInRangeAndPlaceTheFillAndHandle) {
    auto* s = Widget<Slider>("slider", {200, 120}, {200, 40});
    auto* fill = Rect("fill", s->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->GetComponent<RectTransform>();
    GameObject* area = Rect("area", s->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
    auto* handle = Rect("handle", area, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {20, 0})->GetComponent<RectTransform>();
    s->fillRect = fill;
    s->handleRect = handle;
    s->minValue = 10;
    s->maxValue = 20;
    struct Case {
        float set, value;
    };
    // NaN falls back to the minimum. Keep 12.5 last, because the checks after the loop use it:
    // (12.5 - 10) / 10 = 0.25.
    const Case cases[] = {{15, 15}, {-5, 10}, {99, 20}, {std::nanf(""), 10}, {12.5f, 12.5f}};
    for (auto& c : cases) {
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value, c.value) << c.set;
    }
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.25f);
    EXPECT_EQ(fill->anchorMax, (Vector2{0.25f, 1}));
    // The handle travels inside its own area (the track less 10 units each side).
    EXPECT_FLOAT_EQ(handle->ScreenRect().x + handle->ScreenRect().width / 2, 110.f + 0.25f * 180.f);
    // Pressing maps over that area too.
    Tap({290, 120});
    // The handle's area runs from 110 to 290, so this press is at its very end. Measured over the
    // whole track it would give 19.5.
    EXPECT_FLOAT_EQ(s->value, 20.f);
    // A range written backwards still clamps sensibly.
    s->minValue = 5;
    s->maxValue = 1;
    s->SetValue(9);
    // With the limits swapped, 9 is cut to 5, the larger of the two.
    EXPECT_FLOAT_EQ(s->value, 5.f);
}
