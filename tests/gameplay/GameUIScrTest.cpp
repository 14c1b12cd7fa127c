/*
 * Drives the interface of a loaded level by keys, touches and direct handler calls, then checks
 * the events it sends, the state of its buttons and the effect on the game and the hero. Handlers
 * starting with d are presses and those starting with u are releases, logged with a plus or a
 * minus. TakeEvents() hands over the log and empties it, so each check sees only what came after
 * the previous one. The clock moves only when a test runs frames or seconds.
 */
#include "UiFixture.h"

#include "foundation/MyConst.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameCoinPanelScr.h"
#include "gameplay/IUsable.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/net/NetHub.h"
#include "platform/net/NetModule.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using qx::KeyCode;

TEST_F(UiLevelTest, EveryKeyOfTheTableFiresItsControlEvent) {
    Level(FlatLevel());
    struct Row {
        KeyCode key;
        std::vector<std::string> expected; // after a press and a release
    };
    // Jump and dash act on the press alone, so their rows have no minus entry, while the arrows
    // and the hook report both ends. Q is bound to nothing and must leave the log empty.
    const Row rows[] = {
        {KeyCode::A, {"left+", "left-"}},
        {KeyCode::LeftArrow, {"left+", "left-"}},
        {KeyCode::D, {"right+", "right-"}},
        {KeyCode::RightArrow, {"right+", "right-"}},
        {KeyCode::W, {"up+"}},
        {KeyCode::Z, {"up+"}},
        {KeyCode::Space, {"up+"}},
        {KeyCode::UpArrow, {"up+"}},
        {KeyCode::X, {"dash+"}},
        {KeyCode::C, {"hook+", "hook-"}},
        {KeyCode::Q, {}},
    };
    for (const auto& row : rows) {
        Tap(row.key);
        EXPECT_EQ(TakeEvents(), row.expected) << "key " << static_cast<int>(row.key);
    }
    // Esc opens the pause panel and closes it again.
    Tap(KeyCode::Escape);
    Tap(KeyCode::Escape);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"pause+", "pause-"}));
}

TEST_F(UiLevelTest, DashAndHookKeysNeedTheLevelToAllowThemUnlessTheInterfaceAllows) {
    Level(FlatLevel("2;0;0;808080FF;15;;;;;1;0;")); // header: dash and hook off
    ASSERT_FALSE(Gs().isDash);
    Tap(KeyCode::X);
    Tap(KeyCode::C);
    // An ability the level switches off sends no event at all, unlike one blocked by a flag such
    // as isLeftBlocked, whose event still goes out.
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(Ui().goPower->activeSelf());
    // This flag overrides the level's header: the same two taps now get through although isDash is
    // still false.
    Ui().isAllowed = true;
    Tap(KeyCode::X);
    Tap(KeyCode::C);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"dash+", "hook+", "hook-"}));
}

TEST_F(UiLevelTest, TheEventFiresBeforeTheAbilityCheckAndBlockingSilencesAllButZoom) {
    Level(FlatLevel());
    GameUIScr& ui = Ui();
    auto* leftIcon = ui.goLeft->transform()->GetChild(0)->gameObject()->GetComponent<qx::Graphic>();
    ASSERT_NE(leftIcon, nullptr);
    ui.isLeftBlocked = true;
    ui.dLeft();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"left+"});
    EXPECT_EQ(leftIcon->color, MyConst::MAIN_UI_COLOR_ALP) << "a removed ability does not light its arrow";
    ui.isLeftBlocked = false;
    ui.dLeft();
    EXPECT_EQ(leftIcon->color, MyConst::UI_COLOR_PRESSED);
    ui.uLeft();
    EXPECT_EQ(leftIcon->color, MyConst::MAIN_UI_COLOR_ALP);
    // Drops the left events logged so far, so that the check after the block sees only the zoom.
    TakeEvents();

    ui.SetBlockControll(true, true);
    // Releases are silenced along with presses: none of these ten calls may reach the log.
    for (auto handler :
         {&GameUIScr::dLeft, &GameUIScr::uLeft, &GameUIScr::dRight, &GameUIScr::uRight, &GameUIScr::dUp,
          &GameUIScr::uUp, &GameUIScr::dDash, &GameUIScr::uDash, &GameUIScr::dPower2, &GameUIScr::uPower2})
        (ui.*handler)();
    ui.dZoomOut();
    ui.uZoomOut();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"zoom+", "zoom-"}));
    ui.clkRestart(); // clears the block (and restarts)
    EXPECT_FALSE(ui.blockControll);
}

