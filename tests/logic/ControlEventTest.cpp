// Control-event triggers and the point-reach trigger: what they listen to, and that they stop.
#include "foundation/MyFunc.h"
#include "gameplay/GameUIScr.h"
#include "logic/ButtonTrigger.h"
#include "logic/LogicFixture.h"
#include "logic/PointReachTrigger.h"
#include "logic/SetterParam.h"
#include "logic/TriggerEventPublic.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"

namespace {
// Gives the event for a listener type. Types 0 to 5 are the index itself and 11 is the pause event
// at index 6. Types 6 to 10 stand for emotes and must not be passed, as 7 to 10 would read past
// the array.
qx::Event<bool>& Control(int type) {
    qx::Event<bool>* events[] = {&GameUIScr::OnLeft, &GameUIScr::OnRight, &GameUIScr::OnUp,
                                 &GameUIScr::OnDash, &GameUIScr::OnHook,  &GameUIScr::OnZoom,
                                 &GameUIScr::OnPause};
    return *events[type == 11 ? 6 : type];
}
} // namespace

// Each type is tried against each control, pressed and released, and against emotes -1 to 4.
// Exactly one firing in total shows that the type hears its own source and no other.
TEST_F(LogicTest, EachListenerTypeFiresOnItsControlOrEmoteOnly) {
    const int emoteOf[] = {-1, 0, 1, 3, 2}; // listener types 6 to 10
    for (int type = 0; type <= 11; ++type) {
        Logic({"78;30;30;30;1;1;;¶;" + std::to_string(type) + ";1;0;100;¶;", Decoration(100)});
        FireProbe* probe = Probe("100");
        for (int other = 0; other <= 11; ++other) {
            // These types have no control event, so Control has no entry for them.
            if (other >= 6 && other <= 10) continue;
            Control(other).Invoke(true);
            Control(other).Invoke(false);
        }
        for (int emote : {-1, 0, 1, 2, 3, 4})
            GameUIScr::OnEmotion.Invoke(emote);
        EXPECT_EQ(probe->fired, 1) << type;
        // The total alone would not tell which emote fired, so the count is reset and the expected
        // one is sent alone. Type 9 goes with emote 3 and type 10 with emote 2.
        if (type >= 6 && type <= 10) {
            probe->fired = 0;
            GameUIScr::OnEmotion.Invoke(emoteOf[type - 6]);
            EXPECT_EQ(probe->fired, 1) << type;
        }
    }
}

// The two numbers after the type are the press and the release flag. Block 30 has 0;1 and fires
// when the dash ends; block 31 has 1;0 and fires when left is pressed.
TEST_F(LogicTest, PressAndReleaseFlagsChooseTheMomentAndAnUnknownTypeListensToLeft) {
    Logic({"78;30;30;30;1;1;;¶;3;0;1;100;¶;", "78;31;30;30;1;1;;¶;12;1;0;§;101;¶;", Decoration(100),
           Decoration(101)});
    FireProbe* dash = Probe("100");
    FireProbe* left = Probe("101");
    GameUIScr::OnDash.Invoke(true);
    EXPECT_EQ(dash->fired, 0);
    GameUIScr::OnDash.Invoke(false);
    EXPECT_EQ(dash->fired, 1);
    // The unknown type 12 is replaced by 0 in the block itself, which is the type of the left
    // control.
    EXPECT_EQ(Block<TriggerEventPublic>("31")->listenerType, 0);
    GameUIScr::OnLeft.Invoke(true);
    EXPECT_EQ(left->fired, 1);
    // Switched off: the control is heard but nothing fires.
    Obj("31")->SetActive(false);
    GameUIScr::OnLeft.Invoke(true);
    EXPECT_EQ(left->fired, 1);
}

