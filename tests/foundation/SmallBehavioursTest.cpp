// Small scene behaviours: the sprite frame animation, the state starter, animation event targets,
// collision exclusion, the spin and the shadow authoring aid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/My2DShadowCreator.h"
#include "foundation/MyAnimationControllerScr.h"
#include "foundation/MyAnimationScr.h"
#include "foundation/MyDisableAfterAnim.h"
#include "foundation/MyDoNotCollide.h"
#include "foundation/MyConst.h"
#include "foundation/MyPlaySound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "foundation/Rotation3DScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

namespace {

class SmallBehavioursTest : public ::testing::Test {
protected:
    SmallBehavioursTest() { qx::Log::SetQuiet(true); }

    // The frame animation over square, circle, triangle; what the renderer showed each frame.
    struct Film {
        MyAnimationScr* anim;
        qx::SpriteRenderer* sr;
    };
    // Built from JSON so that the fields are set before the object wakes, as onAwake starts
    // playback at once. The three names give the sprites the indexes 0, 1 and 2 that Shown
    // reports.
    Film Make(int mode, int dir) {
        nlohmann::json node = {{"name", "anim"},
                               {"components",
                                {{{"type", "SpriteRenderer"}},
                                 {{"type", "MyAnimationScr"}, {"speed", 0.1f}, {"onAwake", true}, {"mode", mode},
                                  {"dir", dir}, {"goQueue", {"square", "circle", "triangle"}}}}}};
        qx::GameObject* go = engine.InstantiateJson(node, "animation test");
        return {go->GetComponent<MyAnimationScr>(), go->GetComponent<qx::SpriteRenderer>()};
    }
    // Sprite indexes in the order they appeared, and the frame each appeared on.
    std::vector<std::pair<int, int>> Shown(Film f, int frames) {
        const char* names[] = {"square", "circle", "triangle"};
        std::vector<std::pair<int, int>> out;
        // Starts as null, so a renderer without a sprite records nothing until the first one
        // arrives; one already showing would be recorded on frame 1.
        std::shared_ptr<qx::Sprite> last;
        // Stops early when the animation switches its object off at the end of a single run.
        for (int k = 1; k <= frames && f.anim->gameObject()->activeSelf(); ++k) {
            engine.Step();
            if (f.sr->sprite == last) continue;
            last = f.sr->sprite;
            for (int i = 0; i < 3; ++i)
                if (last == qx::Sprites::Get(names[i])) out.emplace_back(i, k);
        }
        return out;
    }

    qx::Engine engine;
};

} // namespace

TEST_F(SmallBehavioursTest, FrameAnimationPlaysOnceLoopsAndWrapsBackwards) {
    // Once: 0, 1, 2 every 0.1 s (the timer drops below 0 on the 7th frame of each), then off.
    Film once = Make(1, 1);
    // The three sprites appear by frame 21 and the last one keeps its own 7 frames, so 40 frames
    // include the switch-off.
    auto seen = Shown(once, 40);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(0, 7));
    EXPECT_EQ(seen[1], std::make_pair(1, 14));
    EXPECT_EQ(seen[2], std::make_pair(2, 21));
    EXPECT_FALSE(once.anim->gameObject()->activeSelf());
    // Looping goes on with the first sprite.
    Film loop = Make(0, 1);
    // At 7 frames per sprite the fourth change falls on frame 28, inside the 30.
    seen = Shown(loop, 30);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].first, 0);
    EXPECT_TRUE(loop.anim->gameObject()->activeSelf());
    // Backwards from the first sprite wraps to the last.
    Film back = Make(0, -1);
    // 15 frames hold two changes, at 7 and 14: index 0 first, then 0 - 1 wraps to 2.
    seen = Shown(back, 15);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 0);
    EXPECT_EQ(seen[1].first, 2);
    // Halted it keeps its place; Play restarts at the first sprite.
    back.anim->SetActive(false);
    int at = back.anim->i;
    engine.RunFrames(20);
    EXPECT_EQ(back.anim->i, at);
    once.sr->sprite = nullptr;  // so the helper sees the first sprite arrive
    // The object was switched off when the single run ended, so Play must also activate it again.
    once.anim->Play();
    EXPECT_TRUE(once.anim->gameObject()->activeSelf());
    EXPECT_EQ(Shown(once, 8).front(), std::make_pair(0, 7));
}

TEST_F(SmallBehavioursTest, DirectionZeroReversesAndTwiceReturns) {
    Film f = Make(0, 1);
    struct Step {
        int set, dir;
    };
    // The steps share one animation, so their order matters. A value other than 0 is stored as
    // given, while 0 gives a single step of the opposite sign: 3 becomes -1 and not -3, and -2
    // becomes 1.
    for (Step s : {Step{0, -1}, Step{0, 1}, Step{3, 3}, Step{0, -1}, Step{-2, -2}, Step{0, 1}}) {
        f.anim->SetDirection(s.set);
        EXPECT_EQ(f.anim->dir, s.dir) << s.set;
    }
}

