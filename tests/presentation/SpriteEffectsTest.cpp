// Sprite effects: frame animations, sprite pickers, growing and stretched sprites, blinking,
// sorting, tiling and the text alphas.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "presentation/BlinkerScr.h"
#include "presentation/MySRAnimScr.h"
#include "presentation/MySpriteCurtainScr.h"
#include "presentation/MyTextMeshColorScr.h"
#include "presentation/RandomSRScr.h"
#include "presentation/SRsprite.h"

namespace {

// The order matters: Index reports positions in this list, and the expected picture numbers below
// refer to them.
const char* const kNames[] = {"square", "circle", "triangle"};

class SpriteEffectsTest : public ::testing::Test {
protected:
    SpriteEffectsTest() {
        qx::Log::SetQuiet(true);
        // A fixed seed makes the random sprites, colours and blink counts repeat from run to run.
        qx::Random::Seed(3);
    }

    static std::vector<std::shared_ptr<qx::Sprite>> Pictures() {
        return {qx::Sprites::Get(kNames[0]), qx::Sprites::Get(kNames[1]), qx::Sprites::Get(kNames[2])};
    }
    // Compares pointers, which works because the sprite library hands out the same object for a
    // name. An empty or foreign sprite gives -1.
    static int Index(const std::shared_ptr<qx::Sprite>& s) {
        for (int i = 0; i < 3; ++i)
            if (s == qx::Sprites::Get(kNames[i])) return i;
        return -1;
    }
    // Returns the object inactive, so a test can add components and set their fields before they
    // wake; the caller has to activate it.
    qx::GameObject* Sprite(const char* name = "fx") {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->SetActive(false);
        go->AddComponent<qx::SpriteRenderer>();
        return go;
    }
    static qx::SpriteRenderer* SR(qx::GameObject* go) { return go->GetComponent<qx::SpriteRenderer>(); }
    MySRAnimScr* Anim(bool isFPS, HowToShow how, bool disableOnEnd) {
        qx::GameObject* go = Sprite("anim");
        auto* a = go->AddComponent<MySRAnimScr>();
        a->sprites = Pictures();
        a->isFPS = isFPS;
        a->howToShow = how;
        a->disableOnEnd = disableOnEnd;
        go->SetActive(true);
        return a;
    }

    qx::Engine engine;
};

} // namespace

TEST_F(SpriteEffectsTest, FrameCountingAnimationShowsEachPictureForFpsPlusOneFrames) {
    MySRAnimScr* a = Anim(false, HowToShow::Repeat, true);
    std::vector<int> shown;
    for (int k = 0; k < 27; ++k) {
        engine.Step();
        shown.push_back(Index(SR(a->gameObject())->sprite));
    }
    // With an fps of 8 a picture lasts nine steps. The change falls on the ninth step, so k = 7
    // still shows picture 0, k = 8 shows picture 1, and k = 26 is back at 0.
    for (int k = 0; k < 27; ++k) EXPECT_EQ(shown[static_cast<size_t>(k)], ((k + 1) / 9) % 3) << k;
}

TEST_F(SpriteEffectsTest, TimeCountingAnimationAdvancesWholePeriodsAndKeepsTheRest) {
    MySRAnimScr* a = Anim(true, HowToShow::Repeat, true);
    EXPECT_EQ(Index(SR(a->gameObject())->sprite), 0);
    engine.Frame(0.3f);
    // The period is 1/8 s: 0.3 holds two whole periods of 0.125 and leaves 0.05 in the timer.
    EXPECT_EQ(a->i, 2);
    EXPECT_NEAR(a->timer, 0.05f, 1e-5f);
    EXPECT_EQ(Index(SR(a->gameObject())->sprite), 2);
    engine.Frame(0.1f);  // 0.15: one more period, wrapping to the first
    EXPECT_EQ(Index(SR(a->gameObject())->sprite), 0);
}