// The events are static and outlive a level, so a block that left its listener behind would be
// called after its object is gone. The listener count is compared before, during and after the
// level.
TEST_F(LogicTest, AControlEventBlockSubscribesOnceAndNeverHearsAnythingAfterItsLevelEnds) {
    const size_t before = GameUIScr::OnHook.ListenerCount();
    Logic({"78;30;30;30;1;1;;¶;4;1;0;100;¶;", "78;31;30;30;1;1;;¶;4;1;0;¶;", Decoration(100)});
    auto* block = Block<TriggerEventPublic>("30");
    EXPECT_FALSE(Block<TriggerEventPublic>("31")->Subscribed()); // no targets: it never listens
    FireProbe* probe = Probe("100");
    // Setting the same parameters again and calling Init twice must replace the subscription, not
    // add to it, so the count stays one above the start.
    block->SetParameters({"4", "1", "0", "100"}, 0);
    block->Init();
    block->Init();
    EXPECT_EQ(GameUIScr::OnHook.ListenerCount(), before + 1);
    GameUIScr::OnHook.Invoke(true);
    EXPECT_EQ(probe->fired, 1);
    // Another level: the first one's block is gone and so is its listener.
    Logic({Decoration(100)});
    EXPECT_EQ(GameUIScr::OnHook.ListenerCount(), before);
    GameUIScr::OnHook.Invoke(true);
    // The one entry is the firing from the first level; pressing the hook in the second level
    // added nothing.
    EXPECT_EQ(Fired().size(), 1u);
}

