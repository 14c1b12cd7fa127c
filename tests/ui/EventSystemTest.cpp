/*
 * Checks how touches travel from the input state through the raycast to buttons and drag handlers.
 * The tests place widgets by centre and size, feed fingers at screen points, step the engine so
 * that the events are delivered, and compare what listeners logged or what was drawn. Fed touches
 * take effect in a step, so a look at the result comes after one.
 */
#include "UiFixture.h"

#include "platform/ui/Selectable.h"

using namespace qx;

TEST_F(UiTest, TouchesHitTheTopmostRaycastTarget) {
    Widget("back", {200, 200}, {200, 200});
    Widget("front", {250, 250}, {100, 100});  // later sibling: on top
    Widget("ghost", {200, 200}, {50, 50})->raycastTarget = false;
    Widget("under", {500, 500}, {100, 100});
    Widget("hidden", {500, 500}, {100, 100})->gameObject()->SetActive(false);
    GameObject* group = Rect("group", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The flag sits on the group, yet it has to let touches through the child placed under it:
    // (600,150) is the child's centre and still reaches lowBig.
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Widget("passThrough", {600, 150}, {60, 60}, group);
    Image* viewport = Widget("viewport", {400, 450}, {100, 100});
    // The viewport only clips; were it a target itself, a touch inside it could not tell whether
    // the item was hit.
    viewport->raycastTarget = false;
    viewport->gameObject()->AddComponent<RectMask>();
    // Placed from the viewport's lower left corner (350,400), the item spans x 350 to 650 and y
    // 425 to 475, while the mask ends at x 450. So (420,450) hits it, and (470,440), inside the
    // item but outside the mask, falls through to lowBig.
    Widget("item", {150, 50}, {300, 50}, viewport->gameObject());  // wider than its mask
    // A canvas later in the tree but lower in sorting order draws, and is touched, underneath.
    GameObject* lowGo = engine.CreateGameObject("Low");
    lowGo->AddComponent<Canvas>()->sortingOrder = -1;
    lowGo->GetComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
    Widget("lowBig", {400, 300}, {800, 600}, lowGo);
    Widget("lowCorner", {50, 550}, {60, 60}, lowGo);

    struct Case {
        Vector2 p;
        const char* top;
    };
    // Some points are chosen to lie on something that must be skipped: (180,180) is inside ghost,
    // which spans 175 to 225, and (500,500) is inside hidden, so the widget beneath has to answer.
    const Case cases[] = {
        {{150, 150}, "back"},     {{260, 260}, "front"},  {{180, 180}, "back"},   {{500, 500}, "under"},
        {{600, 150}, "lowBig"},   {{420, 450}, "item"},   {{470, 440}, "lowBig"}, {{50, 550}, "lowCorner"},
    };
    for (auto& c : cases) EXPECT_EQ(Name(EventSystem::Raycast(c.p)), c.top) << c.p.x << "," << c.p.y;
    // The full list runs from the topmost down and crosses canvases: lowBig comes last because its
    // canvas sorts lower.
    auto all = EventSystem::RaycastAll({260, 260});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name, "front");
    EXPECT_EQ(all[1]->name, "back");
    EXPECT_EQ(all[2]->name, "lowBig");
}

namespace {
// The touches fed before one engine step; an empty feed makes a step with no new input.
struct Frame {
    std::vector<std::tuple<int, Vector2, bool>> feed;  // finger, position, down
};
} // namespace

TEST_F(UiTest, ButtonsPressReleaseAndClickWithScriptedTouches) {
    // The button covers x 60 to 140 and y 80 to 120, so in and in2 are both on it, while out is
    // the centre of the other widget.
    const Vector2 in{100, 100}, in2{110, 95}, out{300, 300};
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        const char* heard;
    };
    // A click needs the finger to go down and lift on the button: sliding off gives a release
    // without a click, and sliding on gives nothing. A down and up fed before the same step must
    // still count as a whole tap. With two fingers there is one press and one release, but each
    // lift clicks, and the release waits until the second finger goes.
    const std::vector<Case> cases = {
        {"tap", {{{{1, in, true}}}, {{{1, in, false}}}}, "press release click "},
        {"slide off then lift", {{{{1, in, true}}}, {{{1, out, true}}}, {{{1, out, false}}}}, "press release "},
        {"slide on then lift", {{{{1, out, true}}}, {{{1, in, true}}}, {{{1, in, false}}}}, ""},
        {"tap between two frames", {{{{1, in, true}, {1, in, false}}}, {{}}}, "press release click "},
        {"two fingers hold it", {{{{1, in, true}}}, {{{2, in2, true}}}, {{{1, in, false}}}, {{{2, in2, false}}}},
         "press click release click "},
        {"other finger elsewhere", {{{{1, in, true}, {2, out, true}}}, {{{2, out, false}}}, {{{1, in, false}}}},
         "press release click "},
    };
    for (auto& c : cases) {
        // Clears the fingers of the previous case, which would otherwise carry over into this one.
        Input::Reset();
        auto* b = Widget<Button>("button", {100, 100}, {80, 40});
        Widget("elsewhere", out, {50, 50});
        std::string heard;
        b->onPress.AddListener([&] { heard += "press "; });
        b->onRelease.AddListener([&] { heard += "release "; });
        b->onClick.AddListener([&] { heard += "click "; });
        for (auto& f : c.frames) {
            for (auto& [id, p, down] : f.feed) Input::FeedTouch(id, p, down);
            engine.Step();
        }
        // One more frame without input, so that anything still due is heard before the comparison.
        engine.Step();
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_FALSE(b->isPressed()) << c.name;
        // Both widgets go at once, so the next case does not stack a second pair on the same
        // spots. The listeners hold heard by reference, and the button is gone before heard leaves
        // scope.
        DestroyImmediate(b->gameObject());
        DestroyImmediate(GameObject::Find("elsewhere"));
    }
}