TEST_F(SpriteEffectsTest, OneTimeAnimationsEndByTheirMode) {
    struct Case {
        bool isFPS, disableOnEnd;
        int lastPicture;  // what shows when it stops
        bool objectActive;
    };
    // Without disableOnEnd, time counting stops on the last picture, whereas frame counting has
    // already returned to the first. With it, both modes switch the object off showing the first
    // picture.
    for (Case c : {Case{true, false, 2, true}, Case{false, false, 0, true}, Case{true, true, 0, false},
                   Case{false, true, 0, false}}) {
        MySRAnimScr* a = Anim(c.isFPS, HowToShow::OneTime, c.disableOnEnd);
        // Sixty frames are an upper bound; three pictures take 27 frames by counting, or under 23
        // by time.
        for (int k = 0; k < 60 && a->isActive && a->gameObject()->activeSelf(); ++k) engine.Frame(1 / 60.f);
        EXPECT_EQ(a->gameObject()->activeSelf(), c.objectActive) << c.isFPS << c.disableOnEnd;
        EXPECT_EQ(Index(SR(a->gameObject())->sprite), c.lastPicture) << c.isFPS << c.disableOnEnd;
        if (c.objectActive) {
            EXPECT_FALSE(a->isActive);
            engine.RunFrames(30);
            EXPECT_EQ(Index(SR(a->gameObject())->sprite), c.lastPicture);  // stopped for good
        }
    }
    // No pictures: nothing shows and nothing fails.
    qx::GameObject* go = Sprite();
    go->AddComponent<MySRAnimScr>()->isFPS = true;
    go->SetActive(true);
    // More than two periods long, so the animation has to advance with an empty list, not merely
    // start with one.
    engine.RunFrames(20);
    EXPECT_EQ(SR(go)->sprite, nullptr);
}