// A parameter group always sets a filter: an empty one means point 0 alone. In the third case the
// entries x and -3 let through nothing beyond point 0, and 4 works as usual. Without a parameter
// group each point fires.
TEST_F(LogicTest, ThePointFilterChoosesWhichReachedPointsFire) {
    struct Case {
        std::string filter;     // "none": no parameter group
        std::vector<int> fires; // of points 0 to 6
    } cases[] = {
        {"2‖5", {2, 5}},
        {"", {0}},
        {"x‖-3‖4", {0, 4}},
        {"none", {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        // The trigger fires a pause block without delay, which fires the probe.
        const std::string block =
            c.filter == "none" ? "79;30;30;30;1;1;;" : "79;30;30;30;1;1;;¶;" + c.filter + ";50;§;40;§;¶;";
        Logic({"1;50;0;10;1;1;;M;0;5;0;10;3;10;M;", block, "47;40;30;30;1;1;;¶;0;100;¶;", Decoration(100)});
        FireProbe* probe = Probe("100");
        auto* mover = Obj("50")->GetComponent<MoveGO>();
        ASSERT_NE(mover, nullptr);
        auto* trigger = Block<PointReachTrigger>("30");
        // With no parameters nothing fills the lists, so they are set by hand and Awake is called
        // again to subscribe with them.
        if (c.filter == "none") {
            trigger->observe = {mover}; // what a template would hold
            trigger->activateObj = {Obj("40")};
            trigger->hardLevel = true;
            trigger->Awake();
        }
        std::vector<int> fired;
        for (int point = 0; point <= 6; ++point) {
            // The probe is compared straight after the call, with no frame run in between. That
            // works because the pause block has no delay.
            const int was = probe->fired;
            mover->onPointReach.Invoke(point);
            if (probe->fired > was) fired.push_back(point);
        }
        EXPECT_EQ(fired, c.fires) << c.filter;
    }
}

// The trigger watches two movers and holds one subscription on each. Setting the same parameters
// again must leave both numbers as they were.
TEST_F(LogicTest, APointReachTriggerReappliedOrDestroyedLeavesNoExtraSubscription) {
    Logic({"1;50;0;10;1;1;;M;0;5;0;10;3;10;M;", "1;51;0;12;1;1;;M;0;5;0;12;3;12;M;",
           "79;30;30;30;1;1;;¶;1;50;51;§;40;§;¶;", "47;40;30;30;1;1;;¶;0;100;¶;", Decoration(100)});
    FireProbe* probe = Probe("100");
    auto* trigger = Block<PointReachTrigger>("30");
    auto* a = Obj("50")->GetComponent<MoveGO>();
    auto* b = Obj("51")->GetComponent<MoveGO>();
    // Read after the trigger has subscribed, so it already includes the trigger's own listener:
    // equal means replaced, one less means removed.
    const size_t listeners = a->onPointReach.ListenerCount();
    trigger->SetParameters({"1", "50", "51", "§", "40", "§"}, 0);
    trigger->Init();
    EXPECT_EQ(a->onPointReach.ListenerCount(), listeners);
    EXPECT_EQ(trigger->Subscriptions(), 2u);
    // Both movers at point 1 in one step: two firings.
    a->onPointReach.Invoke(1);
    b->onPointReach.Invoke(1);
    EXPECT_EQ(probe->fired, 2);
    // The mover lives on and keeps sending its event, so the destroyed trigger must have taken its
    // listener off.
    engine.DestroyImmediate(trigger->gameObject());
    EXPECT_EQ(a->onPointReach.ListenerCount(), listeners - 1);
    a->onPointReach.Invoke(1);
    EXPECT_EQ(probe->fired, 2);
}

// A setter with only a filter changes the points and leaves movers and targets alone. The firing
// points go from 1 to 3 with setter 60, then to 2 and 4 with setter 61.
TEST_F(LogicTest, AParameterSetterHandingOnlyAFilterKeepsTheWatchedMoversAndTargets) {
    // Setter 60 hands the filter "3" alone; setter 61 a filter and the watched mover's id again.
    Logic({"1;50;0;10;1;1;;M;0;5;0;10;3;10;M;", "79;30;30;30;1;1;;¶;1;50;§;40;§;¶;",
           "47;40;30;30;1;1;;¶;0;100;¶;", Decoration(100), "43;60;30;30;1;1;;¶;3;§;30;¶;",
           "43;61;30;30;1;1;;¶;2‖4;50;§;30;¶;"});
    FireProbe* probe = Probe("100");
    auto* trigger = Block<PointReachTrigger>("30");
    auto* mover = Obj("50")->GetComponent<MoveGO>();
    ASSERT_NE(mover, nullptr);
    // Sends points 0 to 5 and returns those that fired. The inner check allows one firing per
    // point, so a doubled subscription is caught even when the list of points looks right.
    auto firedAt = [&] {
        std::vector<int> fired;
        for (int point = 0; point <= 5; ++point) {
            const int was = probe->fired;
            mover->onPointReach.Invoke(point);
            if (probe->fired > was) fired.push_back(point);
            EXPECT_LE(probe->fired - was, 1) << point;
        }
        return fired;
    };
    EXPECT_EQ(firedAt(), std::vector<int>{1});
    Block<SetterParam>("60")->DoIt();
    EXPECT_EQ(trigger->observe.size(), 1u);
    EXPECT_EQ(trigger->activate.size(), 1u);
    EXPECT_EQ(trigger->Subscriptions(), 1u);
    EXPECT_EQ(firedAt(), std::vector<int>{3});
    // This setter names mover 50 again, which is already watched. It must end with one
    // subscription and the old target, not with two of either.
    Block<SetterParam>("61")->DoIt();
    EXPECT_EQ(trigger->Subscriptions(), 1u);
    EXPECT_EQ(trigger->activate.size(), 1u);
    EXPECT_EQ(firedAt(), (std::vector<int>{2, 4}));
}

// Pressing runs block 40 and so probe 100, releasing runs block 41 and so probe 101. The press
// colour 336699FF shows only between the two.
TEST_F(LogicTest, AButtonPressedAndReleasedFiresItsListsAndShowsThePressColourInBetween) {
    Logic({"66;90;5;0;2;2;;¶;336699FF;40;§;41;§;¶;C;FF0000FF;0;C;", "47;40;30;30;1;1;;¶;0;100;¶;",
           "47;41;30;30;1;1;;¶;0;101;¶;", Decoration(100), Decoration(101)});
    Probe("100");
    Probe("101");
    // Dropped so that the comparisons below see only what the touches cause.
    Fired().clear();
    auto* button = Obj("90")->GetComponent<ButtonTrigger>();
    auto* sr = Obj("90")->GetComponent<qx::SpriteRenderer>();
    const qx::Camera* cam = qx::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Touches are given in screen points, so the places are worked out from the world: x = 5 is
    // the middle of the button, x = 9 lies beside it.
    const qx::Vector3 on = cam->WorldToScreenPoint({5, 0, 0});
    const qx::Vector3 off = cam->WorldToScreenPoint({9, 0, 0});
    // A press that begins beside the button does nothing.
    qx::Input::FeedTouch(0, {off.x, off.y}, true);
    engine.RunFrames(1);
    qx::Input::FeedTouch(0, {off.x, off.y}, false);
    engine.RunFrames(1);
    EXPECT_TRUE(Fired().empty());
    qx::Input::FeedTouch(0, {on.x, on.y}, true);
    engine.RunFrames(1);
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(sr->color, MyFunc::ToColor("336699FF"));
    EXPECT_EQ(Fired(), (std::vector<std::string>{"100"}));
    qx::Input::FeedTouch(0, {off.x, off.y}, true); // dragged off: the release still counts
    engine.RunFrames(1);
    qx::Input::FeedTouch(0, {off.x, off.y}, false);
    engine.RunFrames(1);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"100", "101"}));
    // After the release the button has its own colour FF0000FF again, which is full red.
    EXPECT_EQ(sr->color, (qx::Color{1, 0, 0, 1}));
}
