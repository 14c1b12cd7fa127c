/*
 * Plays small levels and checks the panels shown over them: dialog box, win screen, pause clock,
 * challenge tasks and the host's player list. Where a test needs a certain elapsed time it moves
 * the level's startTime back from the current engine time, while the win screen's running counters
 * get game seconds to finish. Lines is a scripted dialog source that records what the box calls on
 * it. Results are read from the panels' texts and also from what was saved.
 */
#include "UiFixture.h"

#include <cmath>
#include <limits>

#include "foundation/MyConst.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameNetUIScr.h"
#include "gameplay/IDialog.h"
#include "gameplay/LastWord.h"
#include "gameplay/PauseTimerScr.h"
#include "gameplay/TaskManagerScr.h"
#include "gameplay/WinScreenScr.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "world/CoinScr.h"

namespace {
// Three lines; the step runs past the end to -1.
class Lines : public qx::Component, public IDialog {
public:
    int step = 0;
    std::vector<std::shared_ptr<qx::Sprite>> faces;
    std::vector<int> shown;
    int ended = 0;
    std::vector<std::string> GetText() override { return {"one", "two", "three"}; }
    std::optional<std::vector<std::shared_ptr<qx::Sprite>>> GetFace() override {
        // No pictures is reported as nullopt rather than an empty list; the box then falls back to
        // its defaultFace.
        if (faces.empty()) return std::nullopt;
        return faces;
    }
    void ShowId(int s) override { shown.push_back(s); }
    // The third AddStep makes step 3, which is reported as -1, the sign that the dialog is over.
    // Nothing lowers step again, so a source that has ended stays ended.
    int GetDialogStep() override { return step < 3 ? step : -1; }
    void AddStep() override { ++step; }
    void DialogEnd() override { ++ended; }
};

std::shared_ptr<qx::Sprite> Picture() {
    // Each call makes a new sprite, so comparing pointers tells one picture from another.
    return qx::Sprite::Create(qx::Texture2D::Create(4, 4, qx::Color::white()), {0, 0, 4, 4}, {0.5f, 0.5f}, 4,
                              {0, 0, 0, 0});
}
} // namespace
QX_COMPONENT(Lines) {}

TEST_F(UiLevelTest, TheDialogBoxStepsThroughASourceAndClosesAfterItsLastLine) {
    Level(FlatLevel());
    Dialog& box = *Ui().GetDialog();
    auto* source = engine.CreateGameObject("robot")->AddComponent<Lines>();
    const auto face = Picture();
    source->faces = {face};
    EXPECT_FALSE(Ui().IsDialog());
    box.ShowDialog(source);
    EXPECT_TRUE(Ui().IsDialog());
    EXPECT_EQ(box.text->text, "one");
    EXPECT_TRUE(box.notEndFrame->activeSelf());
    EXPECT_FALSE(box.endFrame->activeSelf());
    box.Click();
    EXPECT_EQ(box.text->text, "two");
    box.Click();
    EXPECT_EQ(box.text->text, "three");
    EXPECT_TRUE(box.endFrame->activeSelf()) << "the end mark comes with the last line";
    EXPECT_FALSE(box.notEndFrame->activeSelf());
    EXPECT_EQ(box.face->sprite, face) << "one picture serves every line";
    EXPECT_EQ(source->ended, 0);
    // This click takes the step from 2 to 3, so the source answers -1: the box closes, calls
    // DialogEnd once and lets go of the source. ShowId is not called for the -1, which is why the
    // recorded ids stop at 2.
    box.Click();
    EXPECT_FALSE(box.isShow());
    EXPECT_EQ(source->ended, 1);
    EXPECT_EQ(box.GetDialog(), nullptr);
    EXPECT_EQ(source->shown, (std::vector<int>{0, 1, 2}));

    // An ended source is not shown; without pictures the default face is.
    box.ShowDialog(source);
    EXPECT_FALSE(box.isShow());
    auto* plain = engine.CreateGameObject("sign")->AddComponent<Lines>();
    box.defaultFace = Picture();
    box.ShowDialog(plain);
    EXPECT_EQ(box.face->sprite, box.defaultFace);
    box.Hide(source); // not the one shown
    EXPECT_TRUE(box.isShow());
    box.Hide(plain);
    EXPECT_FALSE(box.isShow());
    // Hiding the source on show counts as its end even though it is still at its first line, while
    // the Hide for the other source had no effect.
    EXPECT_EQ(plain->ended, 1);
}