TEST_F(SpriteEffectsTest, MaskAnimationLoopsAtItsRate) {
    qx::GameObject* go = engine.CreateGameObject("mask");
    go->SetActive(false);
    auto* mask = go->AddComponent<qx::SpriteMask>();
    auto* mc = go->AddComponent<SpriteMaskControll>();
    mc->sprites = Pictures();
    mc->fps = 10;
    go->SetActive(true);
    std::vector<int> seen;
    for (int k = 0; k < 4; ++k) {
        // Each frame is exactly one period at 10 fps. The mask starts on picture 0, so the first
        // one recorded is already 1.
        engine.Frame(0.1f);
        seen.push_back(Index(mask->sprite));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(SpriteEffectsTest, SpritePickersIgnoreMissingEntries) {
    qx::GameObject* go = Sprite();
    go->SetActive(true);
    auto* s = go->AddComponent<SRsprite>();
    s->sprite = Pictures();
    s->SetSprite(1);
    // One index below the range and one just past the end; both must leave picture 1 in place.
    for (int bad : {-1, 3}) s->SetSprite(bad);
    EXPECT_EQ(Index(SR(go)->sprite), 1);
    s->SetColor({1, 0, 0, 1});
    EXPECT_EQ(SR(go)->color, (qx::Color{1, 0, 0, 1}));
    s->SetAngle(30);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 30, 1e-4f);
    EXPECT_EQ(s->GetSR(), SR(go));

    // A random picker takes one of its sprites and a bright colour of full value 0.85.
    qx::GameObject* r = Sprite();
    auto* rs = r->AddComponent<RandomSRScr>();
    rs->sprites = Pictures();
    r->SetActive(true);
    EXPECT_GE(Index(SR(r)->sprite), 0);
    for (int k = 0; k < 10; ++k) {
        rs->ChangeSprite();
        const qx::Color c = SR(r)->color;
        EXPECT_NEAR(std::max({c.r, c.g, c.b}), 0.85f, 1e-4f);
        // The lowest channel is the value times one minus the saturation, so a saturation of 0.65
        // leaves 0.35 of 0.85, whatever the hue.
        EXPECT_NEAR(std::min({c.r, c.g, c.b}), 0.85f * 0.35f, 1e-4f);
    }
    qx::GameObject* none = Sprite();
    auto* empty = none->AddComponent<RandomSRScr>();
    none->SetActive(true);
    SR(none)->color = {0, 0, 0, 1};
    // With no sprites to choose from the colour is left alone as well, so the black set here must
    // survive.
    empty->ChangeSprite();
    EXPECT_EQ(SR(none)->sprite, nullptr);
    EXPECT_EQ(SR(none)->color, (qx::Color{0, 0, 0, 1}));

    qx::GameObject* once = Sprite();
    once->AddComponent<MyRandomSrpiteScr>()->sprites = Pictures();
    once->SetActive(true);
    EXPECT_GE(Index(SR(once)->sprite), 0);
    const qx::Color c = SR(once)->color;
    EXPECT_GE(std::max({c.r, c.g, c.b}), 0.6f - 1e-5f);
}

TEST_F(SpriteEffectsTest, CurtainGrowsFromItsPivotSideAndEndsExactly) {
    qx::GameObject* go = Sprite("curtain");
    go->transform()->SetLocalPosition({4, 2, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    SR(go)->drawMode = qx::SpriteDrawMode::Sliced;
    auto* cu = go->AddComponent<MySpriteCurtainScr>();
    cu->startSize = {0, 1};
    cu->needSize = {3, 1};
    cu->allSize = {3, 1};
    cu->spritePivot = {0.5f, 0};
    cu->startPos.z = 7;
    go->SetActive(true);
    // The start is shifted by pivot times scale times the missing size: 0.5 * 2 * (0 - 3) = -3,
    // which puts x at 1. The pivot's y is 0, so y stays at 2.
    EXPECT_FLOAT_EQ(cu->startPos.x, 4 + 0.5f * 2 * (0 - 3));
    EXPECT_FLOAT_EQ(cu->startPos.y, 2);
    EXPECT_FLOAT_EQ(cu->startPos.z, 7);  // the depth is content's
    cu->Restart(0.5f);
    EXPECT_FLOAT_EQ(cu->fillTime, 0.5f);
    // About half of the 30 frames that 0.5 s take, so the width must lie strictly between its
    // ends.
    engine.RunFrames(14);
    EXPECT_GT(SR(go)->size.x, 1);
    EXPECT_LT(SR(go)->size.x, 3);
    engine.RunFrames(20);
    EXPECT_EQ(SR(go)->size, (qx::Vector2{3, 1}));
    // At full size nothing is missing, the shift is 0, and the object is back at its original x.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 4);
    // A restart begins from the start size again.
    cu->Restart();
    EXPECT_LT(SR(go)->size.x, 0.5f);
}

TEST_F(SpriteEffectsTest, ScaleToSizeStretchedJoinAndCopiedSize) {
    qx::GameObject* go = Sprite();
    go->transform()->SetLocalScale({4, 2, 1});
    go->SetActive(true);
    go->AddComponent<MySRScaleToSizeScr>()->ChangeScale();
    // Moves the scale into the renderer's size: half of each scale plus 0.2, so 4 gives 2.2 and 2
    // gives 1.2, under a uniform scale of 2.
    EXPECT_EQ(SR(go)->size, (qx::Vector2{2.2f, 1.2f}));
    EXPECT_EQ(go->transform()->localScale(), (qx::Vector3{2, 2, 2}));

    qx::GameObject* a = engine.CreateGameObject("a");
    qx::GameObject* b = engine.CreateGameObject("b");
    a->transform()->SetPosition({1, 1, 0});
    b->transform()->SetPosition({1, 4, 0});
    qx::GameObject* join = Sprite("join");
    SR(join)->size = {1, 0.3f};
    auto* j = join->AddComponent<MyTiledSRbyTargerScr>();
    j->from = a;
    j->target = b;
    join->SetActive(true);
    // Nothing is drawn until the first step has measured the distance. The thickness of 0.3 must
    // be remembered meanwhile, since the size is zeroed here.
    EXPECT_EQ(SR(join)->size, (qx::Vector2{0, 0}));
    engine.Step();
    // The length is the distance from (1, 1) to (1, 4). The sprite sits on the first point and
    // turns by 90 degrees to face the second.
    EXPECT_NEAR(SR(join)->size.x, 3, 1e-5f);
    EXPECT_FLOAT_EQ(SR(join)->size.y, 0.3f);
    EXPECT_NEAR(join->transform()->eulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(join->transform()->position(), (qx::Vector3{1, 1, 0}));

    qx::GameObject* src = Sprite("src");
    src->SetActive(true);
    SR(src)->size = {5, 6};
    qx::GameObject* copy = Sprite("copy");
    copy->AddComponent<CopySRscr>()->spriteRenderer = SR(src);
    copy->SetActive(true);
    engine.Step();
    EXPECT_EQ(SR(copy)->size, (qx::Vector2{5, 6}));
    // The copy follows its source's active state too, and switches itself off.
    src->SetActive(false);
    engine.Step();
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(SpriteEffectsTest, BlinkBurstsHaveTwoToSevenBlinksOnTheirBeat) {
    qx::GameObject* go = Sprite("lamp");
    auto* bl = go->AddComponent<BlinkerScr>();
    bl->timer = {1000, 1000};  // only the bursts this test starts
    go->SetActive(true);
    // Fine frames: the flip times of one burst.
    bl->Blink();
    const double start = qx::Time::time;
    std::vector<double> flips;
    bool on = SR(go)->enabled();
    // Two seconds in steps of 1 ms; the longest burst, seven blinks of 0.25 s, ends within 1.75 s.
    // The tolerances below cover the rounding to whole frames.
    for (int k = 0; k < 2000; ++k) {
        engine.Frame(0.001f);
        if (SR(go)->enabled() != on) flips.push_back(qx::Time::time - start), on = !on;
    }
    ASSERT_GE(flips.size(), 4u);
    // An even number of flips means that each switch-off has its switch-on, so a burst ends with
    // the sprite visible.
    ASSERT_EQ(flips.size() % 2, 0u);
    EXPECT_NEAR(flips[0], 0.1, 0.0025);
    for (size_t k = 0; k < flips.size(); k += 2) {
        EXPECT_NEAR(flips[k + 1] - flips[k], 0.15, 0.0025) << k;
        if (k) {
            EXPECT_NEAR(flips[k] - flips[k - 2], 0.25, 0.0025) << k;
        }
    }
    EXPECT_TRUE(SR(go)->enabled());
    // Burst sizes over many bursts: 2 to 7 blinks, both ends seen.
    int fewest = 100, most = 0;
    for (int burst = 0; burst < 150; ++burst) {
        bl->Blink();
        int n = 0;
        on = SR(go)->enabled();
        // Again two seconds, so a burst is over before the next begins. Flips are at least 0.1 s
        // apart, which is two of these frames, so none is missed. All 150 bursts take 300 s, well
        // short of the component's own 1000 s timer.
        for (int k = 0; k < 40; ++k) {
            engine.Frame(0.05f);
            if (SR(go)->enabled() != on) ++n, on = !on;
        }
        fewest = std::min(fewest, n / 2);
        most = std::max(most, n / 2);
    }
    EXPECT_EQ(fewest, 2);
    EXPECT_EQ(most, 7);
    // Disable cancels what is pending; the sprite keeps its state.
    bl->Blink();
    // Stops between the first switch-off at 0.1 s and the switch-on due at 0.25 s. The sprite
    // therefore stays off after Disable, and the two seconds that follow would reveal a leftover
    // call.
    engine.Frame(0.12f);
    bl->Disable();
    const bool now = SR(go)->enabled();
    engine.RunFrames(120);
    EXPECT_EQ(SR(go)->enabled(), now);
}

TEST_F(SpriteEffectsTest, SteadyBlinkerAndTheMissingRenderer) {
    qx::GameObject* go = Sprite("beat");
    auto* bl = go->AddComponent<BlinkerScr>();
    bl->isRandom = false;
    bl->timer = {0.5f, 0.25f};
    go->SetActive(true);
    std::vector<int> flipFrames;
    bool on = true;
    for (int k = 1; k <= 100; ++k) {
        engine.Step();
        if (SR(go)->enabled() != on) flipFrames.push_back(k), on = !on;
    }
    // Off after 0.5 s, on 0.25 s later, off 0.5 s after that.
    ASSERT_GE(flipFrames.size(), 3u);
    // Gaps between flips are compared, not absolute frames, so the frame on which the blinker
    // starts doesn't matter. At 60 frames a second 0.25 s are 15 frames and 0.5 s are 30.
    EXPECT_NEAR(flipFrames[1] - flipFrames[0], 15, 1);
    EXPECT_NEAR(flipFrames[2] - flipFrames[1], 30, 1);

    qx::GameObject* bare = engine.CreateGameObject("bare");
    auto* nothing = bare->AddComponent<BlinkerScr>();
    // With no renderer to switch, nothing is scheduled at all.
    EXPECT_FALSE(nothing->IsInvoking());
}

TEST_F(SpriteEffectsTest, SortingOrderRenderDisableAndTiling) {
    qx::GameObject* go = Sprite();
    go->AddComponent<RendererSortingLayer>()->SortLayer = 12;
    auto* off = engine.CreateGameObject("off")->AddComponent<qx::SpriteRenderer>();
    go->AddComponent<MyRenderDisable>()->components = {off};
    go->SetActive(true);
    engine.Step();
    EXPECT_EQ(SR(go)->sortingOrder, 12);
    EXPECT_FALSE(off->enabled());

    qx::GameObject* quad = Sprite("quad");
    quad->transform()->SetLocalScale({6, 3, 1});
    auto* ti = quad->AddComponent<MyTiling>();
    ti->size = 2;
    ti->layer = -3;
    quad->SetActive(true);
    EXPECT_EQ(SR(quad)->sortingOrder, -3);
    ASSERT_NE(SR(quad)->sharedMaterial, nullptr);
    // The texture repeats once per tile: 6 / 2 = 3 across and 3 / 2 = 1.5 up.
    EXPECT_EQ(SR(quad)->sharedMaterial->mainTextureScale, (qx::Vector2{3, 1.5f}));
    struct Case {
        float size, in, out;
    };
    // The scale goes to the next multiple of the tile size strictly above it. With tiles of 2, 3
    // becomes 4, but 4, already a multiple, becomes 6. The z scale is forced to 1, and ss keeps
    // the scale from before the rounding.
    for (Case c : {Case{1, 2, 3}, Case{1, 2.5f, 3}, Case{1, 0.25f, 1}, Case{2, 3, 4}, Case{2, 4, 6}}) {
        ti->size = c.size;
        quad->transform()->SetLocalScale({c.in, c.in, 5});
        ti->Val();
        EXPECT_FLOAT_EQ(quad->transform()->localScale().x, c.out) << c.size << " " << c.in;
        EXPECT_FLOAT_EQ(quad->transform()->localScale().z, 1);
        EXPECT_FLOAT_EQ(ti->ss.x, c.in);
    }
}

TEST_F(SpriteEffectsTest, TextAlphasAlternateAndFadeOut) {
    qx::GameObject* go = engine.CreateGameObject("sign");
    go->SetActive(false);
    auto* tm = go->AddComponent<qx::TextMesh>();
    tm->color = {1, 0, 0, 1};
    auto* tc = go->AddComponent<MyTextMeshColorScr>();
    tc->alphas = {0.9f, 0.1f};
    tc->times = {0.5f, 0.5f};
    tc->ugas = {0.25f, 0.25f};
    go->SetActive(true);
    EXPECT_FLOAT_EQ(tm->color.a, 0.9f);
    // One frame past 0.5 s; the 16 frames after it end just past 0.75 s, when the first alpha is
    // back.
    engine.RunFrames(31);
    EXPECT_FLOAT_EQ(tm->color.a, 0.1f);
    engine.RunFrames(16);
    EXPECT_FLOAT_EQ(tm->color.a, 0.9f);
    // The alternation writes the alpha alone, so the red channel is untouched; setColor replaces
    // all four channels.
    EXPECT_FLOAT_EQ(tm->color.r, 1);
    tc->setColor({0, 1, 0, 0.5f});
    EXPECT_EQ(tm->color, (qx::Color{0, 1, 0, 0.5f}));

    qx::GameObject* ui = engine.CreateGameObject("note");
    ui->SetActive(false);
    auto* text = ui->AddComponent<qx::Text>();
    auto* fade = ui->AddComponent<MyTMPColorScr>();
    fade->timeStay = 1;
    fade->timeClear = 0.5f;
    ui->SetActive(true);
    engine.RunFrames(15);
    EXPECT_NEAR(text->color.a, 0.5f, 0.02f);  // fading in
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(text->color.a, 1);  // staying
    // This makes 75 frames, or 1.25 s. The stay of 1 s counts from the start and includes the
    // fade-in, so the fade-out runs from 1 s to 1.5 s and is halfway here.
    engine.RunFrames(30);
    EXPECT_NEAR(text->color.a, 0.5f, 0.05f);  // fading out after the stay
    EXPECT_TRUE(ui->activeSelf());
    engine.RunFrames(20);
    // After 95 frames the fade has ended, and the component has switched its object off.
    EXPECT_FALSE(ui->activeSelf());
}