TEST_F(UiTest, ButtonsThatAreNotInteractableStaySilentButAFiredPressIsReleased) {
    auto* b = Widget<Button>("button", {100, 100}, {80, 40});
    std::string heard;
    b->onPress.AddListener([&] { heard += "press "; });
    b->onRelease.AddListener([&] { heard += "release "; });
    b->onClick.AddListener([&] { heard += "click "; });
    b->interactable = false;
    Tap({100, 100});
    EXPECT_EQ(heard, "");
    // Switched off by a canvas group above.
    b->interactable = true;
    // The group is on the canvas object, so the button's own flag stays true and only its ancestor
    // silences it.
    auto* group = canvasGo->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({100, 100});
    EXPECT_EQ(heard, "");
    group->interactable = true;
    Down({100, 100});
    // Disabled while held: the press was already heard, so its release must follow to keep the
    // pair balanced, but the lift no longer clicks.
    b->interactable = false;
    Up({100, 100});
    EXPECT_EQ(heard, "press release ");
}

// The state colour is multiplied into the image's colour: red (1,0,0,1) times the pressed
// (0.5,0.5,0.5,1) draws (0.5,0,0,1), and times the disabled (1,1,1,0.25) draws (1,0,0,0.25).
TEST_F(UiTest, PressedAndDisabledStatesTintTheTargetGraphic) {
    auto* b = Widget<Button>("button", {100, 100}, {80, 40});
    auto* img = b->GetComponent<Image>();
    img->color = {1, 0, 0, 1};
    b->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    b->disabledColor = {1, 1, 1, 0.25f};
    // Expects one command in all. ASSERT cannot be used in a lambda that returns a value, so an
    // empty list yields a default command instead of being indexed.
    auto drawn = [&] {
        auto cmds = Drawn();
        EXPECT_EQ(cmds.size(), 1u);
        return cmds.empty() ? ScreenDrawCommand{} : cmds[0];
    };
    engine.Step();
    EXPECT_EQ(drawn().color, (Color{1, 0, 0, 1}));
    Down({100, 100});
    EXPECT_EQ(drawn().color, (Color{0.5f, 0, 0, 1}));
    Up({100, 100});
    EXPECT_EQ(drawn().color, (Color{1, 0, 0, 1}));
    b->interactable = false;
    // Setting the flag is a plain assignment; the step gives the button a frame to act on it
    // before the drawing is read.
    engine.Step();
    EXPECT_EQ(drawn().color, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(img->color, (Color{1, 0, 0, 1}));  // the state tints; the colour stays

    b->interactable = true;
    b->transition = Transition::SpriteSwap;
    img->sprite = MakeSprite("test/arrow");
    b->pressedSprite = MakeSprite("test/arrow_down");
    Down({100, 100});
    EXPECT_EQ(drawn().texture, b->pressedSprite->texture);
    Up({100, 100});
    EXPECT_EQ(drawn().texture, img->sprite->texture);
}

TEST_F(UiTest, IsPointerOverUIFollowsTheFingerAndKeepsAPressThatLandedOnTheInterface) {
    Widget("stick", {100, 100}, {100, 100});
    Down({100, 100}, 1);
    // Finger 2 lands outside the widget, which spans 50 to 150 both ways, and stays down to the
    // end. The call without an argument is therefore true only on account of finger 1, and turns
    // false when that finger lifts.
    Down({600, 400}, 2);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(2));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    Input::FeedTouch(1, {400, 400}, true);  // dragged off the widget: still the interface's
    engine.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    Up({400, 400}, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
}

namespace {
// A game-side handler that only wants drags and lifts (an editor button moved by finger).
class DragProbe : public Component, public IDragHandler, public IPointerUpHandler {
public:
    std::string log;
    Vector2 moved;
    void OnBeginDrag(PointerEventData&) override { log += "begin "; }
    void OnDrag(PointerEventData& e) override {
        log += "drag ";
        // Summing the deltas shows whether movement was lost or counted twice between events.
        moved += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { log += "end "; }
    void OnPointerUp(PointerEventData&) override { log += "up "; }
};
} // namespace

TEST_F(UiTest, DragHandlersHearBeginDragEndAndTheLift) {
    auto* probe = Widget<DragProbe>("probe", {100, 100}, {80, 80});
    // The finger stays down at (104,102) afterwards, and the next moves start from there.
    Drag({100, 100}, {104, 102}, 2);  // under the threshold: no drag yet
    EXPECT_EQ(probe->log, "");
    // This move adds (36,28) and the next one (10,0), which makes the (46,28) expected below; the
    // first (4,2) under the threshold is not reported.
    Input::FeedTouch(1, {140, 130}, true);
    engine.Step();
    Input::FeedTouch(1, {150, 130}, true);
    engine.Step();
    Up({150, 130});
    // The lift is heard before the end of the drag, so a handler's OnPointerUp runs while its drag
    // is still open.
    EXPECT_EQ(probe->log, "begin drag drag up end ");
    // Deltas add up to the whole way from the last frame before the drag began.
    EXPECT_EQ(probe->moved, (Vector2{46, 28}));
}