TEST_F(UiLevelTest, RemovingAbilitiesHidesTheirButtonsAndLetsGoOfAHeldControl) {
    Level(FlatLevel());
    GameUIScr& ui = Ui();
    // Blocking the hook runs its release even though nothing was pressed here, so a control held
    // at that moment cannot stay on.
    ui.RefreshPower(GameUIScr::ABILITY_HOOK, true, true);
    EXPECT_TRUE(ui.isHookBlocked);
    EXPECT_FALSE(ui.goPower2->activeSelf());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"hook-"}) << "its release runs";
    ui.RefreshPower(GameUIScr::ABILITY_HOOK, false, false);
    EXPECT_FALSE(ui.isHookBlocked);
    EXPECT_TRUE(ui.goPower2->activeSelf());
    ui.RefreshPower(9, true, true); // not an ability
    EXPECT_TRUE(TakeEvents().empty());

    Gs().isLeft = false;
    Gs().isZoomOut = false;
    // Without arguments the blocks are worked out from the level's own flags: left and zoom were
    // just switched off, right was not touched.
    ui.RefreshPower();
    EXPECT_TRUE(ui.isLeftBlocked);
    EXPECT_TRUE(ui.isZoomOutBlocked);
    EXPECT_FALSE(ui.isRightBlocked);
    EXPECT_FALSE(ui.goLeft->activeSelf());
    EXPECT_TRUE(ui.goRight->activeSelf());
}

TEST_F(UiLevelTest, PauseStopsTheStepsOfASoloGameAndResumeRestartsThem) {
    Level(FlatLevel());
    Gs().levelName = "First steps";
    GameUIScr& ui = Ui();
    ui.clkPause();
    EXPECT_EQ(qx::Time::timeScale, 0.f);
    EXPECT_TRUE(ui.goPause->activeSelf());
    EXPECT_EQ(ui.ttmLevel->text, "Level: First steps");
    EXPECT_EQ(ui.ttmRoom->text, "Room: offline") << "offline there is no room";
    const auto steps = qx::Time::fixedStepCount;
    const double time = qx::Time::time;
    // Frames still run while paused, but at time scale 0 they add neither a fixed step nor game
    // time.
    engine.RunFrames(30);
    EXPECT_EQ(qx::Time::fixedStepCount, steps);
    EXPECT_EQ(qx::Time::time, time);
    ui.clkResume();
    EXPECT_EQ(qx::Time::timeScale, 1.f);
    EXPECT_FALSE(ui.goPause->activeSelf());
    engine.RunFrames(3);
    // At scale 1 each frame makes exactly one fixed step, so three frames after resuming give
    // three more, with no catching up for the pause.
    EXPECT_EQ(qx::Time::fixedStepCount, steps + 3);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"pause+", "pause-"}));
}

TEST_F(UiLevelTest, EmotesAndDrawingShareOneThreeSecondTurn) {
    Level(FlatLevel());
    GameUIScr& ui = Ui();
    ui.clkSpeak(2);
    EXPECT_TRUE(ui.blockForMind);
    Seconds(1);
    ui.clkSpeak(3);  // events only
    ui.clkSpeak(-1); // the draw button waits too
    EXPECT_EQ(emotes, (std::vector<int>{2, 3, -1}));
    EXPECT_TRUE(ui.blockForMind);
    // The turn started at 0 s and this brings the clock to 3.1 s. Had the presses at 1 s restarted
    // the wait, it would last until 4 s and the next check would fail.
    Seconds(2.1f);
    EXPECT_FALSE(ui.blockForMind) << "free again three seconds after the first";
    ui.clkSpeak(-1);
    EXPECT_TRUE(ui.blockForMind);
    EXPECT_TRUE(ui.speakBtn->activeSelf());
}

