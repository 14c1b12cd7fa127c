/*
 * Runs the scripts of the last chapter in a hand-built flat level and checks them by what becomes
 * visible, where things move and when. Spider builds the spider with its box, target spot and
 * paused timeline; CheckBox then either winks and starts the ending or sends the grabber first,
 * and both roads lead to the Story20Scr that the fixture made. Several tests count steps or
 * seconds, so a changed delay or speed shows up as a moved milestone. The game state and the
 * developer variable outlive a test, so the destructor resets them.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/DeveloperCheats.h"
#include "foundation/MyConst.h"
#include "gameplay/UiFixture.h"
#include "menus/MenuScr.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/Animator.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "presentation/MyColorScr.h"
#include "story/SpiderAnimScr.h"
#include "story/Story20Final.h"
#include "story/Story20Lamp.h"
#include "story/Story20Scr.h"
#include "story/Story20Stars.h"
#include "story/Story20Stick.h"

using StoryOnly::Story20Scr;
using StoryOnly::Story20Stick;

namespace {
// The last chapter's pieces placed by hand in a level with the hero.
class Story20Test : public UiLevelTest {
protected:
    Story20Test() {
        Level(FlatLevel());
        qx::GameObject* go = engine.CreateGameObject("story20");
        bottom = engine.CreateGameObject("bottom")->transform();
        // The hero has to drop below this height for the lift ending; the fall is tested at -8.
        bottom->SetPosition({0, -5, 0});
        end = go->AddComponent<Story20Scr>();
        end->bottomTrigger = bottom;
        // Hidden at first, so a later activeSelf proves that an ending showed them.
        for (auto** o : {&blackScreen, &endText, &closing}) {
            *o = engine.CreateGameObject("shown later");
            (*o)->SetActive(false);
        }
        end->black = blackScreen;
        end->text = endText;
        end->finGO = closing;
    }
    ~Story20Test() override {
        // The state is static and the variable belongs to the process, so later tests would
        // inherit both.
        MyConst::gameState = GameState::Menu;
        unsetenv(DeveloperCheats::ENV);
    }
    MySRsControll* Eyes() {
        qx::GameObject* go = engine.CreateGameObject("eyes");
        eyeSprite = go->AddComponent<qx::SpriteRenderer>();
        auto* group = go->AddComponent<MySRsControll>();
        group->spriteRenderers = {qx::Ref<qx::SpriteRenderer>(eyeSprite)};
        return group;
    }
    // The spider with its eyes, second eye, box and spot, on a paused timeline.
    SpiderAnimScr* Spider(qx::Vector3 box, qx::Vector3 spot) {
        qx::GameObject* go = engine.CreateGameObject("spider");
        // Kept inactive until the references are set, so that the script does not wake half wired.
        go->SetActive(false);
        auto* s = go->AddComponent<SpiderAnimScr>();
        s->mySRsControll = Eyes();
        s->eye2 = engine.CreateGameObject("eye2");
        s->eye2->SetActive(false);
        s->box = engine.CreateGameObject("box")->transform();
        s->box->SetPosition(box);
        s->targetForBox = engine.CreateGameObject("spot")->transform();
        s->targetForBox->SetPosition(spot);
        director = engine.CreateGameObject("timeline")->AddComponent<qx::PlayableDirector>();
        director->SetTimeline(qx::PlayableDirector::FromJson(nlohmann::json::parse(R"({"length": 60})"), "t"));
        director->Play();
        s->playableDirector = director;
        go->SetActive(true);
        // Leaves the director at a speed other than 1; the tests take a speed of 1 as the sign
        // that the ending has let the timeline go on.
        s->AnimatorStop();
        return s;
    }

    Story20Scr* end = nullptr;
    qx::Transform* bottom = nullptr;
    qx::GameObject *blackScreen = nullptr, *endText = nullptr, *closing = nullptr;
    qx::SpriteRenderer* eyeSprite = nullptr;
    qx::PlayableDirector* director = nullptr;
};
} // namespace

TEST_F(Story20Test, TheLiftEndingAndTheEndClickEachLeadOnceToTheMenusLift) {
    struct Row {
        const char* way;
        // Seconds from the start of the ending to the menu scene.
        float menuAfter;
    };
    for (const Row row : {Row{"fall", 1.f}, Row{"click", 6.5f}}) {
        SCOPED_TRACE(row.way);
        // Each way ends the story once: after it has begun, the state is moved on by hand, and a
        // second ending would set it back to the lift.
        float waited = 0;
        if (std::string(row.way) == "fall") {
            MoveHero(2, -8);  // below the bottom: the story ends in the lift
            // The move is counted as two frames; with the six below, 8/60 s of the one second are
            // already used when the wait starts.
            waited = 2 / 60.f;
            EXPECT_EQ(MyConst::gameState, GameState::Lift);
            MyConst::gameState = GameState::Story;
            engine.RunFrames(6);  // the hero stays below: every frame asks again
            waited += 6 / 60.f;
            end->LiftEnd();
            EXPECT_EQ(MyConst::gameState, GameState::Story) << "the lift ending began a second time";
        } else {
            end->ClickEnd();
            EXPECT_TRUE(blackScreen->activeSelf());
            EXPECT_EQ(MyConst::gameState, GameState::Lift);
            blackScreen->SetActive(false);
            MyConst::gameState = GameState::Story;
            end->ClickEnd();
            EXPECT_FALSE(blackScreen->activeSelf()) << "the second click showed the black screen again";
            EXPECT_EQ(MyConst::gameState, GameState::Story) << "the second click ended the story again";
        }
        MyConst::gameState = GameState::Lift;  // what the one ending set
        // Brackets the moment: 0.2 s before it the menu must not be there, 0.1 s after it must.
        // For the click that means 6.3 s and then 6.6 s in all.
        Seconds(row.menuAfter - waited - 0.2f);
        EXPECT_NE(engine.ActiveSceneName(), "Menu");
        Seconds(0.3f);
        ASSERT_EQ(engine.ActiveSceneName(), "Menu");
        MenuScr* menu = MenuScr::instance.get();
        ASSERT_TRUE(menu && menu->lift);
        EXPECT_TRUE(menu->lift->activeSelf());
        if (std::string(row.way) == "fall") {
            // Back into a fresh chapter for the other row.
            Level(FlatLevel());
            qx::GameObject* go = engine.CreateGameObject("story20");
            // The fixture's pointers still name objects of the level that was left, so the ones
            // the click row reads are set anew; that row needs neither the bottom trigger nor the
            // closing objects.
            end = go->AddComponent<Story20Scr>();
            blackScreen = engine.CreateGameObject("black");
            blackScreen->SetActive(false);
            end->black = blackScreen;
        }
    }
}

TEST_F(Story20Test, TheTimeScaleKeysWorkOnlyInADeveloperRun) {
    struct Row {
        bool developer;
        float afterP;
    };
    // Without the variable, P must leave the scale at 1; with it, P gives 6. O brings back 1,
    // which also leaves the scale normal at the end of the test.
    for (const Row row : {Row{false, 1.f}, Row{true, 6.f}}) {
        if (row.developer) setenv(DeveloperCheats::ENV, "1", 1);
        else unsetenv(DeveloperCheats::ENV);
        Tap(qx::KeyCode::P);
        EXPECT_EQ(qx::Time::timeScale, row.afterP) << row.developer;
        Tap(qx::KeyCode::O);
        EXPECT_EQ(qx::Time::timeScale, 1.f) << row.developer;
    }
}

TEST_F(Story20Test, ABoxOnItsSpotWinksAndTheTrueEndingFollows) {
    // A gap of 0.02 still counts as on the spot, so no grabber is needed and the spider's stick
    // stays unset.
    SpiderAnimScr* spider = Spider({10, 0, 0}, {10.02f, 0, 0});
    MyCameraScr& cam = *MyCameraScr::instance;
    // Read before the check, since the ending changes the camera's size.
    const float width = cam.size.x;
    spider->CheckBox();
    EXPECT_TRUE(spider->eye2->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(spider->eye2->activeSelf());
    EXPECT_EQ(director->GetSpeed(), 1.f);  // the timeline goes on with the ending
    // Up to 8.6 s after the check: the zoom is under way and the text is not yet due.
    Seconds(8);
    EXPECT_GT(cam.size.x, width);  // zooming slowly out towards 40
    EXPECT_LT(cam.size.x, 40);
    EXPECT_FALSE(endText->activeSelf());
    // Up to 16.6 s after the check the text is up but the spider is still there. It goes 17 s
    // after an ending that itself began within the first 0.6 s, so the 18.1 s reached below are
    // late enough.
    Seconds(8);
    EXPECT_TRUE(endText->activeSelf());
    EXPECT_TRUE(closing->activeSelf());
    EXPECT_EQ(CameraFollowScr::instance->state, 0);
    EXPECT_EQ(CameraFollowScr::instance->newPlace.x, 96);
    EXPECT_EQ(CameraFollowScr::instance->newPlace.y, 76);
    EXPECT_TRUE(spider->gameObject()->activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(spider->gameObject()->activeSelf());  // gone 17 s after the ending began
}

TEST_F(Story20Test, AMissedBoxIsCarriedByTheGrabberInOrderBeforeTheEnding) {
    // Eight units from the spot is a miss, so CheckBox must not open the second eye.
    SpiderAnimScr* spider = Spider({4, 0, 0}, {12, 0, 0});
    qx::GameObject* grabber = engine.CreateGameObject("stick");
    grabber->SetActive(false);
    grabber->transform()->SetPosition({0, 20, 0});
    qx::Transform* left = engine.CreateGameObject("left", grabber->transform())->transform();
    qx::Transform* right = engine.CreateGameObject("right", grabber->transform())->transform();
    // Open claws stand 3 to each side and close to 2.5; the right one alone is watched for both
    // moments.
    left->SetLocalPosition({-3, 2.3f, 0});
    right->SetLocalPosition({3, 2.3f, 0});
    auto* stick = grabber->AddComponent<Story20Stick>();
    stick->spiderAnimScr = spider;
    stick->target = spider->box;
    stick->leftStick = left;
    stick->rightStick = right;
    stick->placeForTarget = spider->targetForBox;
    spider->stick = grabber;
    spider->CheckBox();
    EXPECT_FALSE(spider->eye2->activeSelf());
    // Each milestone, by the physics step it was first seen at.
    std::vector<std::pair<std::string, int>> seen;
    // Keeps the first step at which a condition held; later calls with the same name change
    // nothing. So seen is ordered by time, and within one step by the order of the calls below.
    auto mark = [&](const std::string& what, bool now, int step) {
        for (auto& [w, s] : seen)
            if (w == what) return;
        if (now) seen.emplace_back(what, step);
    };
    for (int step = 0; step < 60 * 40; ++step) {
        engine.Step();
        const qx::Vector3 g = grabber->transform()->position(), b = spider->box->position();
        mark("grabber shown", grabber->activeSelf(), step);
        mark("grabber at box", grabber->activeSelf() && (g - qx::Vector3{4, 0, 0}).magnitude() < 1e-3f, step);
        mark("claws closed", right->localPosition().x < 2.5001f, step);
        mark("box moving", b.x > 4.01f, step);
        mark("box on spot", (b - qx::Vector3{12, 0, 0}).magnitude() < 1e-3f, step);
        // The claws are open from the start, so this counts only once five milestones are in, the
        // fifth being the box on its spot. The grabber also starts hidden, hence the similar guard
        // of seven for its going away.
        mark("claws open", seen.size() >= 5 && right->localPosition().x > 2.9999f, step);
        mark("grabber up", (g - qx::Vector3{12, 15, 0}).magnitude() < 1e-3f, step);
        mark("grabber gone", seen.size() >= 7 && !grabber->activeSelf(), step);
        mark("timeline on", director->GetSpeed() == 1.f, step);
        mark("end text", endText->activeSelf(), step);
    }
    std::vector<std::string> order;
    for (auto& [w, s] : seen) order.push_back(w);
    EXPECT_EQ(order, (std::vector<std::string>{"grabber shown", "grabber at box", "claws closed", "box moving",
                                               "box on spot", "claws open", "grabber up", "grabber gone",
                                               "timeline on", "end text"}));
    // An assert, because the lines below index into seen and must not run with too few entries.
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_NEAR(seen[0].second, 120, 2);  // two seconds after the miss
    // The box travels 8 units at 2 x 2 units a second.
    EXPECT_NEAR(seen[4].second - seen[3].second, 120, 3);
    EXPECT_NEAR(seen[8].second - seen[7].second, 30, 2);  // the ending waits half a second
}

TEST_F(Story20Test, EyesBlinkBetweenOtherColoursAndTheFirstAndEndOnTheFirst) {
    MySRsControll* eyes = Eyes();
    const std::vector<qx::Color> colors = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
    auto* host = engine.CreateGameObject("host")->AddComponent<MySRsControll>();
    // BlinkColors is static and needs no spider: a separate host object runs the coroutine, and
    // the eyes are only what it colours.
    host->StartCoroutine(SpiderAnimScr::BlinkColors(eyes, colors, 0.1f, 0.5f, 0));
    std::vector<qx::Color> changes;
    // A colour outside the list, so that the first change is noticed whichever colour it brings.
    qx::Color last{0.5f, 0.5f, 0.5f, 1};
    eyeSprite->color = last;
    for (int i = 0; i < 40; ++i) {
        engine.Step();
        if (!(eyeSprite->color == last)) changes.push_back(last = eyeSprite->color);
    }
    // Seven steps a change, four changes in half a second, then the first colour to end.
    ASSERT_GE(changes.size(), 4u);
    // Odd places must hold the first colour and even places some other one: other, first, other,
    // first.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(changes[i] == colors[0], i % 2 == 1) << i;
    EXPECT_TRUE(eyeSprite->color == colors[0]);
}

TEST_F(Story20Test, TheSpiderSitsOnceWhileItMovesUpOrDown) {
    // The controller has no transitions, so spider_sit is entered only if the script plays it. Its
    // clip is 10 s long and does not loop, so normalized time times length is the number of
    // seconds played, about half a second after 30 steps.
    const char* ctrl = R"({"parameters": {"speed": "float", "speedy": "float"}, "default": "idle",
        "states": {"idle": {"clip": {"length": 1}}, "spider_sit": {"clip": {"length": 10, "loop": false}}}})";
    SpiderAnimScr* spider = Spider({0, 0, 0}, {0, 0, 0});
    auto* anim = spider->gameObject()->AddComponent<qx::Animator>();
    anim->SetController(qx::AnimatorController::FromJson(nlohmann::json::parse(ctrl), "spider"));
    spider->anim = anim;
    for (int i = 0; i < 30; ++i) {
        // Each step moves 0.01 across and 0.02 up; at 60 steps a second that is 0.6 and 1.2 units
        // a second. The speed parameter holds the first as it is, speedy a hundred times the
        // second, 120.
        spider->transform()->SetPosition({0.01f * static_cast<float>(i), 0.02f * static_cast<float>(i), 0});
        engine.Step();
    }
    EXPECT_NEAR(anim->GetFloat("speed"), 0.6f, 1e-3f);
    EXPECT_NEAR(anim->GetFloat("speedy"), 120.f, 0.1f);
    qx::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("spider_sit"));
    // Played on from its start, not restarted each frame.
    EXPECT_GT(info.normalizedTime * info.length, 0.4f);
    // With the update blocked the parameter keeps its old value. Otherwise this jump from a height
    // of 0.58 to 5 would give 4.42 x 60 x 100, about 26500.
    spider->blockUpdate = true;
    spider->transform()->SetPosition({5, 5, 0});
    engine.Step();
    EXPECT_NEAR(anim->GetFloat("speedy"), 120.f, 0.1f);
}

TEST_F(Story20Test, LampsFlashTheirTwoLightsOnTheirOwnBeat) {
    struct Row {
        float firstOn;
        std::vector<float> flashes;  // seconds at which the first light comes on
    };
    // Flashes come every 5 s, shifted by firstOn: 1.5 gives 6.5 and 11.5, and the next at 16.5
    // lies beyond the 16 s run.
    for (const Row& row : {Row{0, {5, 10, 15}}, Row{1.5f, {6.5f, 11.5f}}}) {
        auto* lamp = engine.CreateGameObject("lamp")->AddComponent<Story20Lamp>();
        lamp->firstOn = row.firstOn;
        lamp->l1 = engine.CreateGameObject("l1");
        lamp->l2 = engine.CreateGameObject("l2");
        lamp->l1->SetActive(false);
        lamp->l2->SetActive(false);
        std::vector<float> ons;
        std::vector<int> first, second, out;  // steps of each light coming on, and of both going out
        bool wasOn = false, wasSecond = false;
        for (int step = 1; step <= 60 * 16; ++step) {
            engine.Step();
            const bool on = lamp->l1->activeSelf(), on2 = lamp->l2->activeSelf();
            if (on && !wasOn) {
                // Rounded to tenths of a second so that the list can be compared exactly: step 301
                // divided by 6 is 50.17, which rounds to 50 and gives 5 s.
                ons.push_back(std::round(static_cast<float>(step) / 6.f) / 10.f);
                first.push_back(step);
            }
            if (on2 && !wasSecond) second.push_back(step);
            if (!on && wasOn) out.push_back(step);
            wasOn = on;
            wasSecond = on2;
        }
        // Equal counts mean that each flash ran to its end; the last one starts at 15 s and is out
        // half a second later, still within the run.
        ASSERT_EQ(second.size(), first.size());
        ASSERT_EQ(out.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i) {
            // A quarter of a second to the second light and half a second until the first goes
            // out, each with one step of slack.
            EXPECT_NEAR(second[i] - first[i], 15, 1);
            EXPECT_NEAR(out[i] - first[i], 30, 1);
        }
        EXPECT_EQ(ons, row.flashes) << row.firstOn;
        EXPECT_FALSE(lamp->l1->activeSelf());
    }
}

TEST_F(Story20Test, StarsTakeOneColourAndTwinkleThroughTheirGlints) {
    qx::Random::Seed(7);
    qx::GameObject* go = engine.CreateGameObject("star");
    go->SetActive(false);
    auto* own = go->AddComponent<qx::SpriteRenderer>();
    auto* star = go->AddComponent<Story20Stars>();
    star->randomColor = true;
    star->mode = 1;
    star->colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    std::vector<qx::GameObject*> glints;
    for (int i = 0; i < 2; ++i) {
        glints.push_back(engine.CreateGameObject("glint", go->transform()));
        glints.back()->AddComponent<qx::SpriteRenderer>();
        star->gameObjects.emplace_back(glints.back());
    }
    // Activated last, so the colours and glints are in place when the star picks its colour; the
    // pick is checked before a frame has run.
    go->SetActive(true);
    const qx::Color c = own->color;
    EXPECT_TRUE(c == star->colors[0] || c == star->colors[1]);
    for (auto* g : glints) EXPECT_TRUE(g->GetComponent<qx::SpriteRenderer>()->color == c);
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        // Each frame of 0.1 s moves the twinkle one place through a round of four: none, the first
        // glint, both, the first. Eight frames show two rounds.
        engine.Frame(0.1f);
        seen.push_back(std::string(glints[0]->activeSelf() ? "1" : "0") + (glints[1]->activeSelf() ? "1" : "0"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00", "10", "11", "10", "00", "10", "11", "10"}));
}

TEST_F(Story20Test, TheFinalFigureTakesTheHerosPlaceAndTheInterfaceFades) {
    MoveHero(3, 1);
    // Kept now, because GoFinal switches the hero off and puts the figure in this place.
    const qx::Vector3 at = Hero().GetPos();
    auto* final = engine.CreateGameObject("final")->AddComponent<Story20Final>();
    final->playerFinal = engine.CreateGameObject("figure");
    final->playerFinal->SetActive(false);
    qx::GameObject* off = engine.CreateGameObject("off");
    qx::GameObject* on = engine.CreateGameObject("on");
    on->SetActive(false);
    final->disableObjects = {qx::Ref<qx::GameObject>(off)};
    final->enableObjects = {qx::Ref<qx::GameObject>(on)};
    auto* ui = engine.CreateGameObject("ui")->AddComponent<qx::Animator>();
    ui->SetController(qx::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"states": {"idle": {"clip": {"length": 1}}, "UIgone": {"clip": {"length": 1, "loop": false,
            "events": [{"time": 1, "function": "UIGone"}]}}}})"), "ui"));
    // Off at first, so the enabled check below proves that GoFinal switched it on.
    ui->SetEnabled(false);
    final->animatorUI = ui;
    ui->gameObject()->AddComponent<Story20Final>()->animatorUI = ui;  // the fade's end event
    final->GoFinal();
    EXPECT_FALSE(Hero().gameObject()->activeSelf());
    EXPECT_TRUE(final->playerFinal->activeSelf());
    EXPECT_EQ(final->playerFinal->transform()->position(), at);
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(ui->enabled());
    EXPECT_TRUE(ui->GetCurrentAnimatorStateInfo().IsName("UIgone"));
    // 19 s fall short of the slowed clip's end and 20.5 s in all lie past it, so the interface
    // must go with the event at the end of the clip, not at the start of the fade.
    Seconds(19);
    EXPECT_TRUE(ui->gameObject()->activeSelf());  // a twentieth of the speed: 20 seconds
    Seconds(1.5f);
    EXPECT_FALSE(ui->gameObject()->activeSelf());
}
