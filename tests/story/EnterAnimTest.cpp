// The story intro's robot update: the dial's timeline, the turn, the refused early press, the
// finished update and the skip of a continued chapter.
#include <cmath>
#include <vector>

#include "foundation/MyConst.h"
#include "gameplay/UiFixture.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/CameraEffects.h"
#include "platform/ui/Graphic.h"
#include "story/EnterAnimScr.h"

namespace {
// An EnterAnimScr is built by hand from blank parts in a flat level, and its timeline is then
// stepped frame by frame. At() carries it through the start, the automatic fill and the wait for a
// turn, DragLoadAt() with points from Round() turns the dial, and UpdateRobot() or
// LoadUpdateRobot() completes the update. The checks read which parts are on, the fill, the glitch
// strength and the number of heroes.
class EnterAnimTest : public UiLevelTest {
protected:
    EnterAnimTest() {
        Level(FlatLevel());
        // The level may bring a hero of its own, so the tests compare with this count instead of a
        // fixed number.
        heroesAtStart = Heroes();
        qx::GameObject* root = engine.CreateGameObject("intro");
        // The root stays inactive until all references are set, so the script does not go live
        // with half of them missing.
        root->SetActive(false);
        intro = root->AddComponent<EnterAnimScr>();
        // These parts start hidden, so one found active later was switched on by the script. The
        // old robot and the figure made after the loop start visible for the opposite reason.
        for (auto* ref : {&intro->updBtn, &intro->circle, &intro->nrt, &intro->help, &intro->b1, &intro->b2,
                          &intro->b3, &intro->b4, &intro->newB, &intro->spawner, &intro->blackBtn,
                          &intro->whiteSound, &intro->doneSound}) {
            *ref = engine.CreateGameObject("part", root->transform());
            (*ref)->SetActive(false);
        }
        intro->oldb = engine.CreateGameObject("old", root->transform());
        intro->hero = engine.CreateGameObject("figure", root->transform());
        intro->bimg = engine.CreateGameObject("fill", root->transform())->AddComponent<qx::Image>();
        intro->bimg->fillAmount = 0;
        // An alpha other than 1 lets a later test see that the finished colour replaces red, green
        // and blue but keeps the transparency.
        intro->bimg->color.a = 0.6f;
        intro->hideWithUpdate.emplace_back(intro->bimg->gameObject());
        qx::GameObject* fx = engine.CreateGameObject("effects");
        intro->analogGlitch = fx->AddComponent<qx::AnalogGlitch>();
        intro->cfp = fx->AddComponent<qx::ChromaticAberration>();
        intro->cfptv = fx->AddComponent<qx::VhsDistortion>();
        intro->cfptv->SetOn(false);
        root->SetActive(true);
    }
    ~EnterAnimTest() override {
        // Round() takes (960, 540) as the middle of the screen, which holds only at this size.
        qx::Screen::width = 1920;
        qx::Screen::height = 1080;
    }
    size_t Heroes() { return engine.FindObjectsOfType<PlayerGOscr>().size(); }
    static bool On(const qx::Ref<qx::GameObject>& go) { return go->activeSelf(); }
    // Runs frames until `seconds` of game time have passed since the intro was made.
    void At(float seconds) {
        // The time is absolute, so a moment already passed runs nothing. The small slack keeps
        // rounding in the summed frame times from adding one frame too many.
        while (elapsed + 1e-4 < seconds) {
            engine.Step();
            elapsed += qx::Time::fixedDeltaTime;
        }
    }
    // The pointer at `degrees` round the middle of the screen.
    static qx::Vector2 Round(float degrees) {
        // Degrees grow counter-clockwise from the right, with y pointing up, so a falling angle is
        // a clockwise turn.
        const float a = degrees * qx::Mathf::PI / 180;
        return {960 + 300 * std::cos(a), 540 + 300 * std::sin(a)};
    }
    void ToTheTurn() {
        At(intro->showBtnTime + intro->tt + 0.1f);
        ASSERT_EQ(intro->state, EnterAnimScr::WAIT_DRAG);
    }
    void TurnToFull() {
        float deg = 170;
        // Not every call counts: the first angle, 165, is above the starting 0, and passing the
        // left side makes the angle jump up. So the loop runs until the state changes, with 200
        // calls as the limit for a dial that never fills.
        for (int i = 0; i < 200 && intro->state != EnterAnimScr::FULL; ++i) intro->DragLoadAt(Round(deg -= 5));
        ASSERT_EQ(intro->state, EnterAnimScr::FULL);
    }