TEST_F(UiLevelTest, TheMKeySwapsSoundAndMusicAndStoresThem) {
    Level(FlatLevel());
    // The two settings start out different, so a change in either one shows: on and off become off
    // and on, stored as 0 and 1.
    MyConst::isSound = true;
    MyConst::isMusic = false;
    Tap(KeyCode::M);
    EXPECT_FALSE(MyConst::isSound);
    EXPECT_TRUE(MyConst::isMusic);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(qx::PlayerPrefs::GetInt("sound", -1), 0);
    EXPECT_EQ(qx::PlayerPrefs::GetInt("music", -1), 1);
    // Both are static and would otherwise carry over into later tests.
    MyConst::isSound = MyConst::isMusic = true;
}

namespace {
class Usable : public qx::Component, public IUsable {
public:
    // Kept in call order, so a stop before its start or a repeated call would show.
    std::vector<std::string> calls;
    void StartUse() override { calls.push_back("start"); }
    void StopUse() override { calls.push_back("stop"); }
};
} // namespace
QX_COMPONENT(Usable) {}

TEST_F(UiLevelTest, TheUseButtonActsOnTheRegisteredObject) {
    Level(FlatLevel());
    GameUIScr& ui = Ui();
    // Must do nothing while no object is registered.
    ui.dUse(); // nothing registered
    auto* door = engine.CreateGameObject("door")->AddComponent<Usable>();
    auto* other = engine.CreateGameObject("other")->AddComponent<Usable>();
    ui.SetUse(door);
    EXPECT_TRUE(ui.goUse->activeSelf());
    ui.dUse();
    ui.uUse();
    EXPECT_EQ(door->calls, (std::vector<std::string>{"start", "stop"}));
    // Removal takes effect only for the object that is registered, so a call for another one
    // leaves the door usable.
    ui.RemoveUse(other);
    EXPECT_TRUE(ui.goUse->activeSelf()) << "only the registered object hides it";
    ui.RemoveUse(door);
    EXPECT_FALSE(ui.goUse->activeSelf());
    ui.SetUse(nullptr);
    ui.dUse();
    // Still the two calls from the first press and release: after the removal and the null
    // registration the button reaches nothing.
    EXPECT_EQ(door->calls.size(), 2u);
}

TEST_F(UiLevelTest, MessagesAndTheCoinPanel) {
    Level(FlatLevel());
    GameUIScr& ui = Ui();
    ui.showText("Hello", 1);
    EXPECT_TRUE(ui.goText->activeSelf());
    EXPECT_EQ(ui.ttmText->text, "Hello");
    // The second argument of showText is its time on screen in seconds, so 1.1 s is just past it.
    Seconds(1.1f);
    EXPECT_FALSE(ui.goText->activeSelf());
    ui.takeStar("Ann");
    EXPECT_EQ(ui.goTakeStarMsg->GetComponentInChildren<qx::Text>()->text, "Ann take the star!");

    // Two coins 0.5 s apart: 1 then 2, and the fade starts 1 s after the second.
    GameCoinPanelScr& panel = *ui.coinPanel;
    ui.TakeCoin();
    EXPECT_EQ(panel.text->text, "1");
    Seconds(0.5f);
    ui.TakeCoin();
    EXPECT_EQ(panel.text->text, "2");
    EXPECT_EQ(panel.sprite->color.a, 1.f);
    // This is 1.4 s after the first coin, whose fade would have begun at 1 s. The second coin's
    // begins at 1.5 s, so the panel is still opaque here, has started to fade at 1.7 s and is gone
    // at 2.7 s.
    Seconds(0.9f);
    EXPECT_EQ(panel.sprite->color.a, 1.f) << "the first coin's fade was cancelled";
    Seconds(0.3f);
    EXPECT_LT(panel.sprite->color.a, 1.f);
    EXPECT_LT(panel.text->color.a, 1.f);
    Seconds(1);
    EXPECT_EQ(panel.sprite->color.a, 0.f);
}

