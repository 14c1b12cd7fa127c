// The chapters' small wiring components: the event and use areas (which heed the local hero only),
// the animation-event functions and chapter 3's speak button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"
#include "story/AnimFuncScr.h"
#include "story/Story3Scr.h"
#include "story/TriggerEventInvoke.h"
#include "story/UsableObjectScr.h"
#include "support/StoryIntro.h"
#include "support/TempDataFolder.h"

namespace {
// Fixture for the chapters' small components, built on the loaded story0 scene. It keeps two
// colliders that both sit on objects tagged Player: the real hero's, and one on a made-up object.
// A component that went by the tag alone would react to both, so the tests send it each of them in
// turn.
struct SmallStoryComponentsTest : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;
    qx::Collider2D* hero = nullptr;
    qx::Collider2D* stranger = nullptr; // another player's copy: tagged alike, not the local hero
    void SetUp() override {
        // The intro has to be over and one more step run before the hero and the UI are looked up.
        // A failed assert here ends the set-up, and gtest then skips the test body, so the tests
        // may use these pointers unchecked.
        engine.LoadSceneNow("story0");
        FinishIntro(engine);
        engine.Step();
        ASSERT_TRUE(PlayerGOscr::instance && PlayerGOscr::instance->hs && GameUIScr::instance);
        hero = PlayerGOscr::instance->hs->GetComponent<qx::Collider2D>();
        qx::GameObject* other = engine.CreateGameObject("Hero");
        other->tag = "Player";
        stranger = other->AddComponent<qx::BoxCollider2D>();
        ASSERT_TRUE(hero);
    }
    // Null when the UI has nothing to offer, which the tests use as the sign that no area has
    // claimed the button.
    static IUsable* Target() { return GameUIScr::instance->usable_stuff.get(); }
    static bool UseShown() { return GameUIScr::instance->goUse && GameUIScr::instance->goUse->activeSelf(); }
};
} // namespace

TEST_F(SmallStoryComponentsTest, AUseAreaOffersTheButtonWhileTheLocalHeroIsInside) {
    auto* area = engine.CreateGameObject("lever")->AddComponent<UsableObjectScr>();
    // Both listeners write into one list, so the later comparison checks the order and the number
    // of events together.
    std::vector<std::string> events;
    area->startUse.AddListener([&] { events.push_back("start"); });
    area->stopUse.AddListener([&] { events.push_back("stop"); });
    area->OnTriggerEnter2D(stranger);
    EXPECT_EQ(Target(), nullptr) << "another player's copy offers nothing";
    area->OnTriggerEnter2D(hero);
    EXPECT_EQ(Target(), area);
    EXPECT_TRUE(UseShown());
    area->OnTriggerExit2D(stranger);
    EXPECT_EQ(Target(), area) << "the other leaving does not take the local hero's button";
    // Press and release go through the UI and not through the area, which proves that the area
    // registered itself there. One pair must give exactly one start and then one stop.
    GameUIScr::instance->dUse();
    GameUIScr::instance->uUse();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
    area->OnTriggerExit2D(hero);
    EXPECT_EQ(Target(), nullptr);
    EXPECT_FALSE(UseShown());
}

TEST_F(SmallStoryComponentsTest, AnEventAreaFiresForTheLocalHeroComingAndGoing) {
    auto* area = engine.CreateGameObject("door")->AddComponent<TriggerEventInvoke>();
    std::vector<std::string> events;
    area->onEnter.AddListener([&] { events.push_back("in"); });
    area->onExit.AddListener([&] { events.push_back("out"); });
    // The stranger goes first and the hero second, each entering and leaving. An area that heeded
    // both would record four events instead of two.
    for (qx::Collider2D* body : {stranger, hero}) {
        area->OnTriggerEnter2D(body);
        area->OnTriggerExit2D(body);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"in", "out"}));
}

TEST_F(SmallStoryComponentsTest, AnimationEventsSwitchTheirListsAndFlipTheCollider) {
    auto* f = engine.CreateGameObject("anim")->AddComponent<AnimFuncScr>();
    std::vector<qx::GameObject*> shown, hidden;
    // The two lists start in opposite states, the first inactive and the second active, so a
    // switch in either direction is visible on every object.
    for (int i = 0; i < 3; ++i) {
        shown.push_back(engine.CreateGameObject("e"));
        shown.back()->SetActive(false);
        f->EnableGo.emplace_back(shown.back());
        hidden.push_back(engine.CreateGameObject("d"));
        f->DisableGo.emplace_back(hidden.back());
    }
    f->SetEnableAll();
    for (auto* go : shown)
        EXPECT_TRUE(go->activeSelf());
    // Indexes count from zero, so 2 is the last of three. SetDisable works on EnableGo, the same
    // list as SetEnable, while SetDisableAll further down works on DisableGo.
    f->SetDisable(2);
    EXPECT_FALSE(shown[2]->activeSelf()) << "the third of the list SetEnable shows";
    EXPECT_TRUE(hidden[2]->activeSelf()) << "not of the other list";
    f->SetEnable(2);
    EXPECT_TRUE(shown[2]->activeSelf());
    {
        qx::LogCapture log;
        // Index 5 lies past the three entries. The call has to survive that and leave a log line
        // with the number.
        f->SetDisable(5);
        EXPECT_TRUE(log.Contains("no object 5"));
    }
    f->SetDisableAll();
    for (auto* go : hidden)
        EXPECT_FALSE(go->activeSelf());

    auto* box = f->gameObject()->AddComponent<qx::BoxCollider2D>();
    f->col = box;
    // Despite its name the call leaves the collider in place and flips isTrigger: the new box goes
    // from false to true, and the second call takes it back to false.
    f->DestroyComp();
    EXPECT_TRUE(box->isTrigger());
    f->DestroyComp();
    EXPECT_FALSE(box->isTrigger());

    // The reference is taken before the object goes, because it turns false once the object is
    // destroyed. The raw pointer f must not be used after the step.
    qx::Ref<qx::GameObject> self = f->gameObject();
    f->Destroy();
    engine.Step();
    EXPECT_FALSE(self);
}

TEST_F(SmallStoryComponentsTest, ChapterThreesSpeakButtonComesAtTheSecondLineAndDrawsTheEyeOnce) {
    auto* s = engine.CreateGameObject("story3")->AddComponent<Story3Scr>();
    qx::GameObject* btn = engine.CreateGameObject("speak");
    qx::GameObject* anim = engine.CreateGameObject("hint");
    btn->SetActive(false);
    anim->SetActive(false);
    s->speakBtn = btn;
    s->anim = anim;
    s->SpeakBtnAnim(0);
    EXPECT_FALSE(anim->activeSelf()) << "no button yet";
    s->ShowSpeakButton(0);
    EXPECT_FALSE(btn->activeSelf());
    s->ShowSpeakButton(1);
    EXPECT_TRUE(btn->activeSelf());
    EXPECT_TRUE(anim->activeSelf());
    // Switched off by hand between the calls, so that an active hint afterwards can only come from
    // the call under test.
    anim->SetActive(false);
    s->SpeakBtnAnim(2);
    EXPECT_TRUE(anim->activeSelf());
    anim->SetActive(false);
    s->SpeakBtnAnim(3);
    EXPECT_FALSE(anim->activeSelf()) << "only the first time";

    // Cleared first, so the true value below has to come from Load1.
    GameScr::instance->isHook = false;
    s->Load1();
    EXPECT_TRUE(GameScr::instance->isHook);
}