    EnterAnimScr* intro = nullptr;
    size_t heroesAtStart = 0;
    double elapsed = 0;
};
} // namespace

TEST_F(EnterAnimTest, TheDialFillsHalfwayByItselfWhileTheGlitchFades) {
    At(0.1f);
    EXPECT_EQ(intro->state, EnterAnimScr::START);
    EXPECT_GT(intro->Glitch(), 0.95f);
    At(4.4f);
    // The glitch falls in a straight line from 1 to 0.3 over the first 4.5 seconds; at 4.4 it is
    // about 0.316.
    EXPECT_NEAR(intro->Glitch(), 1 - 0.7f * 4.4f / 4.5f, 0.01f);
    EXPECT_FALSE(On(intro->circle));
    At(4.6f);
    EXPECT_EQ(intro->state, EnterAnimScr::AUTO_FILL) << "the plug-in is found";
    EXPECT_TRUE(On(intro->circle));
    EXPECT_FALSE(On(intro->updBtn));
    At(5.6f);
    EXPECT_TRUE(On(intro->updBtn)) << "the button follows a second later";
    At(6.5f);
    // The fill began at 4.5, so 2 seconds have passed, and half a dial in 4 seconds is an eighth a
    // second: 0.25.
    EXPECT_NEAR(intro->bimg->fillAmount, 2.0f / 8, 0.02f) << "half of the dial over 4 s";
    At(8.4f);
    EXPECT_LT(intro->bimg->fillAmount, 0.5f);
    EXPECT_NEAR(intro->Glitch(), 0.04f, 0.01f);
    // The automatic fill ends at 4.5 + 4 = 8.5 seconds, and from there the dial waits for the
    // player.
    At(8.7f);
    EXPECT_EQ(intro->state, EnterAnimScr::WAIT_DRAG);
    EXPECT_NEAR(intro->bimg->fillAmount, 0.5f, 0.01f);
    EXPECT_TRUE(intro->analogGlitch->IsOn());
    EXPECT_FLOAT_EQ(intro->analogGlitch->colorDrift, intro->Glitch()) << "one value for all four";
}

TEST_F(EnterAnimTest, OnlyAClockwiseTurnWhileWaitingFillsTheDial) {
    At(5);
    // From 90 to 60 would be a valid clockwise turn, but at 5 seconds the dial is still filling by
    // itself.
    intro->DragLoadAt(Round(90));
    intro->DragLoadAt(Round(60));
    EXPECT_FLOAT_EQ(intro->del2, 0.5f) << "a turn during the automatic fill is ignored";
    ToTheTurn();
    struct Row {
        float degrees;
        bool counts;
    };
    // Each angle is judged against the row before it, whether or not that row counted, so the rows
    // cannot be reordered. The range runs from -180 to 180.
    const Row rows[] = {
        {90, false},   // the angle starts at 0: 90 is above it
        {60, true},    // clockwise
        {60, false},   // holding still
        {80, false},   // back, counter-clockwise
        {50, true},
        {179, false},  // across the left, clockwise, jumps up the range
        {-179, true},  // from the top of the range to the bottom
    };
    float want = 0.5f;
    for (const Row& row : rows) {
        const float before = intro->circle->transform()->localEulerAngles().z;
        intro->DragLoadAt(Round(row.degrees));
        if (row.counts) want += intro->speedUpdateByDrag;
        EXPECT_NEAR(intro->del2, want, 1e-5f) << row.degrees;
        const float turned = intro->circle->transform()->localEulerAngles().z - before;
        // The angle may be read back wrapped: a turn from 0 to 354 gives a difference of 354,
        // which the remainder folds to -6.
        EXPECT_NEAR(std::remainder(turned, 360.f), row.counts ? -6.f : 0.f, 1e-3f) << row.degrees;
    }
    EXPECT_NEAR(intro->bimg->fillAmount, want, 1e-5f);
    // The remaining glitch follows the fill, from 0.04 at half to 0 at a full dial.
    EXPECT_NEAR(intro->Glitch(), 0.08f - 0.08f * want, 1e-5f);
}