TEST_F(SmallBehavioursTest, StateStarterPlaysItsEntryWhenEnabledAfterItsDelay) {
    // No transitions are listed, so a change of state can come only from the starter.
    const char* controller = R"({"default": "idle",
        "clips": {"idle": {"length": 1, "loop": true}, "open": {"length": 1, "loop": true}, "shut": {"length": 1}},
        "states": {"idle": {"clip": "idle"}, "open": {"clip": "open"}, "shut": {"clip": "shut"}}})";
    qx::GameObject* go = engine.CreateGameObject("door");
    go->SetActive(false);
    auto* anim = go->AddComponent<qx::Animator>();
    anim->SetController(qx::AnimatorController::FromJson(nlohmann::json::parse(controller), "door"));
    auto* starter = go->AddComponent<MyAnimationControllerScr>();
    starter->strMas = {"open", "shut"};
    // Picks the second entry, shut, which differs from both the default state and the first entry.
    starter->index = 1;
    starter->delay = 0.5f;
    starter->speed = 2;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(anim->speed, 2);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("idle"));
    // 20 frames are 0.33 s, short of the delay, and 35 are 0.58 s, past it. The animator speed of
    // 2 does not shorten the delay; halved, it would have ended at frame 15.
    engine.RunFrames(20);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("idle"));
    engine.RunFrames(15);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("shut"));
    // Called directly, Play takes effect at once without the delay.
    starter->Play(0);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("open"));
    // One below the range, one equal to the list size and one far beyond; each must leave the
    // current state alone.
    for (int bad : {-1, 2, 50}) {
        starter->Play(bad);
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("open")) << bad;
    }
    // With an empty list even index 0 is out of range.
    starter->strMas.clear();
    starter->Play(0);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("open"));
    // The event target switches its object off.
    go->AddComponent<MyDisableAfterAnim>()->Disable();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SmallBehavioursTest, ExcludedGroupsDoNotCollideWithEachOtherOnly) {
    auto box = [&](const char* name) {
        qx::GameObject* go = engine.CreateGameObject(name);
        return go->AddComponent<qx::BoxCollider2D>();
    };
    qx::Collider2D *a1 = box("a1"), *a2 = box("a2"), *b1 = box("b1"), *b2 = box("b2");
    qx::GameObject* go = engine.CreateGameObject("exclusion");
    // Both groups must be filled before activation, when the pairs are excluded.
    go->SetActive(false);
    auto* dnc = go->AddComponent<MyDoNotCollide>();
    dnc->col1 = {a1, a2};
    dnc->col2 = {b1, b2};
    go->SetActive(true);
    for (auto* a : {a1, a2})
        for (auto* b : {b1, b2}) EXPECT_TRUE(qx::Physics2D::GetIgnoreCollision(a, b));
    // Exclusion covers the 2 * 2 pairs across the groups; colliders within one group still
    // collide.
    EXPECT_FALSE(qx::Physics2D::GetIgnoreCollision(a1, a2));
    EXPECT_FALSE(qx::Physics2D::GetIgnoreCollision(b1, b2));
}

TEST_F(SmallBehavioursTest, SpinAddsPerFrameAndShadowTakesItsMarkers) {
    qx::GameObject* go = engine.CreateGameObject("spinner");
    // The speed is in degrees per frame, not per second: 10 frames at 2 give 20, where a rate per
    // second would give about 0.33.
    go->AddComponent<Rotation3DScr>()->speed = {0, 0, 2};
    engine.RunFrames(10);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 20, 1e-3f);

    qx::GameObject* root = engine.CreateGameObject("shadow");
    engine.CreateGameObject("first", root->transform());
    qx::GameObject* marks = engine.CreateGameObject("marks", root->transform());
    // Markers at (0, 0), (1, 1) and (2, 4): the squares make y differ from x in the third, which
    // is the one checked below.
    for (int i = 0; i < 3; ++i)
        engine.CreateGameObject("m", marks->transform())->transform()->SetLocalPosition({float(i), float(i * i), 0});
    auto* sc = root->AddComponent<My2DShadowCreator>();
    // A leftover entry that must be replaced; if the markers were appended to it the size would be
    // 4.
    sc->coordinate = {{9, 9, 9}};
    sc->CoordinateByDots();
    ASSERT_EQ(sc->coordinate.size(), 3u);
    EXPECT_FLOAT_EQ(sc->coordinate[2].y, 4);
    // CreateShadow changes shadowTr: it starts as the root and ends as the root's first child.
    sc->shadowTr = root;
    sc->CreateShadow();
    EXPECT_EQ(sc->shadowTr->name, "first");
}

TEST_F(SmallBehavioursTest, PlaySoundPlaysAValidEntryWhileSoundIsOn) {
    // 4410 samples at 44100 per second make a silent mono clip of 0.1 s.
    auto clip = qx::AudioClip::Create("beep", std::vector<int16_t>(4410, 0), 1, 44100);
    qx::GameObject* go = engine.CreateGameObject("speaker");
    std::vector<qx::AudioSource*> src;
    for (int i = 0; i < 2; ++i) {
        src.push_back(engine.CreateGameObject("src", go->transform())->AddComponent<qx::AudioSource>());
        src.back()->clip = clip;
    }
    auto* ps = go->AddComponent<MyPlaySound>();
    ps->audioSources = {src[0], src[1]};
    // Just below and just past the two valid indexes; neither may start a source.
    for (int bad : {-1, 2}) ps->PlaySound(bad);
    EXPECT_EQ(src[0]->PlayCount() + src[1]->PlayCount(), 0);
    ps->PlaySound(1);
    EXPECT_EQ(src[1]->PlayCount(), 1);
    // The switch is static and outlives the test, so it is set back to true right after the call.
    MyConst::isSound = false;
    ps->PlaySound(0);
    MyConst::isSound = true;
    EXPECT_EQ(src[0]->PlayCount(), 0);
    ps->audioSources.clear();
    // Has no expectation: it is enough that the call returns when the list is empty.
    ps->PlaySound(0);
}
