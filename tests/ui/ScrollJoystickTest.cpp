/*
 * Drives scroll lists and a joystick with simulated touches and compares where the content or
 * handle ends up. Each touch helper feeds one finger state and steps the engine, so a test reads
 * its results after the frame that handled them. Touch points are in pixels but anchored positions
 * are in canvas units, which matters as soon as the canvas scale is not 1. Table-driven tests
 * reset input and destroy their widget in each round, since the next one is built in the same
 * place.
 */
#include "UiFixture.h"

#include "platform/ui/Joystick.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace qx;

class ScrollTest : public UiTest {
protected:
    // A 200 × 200 viewport centred at (200, 200) holding a 200 × 600 list pinned at its top.
    void Build(float scale, MovementType type, bool inertia) {
        canvas->constantScaleFactor = scale;
        scroll = Widget<ScrollRect>("list", {200, 200}, {200, 200});
        scroll->gameObject()->AddComponent<RectMask>();
        // With anchor and pivot at the top-left, anchoredPosition.y is 0 at the top of the list
        // and grows as the content moves up. The bottom is reached at 600 - 200 = 400.
        GameObject* c = Rect("content", scroll->gameObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 600});
        c->AddComponent<Image>();
        content = c->GetComponent<RectTransform>();
        scroll->content = content;
        scroll->vertical = true;
        scroll->horizontal = false;
        scroll->movementType = type;
        scroll->inertia = inertia;
        engine.Step();
    }
    void Settle(int frames = 120) { engine.RunFrames(frames); }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsBounds) {
    struct Case {
        const char* name;
        float scale;
        MovementType type;
        float dragPx;
        float held, after, normalized;
    };
    // The normalized value is 1 at the top and 0 at the bottom: 1 - 150 / 400 = 0.625, and an
    // unrestricted 1000 gives -1.5. At canvas scale 2, 150 pixels are 75 units. In the last row
    // the finger goes 600 units past the edge but the content follows by about 124.53.
    const Case cases[] = {
        {"clamped", 1, MovementType::Clamped, 150, 150, 150, 0.625f},
        {"clamped past the top", 1, MovementType::Clamped, -100, 0, 0, 1},
        {"clamped past the bottom", 1, MovementType::Clamped, 1000, 400, 400, 0},
        {"canvas scale 2", 2, MovementType::Clamped, 150, 75, 75, 0.8125f},
        {"unrestricted", 1, MovementType::Unrestricted, 1000, 1000, 1000, -1.5f},
        {"elastic inside", 1, MovementType::Elastic, 150, 150, 150, 0.625f},
        // Stretched past the bottom while held (less than the finger moved), back at the edge after.
        {"elastic past the bottom", 1, MovementType::Elastic, 1000, 524.53f, 400, 0},
    };
    for (auto& c : cases) {
        Input::Reset();
        Build(c.scale, c.type, false);
        // The viewport centre is at unit (200, 200), so its pixel position grows with the scale.
        Vector2 from{200 * c.scale, 200 * c.scale};
        Drag(from, from + Vector2{40, c.dragPx});  // sideways too: this list is vertical only
        EXPECT_NEAR(content->anchoredPosition.y, c.held, 0.05f) << c.name;
        Up(from + Vector2{40, c.dragPx});
        // Held and settled positions are checked apart because the elastic list needs frames after
        // the release to spring back.
        Settle();
        EXPECT_NEAR(content->anchoredPosition.y, c.after, 0.05f) << c.name;
        EXPECT_EQ(content->anchoredPosition.x, 0.f) << c.name;
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalized, 1e-4f) << c.name;
        DestroyImmediate(scroll->gameObject());
    }
}