TEST_F(UiLevelTest, WinningAMapFromAFileShowsAndStoresTheTimeWithoutANextLevel) {
    Level(FlatLevel());
    ASSERT_EQ(GameScr::gameType, MyConst::MAP_TYPE_CASTOM);
    Seconds(2);
    const double started = Gs().startTime;
    Gs().Win(-1);
    GameUIScr& ui = Ui();
    auto& win = *ui.goWin->GetComponent<WinScreenScr>();
    ASSERT_TRUE(ui.goWin->activeSelf());
    // No frame runs between Win and this line, so Time::time is still the moment of the win and
    // the same duration can be worked out here. The panel keeps whole seconds, the saved value
    // keeps the fraction.
    const float t = static_cast<float>(qx::Time::time - started);
    EXPECT_EQ(win.timeInSec, static_cast<int>(t));
    EXPECT_NEAR(qx::PlayerPrefs::GetFloat("time0GameController", -1), t, 1e-4);
    EXPECT_NEAR(Gs().timeForWin, t, 1e-4);
    EXPECT_FALSE(win.nextLevel->activeSelf());
    // The label counts up in game time: it still reads 0:00 in the frame of the win and must have
    // reached the full time once the wait below is over.
    EXPECT_EQ(win.time->text, "0:00");
    Seconds(1.8f + 1.1f);
    EXPECT_EQ(win.time->text, MyFunc::Time(win.timeInSec));
    EXPECT_EQ(win.death->text, "0") << "a map from a file counts only its time";
}

TEST_F(UiLevelTest, AWonMapShowsItsNameAndClosingTextAndThePauseSaysWhatIsPlayed) {
    Level(FlatLevel(kHeader + "L;See you on the next floor!;L;"));
    Ui().clkPause();
    EXPECT_EQ(Ui().ttmLevel->text, "Level: test"); // the map file's name
    EXPECT_EQ(Ui().ttmRoom->text, "Room: offline");
    Ui().clkResume();
    Gs().Win(-1);
    GameUIScr& ui = Ui();
    ASSERT_TRUE(ui.goWin->activeSelf());
    EXPECT_EQ(ui.goWin->GetComponent<WinScreenScr>()->level->text, "test");
    LastWord* words = ui.goWin->GetComponentInChildren<LastWord>(true);
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->gameObject()->activeInHierarchy());
    EXPECT_EQ(words->GetComponent<qx::Text>()->text, "See you on the next floor!");
}

TEST_F(UiLevelTest, ATeamWinShowsMinutesAndSecondsWithoutALeadingZero) {
    Level(FlatLevel());
    auto& win = *Ui().goWin->GetComponent<WinScreenScr>();
    // 65.4 seconds is one minute and 5 whole seconds, written "1:5" here, while the pause clock
    // pads its seconds to two digits. The saved time keeps the .4.
    Gs().startTime = qx::Time::time - 65.4;
    win.setFirst("Ann");
    EXPECT_EQ(win.time->text, "1:5");
    EXPECT_NEAR(qx::PlayerPrefs::GetFloat(WinScreenScr::TimeKey(), -1), 65.4f, 1e-3);
}

TEST_F(UiLevelTest, ChallengeTasksCountCoinsDeathsAndTheTimeGoal) {
    // Two coins beside the first checkpoint: the hero spawns on one of them.
    Level({kHeader, "2;1;0;0;1;1;;", "0;2;5;-1;20;1;;", "6;3;0;0;1;1;;", "6;4;6;3;1;1;;", "2;5;10;0;1;1;;"});
    qx::GameObject* go = engine.CreateGameObject("tasks");
    auto* tasks = go->AddComponent<TaskManagerScr>();
    tasks->coinCount = engine.CreateGameObject("count", go->transform())->AddComponent<qx::Text>();
    tasks->coinComplite = engine.CreateGameObject("coinMark", go->transform());
    tasks->deathComplite = engine.CreateGameObject("deathMark", go->transform());
    engine.RunFrames(2);
    EXPECT_EQ(tasks->coinCount->text, "0/2");
    // The counter is not live. The coin at x = 0 is already taken, yet the text goes from 0/2 to
    // 1/2 only through this call, with no frame in between.
    tasks->Refresh();
    EXPECT_EQ(tasks->coinCount->text, "1/2");
    EXPECT_FALSE(tasks->IsWinCoin());
    EXPECT_FALSE(tasks->coinComplite->activeSelf());
    EXPECT_TRUE(tasks->deathComplite->activeSelf());
    MoveHero(6, 3);
    tasks->Refresh();
    EXPECT_TRUE(tasks->IsWinCoin());
    EXPECT_TRUE(tasks->coinComplite->activeSelf());
    // The death mark starts switched on and is lost with the first death, again only shown after a
    // Refresh.
    Gs().IDie();
    tasks->Refresh();
    EXPECT_FALSE(tasks->IsWinDeath());
    EXPECT_FALSE(tasks->deathComplite->activeSelf());

    // The limit lies between 200.9 and 201, so 200 seconds and any tested fraction is still in
    // time. Infinity passes as well, which a plain comparison with a limit would not give.
    const std::pair<float, bool> times[] = {
        {std::numeric_limits<float>::infinity(), true}, {185.6f, true}, {200.9f, true}, {201.f, false}};
    for (auto [t, inTime] : times) {
        Gs().timeForWin = t;
        EXPECT_EQ(tasks->IsWinTime(), inTime) << t;
    }
}

