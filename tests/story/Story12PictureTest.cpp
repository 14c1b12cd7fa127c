/*
 * Plays the chapter 12 picture puzzle and the tick box that lets the guide go on. The fixture
 * builds the closed panel by hand, with nine pictures under a grid and the signs that the verdict
 * switches. Tests open the panel by activating it, click pictures by number, and run the engine's
 * frames until the delayed verdict shows. The third selected picture closes the panel, so another
 * round has to open it again. The clock is global state and is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "story/Captcha_3_scr.h"
#include "story/HistorianBot.h"
#include "story/Story12Captcha2.h"

using namespace qx;

namespace {

// The chapter-12 puzzle panel with nine pictures, its signs and the trigger that opens it.
struct PicturePuzzle : ::testing::Test {
    ~PicturePuzzle() override { Time::Reset(); }

    // Has to be declared before the object pointers: members are initialized in declaration order,
    // and their initializers already create objects through the engine.
    Engine engine;
    GameObject* panelGo = engine.CreateGameObject("captcha2");
    Story12Captcha2* puzzle = nullptr;
    GameObject *loadGo = Obj("load", false), *robot = Obj("robot", false), *man = Obj("man", false);
    GameObject *oldL = Obj("old", true), *newL = Obj("new", true), *trigger = Obj("trigger", true);

    PicturePuzzle() {
        Time::Reset();
        panelGo->SetActive(false);  // built closed, as the scene has it
        GameObject* grid = engine.CreateGameObject("pictures");
        grid->transform()->SetParent(panelGo->transform());
        puzzle = panelGo->AddComponent<Story12Captcha2>();
        puzzle->btnParrents = grid->transform();
        for (int i = 0; i < 9; ++i) {
            GameObject* p = engine.CreateGameObject("pic" + std::to_string(i));
            p->transform()->SetParent(grid->transform());
            puzzle->btns.push_back(p->AddComponent<Image>());
        }
        puzzle->loadGo = loadGo;
        puzzle->letterROBOT = robot;
        puzzle->lettterMAN = man;
        puzzle->oldLetter = oldL;
        puzzle->newLetter = newL;
        puzzle->trigger = trigger;
    }

    GameObject* Obj(const char* name, bool on) {
        GameObject* g = engine.CreateGameObject(name);
        g->SetActive(on);
        return g;
    }
    void Open() { panelGo->SetActive(true); }
    // The cast drops the fraction, so two frames are added to make sure the time has really
    // passed: a quotient of 99.99 becomes 99 and then 101 frames.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s / Time::fixedDeltaTime) + 2); }
    // Counts by the colour the player sees and not by the puzzle's counter, so the tests can check
    // the two separately.
    int Selected() const {
        int n = 0;
        for (auto& b : puzzle->btns) n += b->color == puzzle->cc ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(PicturePuzzle, ThreeSelectedPicturesGetTheVerdictOfTheTable) {
    struct Case {
        std::vector<int> clicks;
        bool robotVerdict;
    };
    // Pictures 0..2 are the right ones: two of them make a person, fewer a robot.
    const Case cases[] = {
        {{0, 1, 5}, false}, {{0, 2, 8}, false}, {{1, 2, 0}, false}, {{2, 1, 3}, false},
        {{0, 4, 5}, true},  {{3, 2, 7}, true},  {{6, 7, 8}, true},  {{1, 3, 4}, true},
    };
    for (const Case& c : cases) {
        // The cases share one puzzle, so what an earlier verdict switched is put back before the
        // panel opens again.
        puzzle->pass = false;
        trigger->SetActive(true);
        robot->SetActive(false);
        man->SetActive(false);
        Open();
        // The order of the clicks must not matter: 2, 1, 3 holds two right pictures and gives a
        // person, while 3, 2, 7 holds one and gives a robot.
        for (int id : c.clicks) puzzle->Click(id);
        SCOPED_TRACE(::testing::Message() << c.clicks[0] << "," << c.clicks[1] << "," << c.clicks[2]);
        EXPECT_FALSE(panelGo->activeSelf()) << "the panel closes itself on the verdict";
        EXPECT_TRUE(loadGo->activeSelf());
        // The verdict comes with a delay. The loading sign is on right after the third click and
        // has to be off again within these two seconds.
        Seconds(2.f);
        EXPECT_FALSE(loadGo->activeSelf());
        EXPECT_FALSE(oldL->activeSelf());
        EXPECT_EQ(puzzle->pass, c.robotVerdict);
        EXPECT_EQ(robot->activeSelf(), c.robotVerdict);
        EXPECT_EQ(man->activeSelf(), !c.robotVerdict);
        EXPECT_EQ(trigger->activeSelf(), !c.robotVerdict) << "only the robot verdict takes the puzzle away";
    }
}

TEST_F(PicturePuzzle, DeselectingCountsDownAndTheVerdictWaitsForExactlyThree) {
    Open();
    puzzle->Click(0);
    puzzle->Click(4);
    puzzle->Click(4);  // changed its mind
    // Clicks 0, 4, 4 count up to two and back to one, so picture 5 makes it two and the panel
    // stays open.
    EXPECT_EQ(puzzle->counter, 1);
    puzzle->Click(5);
    EXPECT_TRUE(panelGo->activeSelf());
    EXPECT_EQ(Selected(), 2);
    // Numbers outside 0 to 8 must neither crash nor count as a selection.
    puzzle->Click(42);  // no such picture
    puzzle->Click(-1);
    EXPECT_EQ(puzzle->counter, 2);
    puzzle->Click(1);  // 0, 5, 1: a person
    EXPECT_FALSE(panelGo->activeSelf());
    Seconds(2.f);
    EXPECT_TRUE(man->activeSelf());
    EXPECT_FALSE(puzzle->pass);
}

TEST_F(PicturePuzzle, ReopeningAfterAPersonVerdictStartsCleanInANewOrder) {
    // A fixed seed gives the same shuffles on every run, so the check on the orders cannot fail by
    // chance.
    Random::Seed(7);
    Open();
    Transform* grid = puzzle->btnParrents.get();
    std::set<std::vector<std::string>> orders;
    auto order = [&] {
        std::vector<std::string> names;
        for (Transform* c : grid->Children()) names.push_back(c->gameObject()->name);
        return names;
    };
    orders.insert(order());
    for (int round = 0; round < 4; ++round) {
        // The verdict goes by the picture's number and not by its place in the grid: 0, 1, 2 make
        // a person in every round, however the pictures lie.
        puzzle->Click(0);
        puzzle->Click(1);
        puzzle->Click(2);
        Seconds(2.f);
        ASSERT_TRUE(man->activeSelf());
        puzzle->ChangeLetter();
        EXPECT_FALSE(man->activeSelf());
        EXPECT_TRUE(trigger->activeSelf());
        Open();
        EXPECT_EQ(puzzle->counter, 0);
        EXPECT_EQ(Selected(), 0);
        // A shuffle may only reorder the pictures; nine children mean that none was lost or added.
        EXPECT_EQ(grid->childCount(), 9);
        orders.insert(order());
    }
    // Up to five orders are collected, and a shuffle may repeat one, so the test asks for just two
    // different ones.
    EXPECT_GT(orders.size(), 1u) << "the pictures are shuffled when the panel opens";
}

TEST_F(PicturePuzzle, TheTickedBoxLetsTheGuideGoOnAfterAMoment) {
    GameObject* guideGo = engine.CreateGameObject("guide");
    auto* guide = guideGo->AddComponent<HistorianBot>();
    guide->text = {"welcome", "tick the box", "so you are not a robot", "then answer like one"};
    // While blockDialog equals the current step, AddStep does not advance. The value -1 matches no
    // line and so holds nothing.
    guide->blockDialog = 1;
    guide->step = 1;
    guide->AddStep();  // held: the line of the box comes again
    EXPECT_EQ(guide->step, 1);

    auto* box = engine.CreateGameObject("box")->AddComponent<Captcha_3_scr>();
    box->hist = guide;
    box->go1 = Obj("empty", true);
    box->go2 = Obj("ticked", false);
    box->Click();
    EXPECT_FALSE(box->go1->activeSelf());
    EXPECT_TRUE(box->go2->activeSelf());
    Seconds(1.5f);
    EXPECT_EQ(guide->blockDialog, 1) << "not yet";
    // Both waits add up to two seconds and a few frames, so the release has to fall between about
    // 1.5 and 2 seconds after the click.
    Seconds(0.5f);
    EXPECT_EQ(guide->blockDialog, -1);
    EXPECT_EQ(guide->step, 2) << "the next line is the guide's answer";
    box->Click();  // touched again
    Seconds(2.f);
    EXPECT_EQ(guide->step, 2) << "a second tick skips nothing";
    guide->AddStep();
    EXPECT_EQ(guide->step, 3) << "and nothing holds it any more";
}