TEST_F(ScrollTest, AFlingGlidesOnAndStopsAtTheEdge) {
    Build(1, MovementType::Clamped, true);
    // Four steps of 25 pixels give the content a speed that inertia can carry on after the finger
    // lifts.
    Drag({200, 150}, {200, 250}, 4);
    float released = content->anchoredPosition.y;
    EXPECT_NEAR(released, 100.f, 0.05f);
    Up({200, 250});
    engine.RunFrames(5);
    EXPECT_GT(content->anchoredPosition.y, released + 10.f);
    Settle(600);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.f);
    EXPECT_LE(content->anchoredPosition.y, 400.f);

    // Normalized position both ways, and the wheel.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    Input::FeedMouseMove({200, 200});
    Input::FeedScroll(-1);  // towards the player: further down the list
    engine.Step();
    // One wheel notch moves this list by 20 units, from 200 to 220.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 220.f);
}

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    Build(1, MovementType::Clamped, false);
    // The row fills the top 100 units of the list, so its centre starts at pixel (200, 250), where
    // the touches below land.
    GameObject* row = Rect("row", content->gameObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -50}, {200, 100});
    row->AddComponent<Image>();
    auto* b = row->AddComponent<Button>();
    std::string heard;
    b->onPress.AddListener([&] { heard += "press "; });
    b->onRelease.AddListener([&] { heard += "release "; });
    b->onClick.AddListener([&] { heard += "click "; });
    Tap({200, 250});
    EXPECT_EQ(heard, "press release click ");
    // A wobble under the drag threshold is still a tap.
    heard.clear();
    // The finger moves 5 pixels in all (4 across, 3 up), so the list must stay put and the click
    // must still arrive.
    Drag({200, 250}, {204, 253}, 2);
    Up({204, 253});
    EXPECT_EQ(heard, "press release click ");
    EXPECT_EQ(content->anchoredPosition.y, 0.f);
    heard.clear();
    Drag({200, 250}, {200, 350});
    // The button gets its release while the finger is still down, as the list takes over the drag.
    // Lifting the finger then adds neither a second release nor a click.
    EXPECT_EQ(heard, "press release ");
    Up({200, 350});
    EXPECT_EQ(heard, "press release ");
    EXPECT_NEAR(content->anchoredPosition.y, 100.f, 0.05f);
}

TEST_F(UiTest, JoystickPointsFromItsCentreToTheFinger) {
    struct Case {
        Vector2 finger;
        float deadZone;
        AxisOptions axes;
        Vector2 dir;
    };
    const float d = 0.70710677f;
    // Stick: 100 × 100 centred at (100, 100), so its radius is 50 pixels.
    const Case cases[] = {
        {{100, 100}, 0, AxisOptions::Both, {0, 0}},       {{125, 100}, 0, AxisOptions::Both, {0.5f, 0}},
        {{100, 50}, 0, AxisOptions::Both, {0, -1}},       {{300, 300}, 0, AxisOptions::Both, {d, d}},
        {{105, 100}, 0.2f, AxisOptions::Both, {0, 0}},    {{115, 100}, 0.2f, AxisOptions::Both, {0.3f, 0}},
        {{125, 140}, 0, AxisOptions::Horizontal, {0.5f, 0}}, {{0, 125}, 0, AxisOptions::Vertical, {0, 0.5f}},
    };
    for (auto& c : cases) {
        Input::Reset();
        auto* stick = Widget<Joystick>("stick", {100, 100}, {100, 100});
        auto* handle = Rect("handle", stick->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30})
                           ->GetComponent<RectTransform>();
        stick->handle = handle;
        stick->deadZone = c.deadZone;
        stick->axisOptions = c.axes;
        // The press has to land on the stick before the finger moves, because several targets lie
        // outside its 100 × 100 area.
        Down({100, 100});
        Input::FeedTouch(1, c.finger, true);
        engine.Step();
        std::string at = std::to_string(c.finger.x) + "," + std::to_string(c.finger.y);
        EXPECT_NEAR(stick->direction().x, c.dir.x, 1e-5f) << at;
        EXPECT_NEAR(stick->direction().y, c.dir.y, 1e-5f) << at;
        EXPECT_LE(stick->direction().magnitude(), 1.f + 1e-6f) << at;
        // The handle follows the limited direction, not the finger, so it stays within 50 units of
        // the centre even for a finger at (300, 300).
        EXPECT_NEAR(handle->anchoredPosition.x, c.dir.x * 50, 1e-3f) << at;
        EXPECT_NEAR(handle->anchoredPosition.y, c.dir.y * 50, 1e-3f) << at;
        // A second finger does not take it over.
        Down({90, 90}, 2);
        EXPECT_NEAR(stick->direction().x, c.dir.x, 1e-5f) << at;
        Up({90, 90}, 2);
        Up(c.finger);
        EXPECT_EQ(stick->direction(), (Vector2{0, 0}));
        EXPECT_FALSE(stick->isHeld());
        EXPECT_EQ(handle->anchoredPosition, (Vector2{0, 0}));
        DestroyImmediate(stick->gameObject());
    }
}