TEST_F(UiLevelTest, AChallengeWinRunsItsCountersAndStoresTheResult) {
    GameScr::loadMapInfo.reset();
    Level(FlatLevel());
    // Set after Level, which leaves the type of a map from a file; from here on Win treats the
    // level as a challenge. The 7 in the expected title comes from the name "cm7".
    GameScr::gameType = MyConst::MAP_TYPE_CM;
    Gs().levelName = "cm7";
    Gs().deathCount = 2;
    auto* tasks = engine.CreateGameObject("tasks")->AddComponent<TaskManagerScr>();
    engine.RunFrames(1);
    auto& win = *Ui().goWin->GetComponent<WinScreenScr>();
    win.deathLine = engine.CreateGameObject("deathLine");
    win.timeLine = engine.CreateGameObject("timeLine");
    Gs().haveDied = true;
    Gs().Win(-1);
    EXPECT_EQ(win.level->text, MyConst::HARD_LEVEL_SIGN + " 7");
    const LevelWinSaveInfo saved = SaveManager::GetLevelSaveInfo("cm7", false);
    EXPECT_TRUE(saved.complite);
    EXPECT_TRUE(saved.c);
    EXPECT_FALSE(saved.d);
    EXPECT_TRUE(saved.t);
    Seconds(1.8f + 1.1f);
    EXPECT_EQ(win.death->text, "2");
    // The two lines follow the goals: the hero has died, so the death line is off, and the win
    // came well within the time limit, so the time line is on.
    EXPECT_FALSE(win.deathLine->activeSelf());
    EXPECT_TRUE(win.timeLine->activeSelf());
    EXPECT_TRUE(tasks->IsWinCoin()) << "a level without coins has them all";
    // gameType is static and ResetStatics does not cover it, so it is put back here for the tests
    // that run later in the same process.
    GameScr::gameType = MyConst::MAP_TYPE_CASTOM;
}

TEST_F(UiLevelTest, ThePauseClockShowsTheTimeSinceTheStart) {
    Level(FlatLevel());
    auto* clock = engine.CreateGameObject("clock")->AddComponent<PauseTimerScr>();
    clock->text = clock->gameObject()->AddComponent<qx::Text>();
    // 125 whole seconds are 2 * 60 + 5, hence "2:05". The .7 leaves room for the frame stepped
    // below, which would otherwise risk moving the clock on to the next second.
    Gs().startTime = qx::Time::time - 125.7;
    engine.Step();
    EXPECT_EQ(clock->text->text, "2:05");
}

TEST_F(UiLevelTest, TheHostsPlayerListHasARowPerPlayerWithAKickButton) {
    Level(FlatLevel());
    qx::GameObject* host = engine.CreateGameObject("isHost");
    qx::GameObject* list = engine.CreateGameObject("playerList", host->transform());
    qx::GameObject* view = engine.CreateGameObject("view", list->transform());
    engine.CreateGameObject("content", view->transform());
    qx::GameObject* row = engine.CreateGameObject("row");
    // The name has to be created before the kick button: the finished row is read through
    // GetChild(0), which must be the name.
    engine.CreateGameObject("name", row->transform())->AddComponent<qx::Text>();
    engine.CreateGameObject("kick", row->transform())->SetActive(false);
    row->AddComponent<PlayerButtonInGameScr>()->kickBtn = row->transform()->Find("kick")->gameObject();
    // This row is only the template and has no parent; the list gets its own row from it, placed
    // under "content".
    row->SetActive(false);
    qx::GameObject* ui = engine.CreateGameObject("net");
    // Inactive until goIsHost and the row template are assigned, because the component finds
    // goPlayerListContent under the host object when it wakes.
    ui->SetActive(false);
    auto* net = ui->AddComponent<GameNetUIScr>();
    net->goIsHost = host;
    net->pPlayerInGameBtn = row;
    ui->SetActive(true);
    ASSERT_EQ(net->goPlayerListContent->name, "content");

    PlayerGOscr& me = Hero();
    me.nickName = "Ann";
    net->addPlayerToList(&me);
    ASSERT_EQ(net->pbList.size(), 1u);
    PlayerButtonInGameScr& added = *net->pbList[0];
    EXPECT_EQ(added.transform()->parent()->gameObject()->name, "content");
    EXPECT_EQ(added.transform()->GetChild(0)->gameObject()->GetComponent<qx::Text>()->text, "Ann");
    // Each click on a row flips its kick button: shown by the first, hidden by the second.
    added.click();
    EXPECT_TRUE(added.kickBtn->activeSelf());
    added.click();
    EXPECT_FALSE(added.kickBtn->activeSelf());
    net->clkHost();
    EXPECT_FALSE(list->activeSelf());
    // The row is found by its player and removed even while the list is hidden.
    net->removePlayer(&me);
    EXPECT_TRUE(net->pbList.empty());
}