TEST_F(EnterAnimTest, TheHintBlinksAfterFourSecondsWithoutATurn) {
    ToTheTurn();
    const float waitStart = static_cast<float>(elapsed);
    At(waitStart + 3.9f);
    EXPECT_FALSE(On(intro->help));
    At(waitStart + 4.2f);
    EXPECT_TRUE(On(intro->help));
    // The angle starts at 0, so 10 does not count as a turn; the step back to 0 does.
    intro->DragLoadAt(Round(10));
    intro->DragLoadAt(Round(0));
    EXPECT_FALSE(On(intro->help)) << "a turn hides it and starts the wait again";
    // The turn came at 4.2, so the next hint is due at about 8.2: still hidden at 8.0, shown at
    // 8.5. It goes off again some 4 seconds later, before 12.5.
    At(waitStart + 8.0f);
    EXPECT_FALSE(On(intro->help));
    At(waitStart + 8.5f);
    EXPECT_TRUE(On(intro->help));
    At(waitStart + 12.5f);
    EXPECT_FALSE(On(intro->help));
}

TEST_F(EnterAnimTest, AnEarlyPressIsRefusedAsOftenAsItComes) {
    // The times cover the start (1), the automatic fill (6) and the wait for a turn (9 and 9.5).
    // In each, the press may only show the refusal and must leave the old robot and the hero count
    // alone.
    for (float t : {1.f, 6.f, 9.f, 9.5f}) {
        At(t);
        intro->UpdateRobot();
        EXPECT_TRUE(On(intro->nrt)) << t;
        EXPECT_FALSE(On(intro->b1)) << t;
        EXPECT_TRUE(On(intro->oldb)) << t;
        EXPECT_EQ(Heroes(), heroesAtStart) << t;
    }
}

TEST_F(EnterAnimTest, AFullDialLetsTheUpdateSwapTheRobotAndBringTheHeroOnce) {
    ToTheTurn();
    TurnToFull();
    EXPECT_FALSE(On(intro->circle));
    EXPECT_TRUE(On(intro->blackBtn));
    EXPECT_TRUE(On(intro->doneSound));
    const qx::Color done = intro->doneColor;
    EXPECT_TRUE(qx::Color::Near(intro->bimg->color, {done.r, done.g, done.b, 0.6f})) << "see-through kept";
    EXPECT_FLOAT_EQ(intro->Glitch(), 0);

    const float pressed = static_cast<float>(elapsed);
    intro->UpdateRobot();
    // No frame has run since the press, so the whole swap must happen inside UpdateRobot().
    for (auto* go : {&intro->b1, &intro->b2, &intro->b3, &intro->b4, &intro->newB, &intro->whiteSound, &intro->spawner})
        EXPECT_TRUE(On(*go));
    for (auto* go : {&intro->updBtn, &intro->circle, &intro->help, &intro->oldb, &intro->hero})
        EXPECT_FALSE(On(*go));
    EXPECT_FALSE(intro->bimg->gameObject()->activeSelf());
    EXPECT_FALSE(intro->cfp->IsOn());
    EXPECT_TRUE(intro->cfptv->IsOn());
    EXPECT_EQ(Heroes(), heroesAtStart + 1);
    At(pressed + 0.9f);
    EXPECT_TRUE(intro->cfptv->IsOn());
    At(pressed + 1.1f);
    EXPECT_FALSE(intro->cfptv->IsOn()) << "the worn-tape flash lasts a second";

    // Both ways into the finished update are tried again, since either could bring a second hero.
    intro->UpdateRobot();
    intro->LoadUpdateRobot();
    EXPECT_EQ(Heroes(), heroesAtStart + 1) << "one update, one hero";
}

TEST_F(EnterAnimTest, AContinuedChapterShowsTheFinishedUpdateAtOnceAndNothingComesBack) {
    intro->LoadUpdateRobot();
    EXPECT_EQ(intro->state, EnterAnimScr::FULL);
    EXPECT_TRUE(On(intro->b1));
    EXPECT_FALSE(On(intro->oldb));
    EXPECT_EQ(Heroes(), heroesAtStart + 1);
    // By 7 seconds the normal timeline would have shown the dial (4.5) and the button (about 5.5),
    // so the skip must also have cancelled those steps.
    At(7);
    EXPECT_FALSE(On(intro->circle)) << "the plug-in is not found a second time";
    EXPECT_FALSE(On(intro->updBtn));
    EXPECT_EQ(intro->state, EnterAnimScr::FULL);
}