TEST_F(UiLevelTest, TouchButtonsShowOnceTheScreenIsTouched) {
    Level(FlatLevel());
    GameUIScr& ui = Ui();
    EXPECT_FALSE(ui.goLeft->activeSelf());
    EXPECT_TRUE(ui.goPauseBtn->activeSelf());
    // The press and the release get a frame each. The buttons are checked after the finger has
    // lifted, so they must stay once shown.
    qx::Input::FeedTouch(3, {5, 5}, true);
    engine.Step();
    qx::Input::FeedTouch(3, {5, 5}, false);
    engine.Step();
    for (auto* b : {ui.goLeft.get(), ui.goRight.get(), ui.goUp.get(), ui.goPower.get(), ui.goPower2.get()})
        EXPECT_TRUE(b->activeSelf()) << b->name;
}

TEST_F(UiLevelTest, PauseInATeamRoomKeepsTheGameRunning) {
    qx::NetHub hub;
    auto net = hub.NewClient("p1");
    net->Connect("");
    // Connecting and creating a room complete through Poll(). The loops stop after three rounds,
    // so a failure ends in the assertion below instead of hanging.
    for (int i = 0; i < 3 && !net->IsConnected(); ++i)
        net->Poll();
    qx::NetRoomOptions room;
    room.props = {{"mode", 1}, {"map", "team"}};
    net->CreateRoom("r", room);
    for (int i = 0; i < 3 && !net->InRoom(); ++i)
        net->Poll();
    ASSERT_TRUE(net->InRoom());
    // Installed before the level loads, so that GameScr finds the room and takes mode 1 from it.
    engine.Module<qx::NetModule>().Install(net);
    Level(FlatLevel());
    ASSERT_EQ(GameScr::mode, 1);
    ASSERT_FALSE(GameScr::isOffline());
    GameUIScr& ui = Ui();
    ui.clkPause();
    EXPECT_EQ(qx::Time::timeScale, 1.f);
    EXPECT_TRUE(ui.goPause->activeSelf());
    EXPECT_EQ(ui.ttmRoom->text, "Room: r");
    const auto steps = qx::Time::fixedStepCount;
    engine.RunFrames(5);
    // One step per frame, as in play: the panel is open but the others' game cannot be stopped.
    EXPECT_EQ(qx::Time::fixedStepCount, steps + 5);
    // Resume sets the time scale saved by the last solo pause: 1 here.
    qx::Time::timeScale = 0.5f;
    // The 0.5 set by hand is overwritten, which shows that resume writes the scale even when the
    // pause left it alone.
    ui.clkResume();
    EXPECT_EQ(qx::Time::timeScale, 1.f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"pause+", "pause-"}));
}

TEST_F(UiLevelTest, PressesReachTheHerosMovementAndARemovedAbilityDoesNot) {
    Level(FlatLevel());
    engine.RunFrames(30); // the hero lands
    auto x = [&] { return Hero().GetPos().x; };
    const float start = x();
    Press(KeyCode::D, true);
    engine.RunFrames(20);
    // At a walking speed of 7 units a second, 20 frames cover about 2.3 units; the lower limit
    // leaves room for the start.
    EXPECT_GT(x(), start + 1.5f) << "running right";
    Press(KeyCode::D, false);
    // A few frames to come to rest before the position is taken as the reference.
    engine.RunFrames(5);
    const float stopped = x();
    engine.RunFrames(10);
    EXPECT_NEAR(x(), stopped, 0.05f) << "the release reached the hero";

    Ui().isLeftBlocked = true;
    Press(KeyCode::A, true);
    engine.RunFrames(20);
    EXPECT_NEAR(x(), stopped, 0.05f) << "a removed ability does not move the hero";
    Press(KeyCode::A, false);
    // The blocked left key still appears in the log: the block stops the movement, not the event.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"right+", "right-", "left+", "left-"}));

    const float ground = Hero().GetPos().y;
    Press(KeyCode::Space, true);
    engine.RunFrames(10);
    EXPECT_GT(Hero().GetPos().y, ground + 1) << "the jump reached the hero";
    Press(KeyCode::Space, false);
}
