// The lit-path colourer and chapter 8's hidden show, on a bare engine.
#include <gtest/gtest.h>

#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyPixelLine.h"
#include "story/LightWayColorCreator.h"
#include "story/Story8EE.h"
#include "world/MyTeleportMovingScr.h"

namespace {

class LightWayTest : public ::testing::Test {
protected:
    LightWayTest() {
        qx::Log::SetQuiet(true);
        qx::GameObject* root = engine.CreateGameObject("path");
        lw = root->AddComponent<LightWayColorCreator>();
        qx::GameObject* lineGo = engine.CreateGameObject("line", root->transform());
        // Built while switched off, so that MyPixelLine becomes active only when its pixelGo and
        // both children are in place.
        lineGo->SetActive(false);
        engine.CreateGameObject("pieces", lineGo->transform());
        marks = engine.CreateGameObject("dots", lineGo->transform());
        line = lineGo->AddComponent<MyPixelLine>();
        line->pixelGo = "fx/pixel_piece";
        lineGo->SetActive(true);
        lw->mpl = line;
        lw->dots = marks;
        lw->fastLight = engine.CreateGameObject("fast", root->transform());
        lw->slowLight = engine.CreateGameObject("slow", root->transform());
        // Four fast lights, one more than the number that fade, and two slow ones, one more than
        // the number coloured, so the tests can see where each rule stops.
        for (int i = 0; i < 4; ++i) lw->fastLightSprite.push_back(Light(lw->fastLight.get()));
        for (int i = 0; i < 2; ++i) lw->slowLightSprite.push_back(Light(lw->slowLight.get()));
    }
    qx::SpriteRenderer* Light(qx::GameObject* parent) {
        qx::GameObject* go = engine.CreateGameObject("light", parent->transform());
        go->AddComponent<MyTeleportMovingScr>();
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        sr->color = kUntouched;
        return sr;
    }
    void Mark(qx::Vector3 p) {
        engine.CreateGameObject("m", marks->transform())->transform()->SetLocalPosition(p);
    }
    // Matches no palette colour, and its alpha of 0.4 is none of the expected ones, so a light
    // that still has it was really not written to.
    static constexpr qx::Color kUntouched{0.1f, 0.2f, 0.3f, 0.4f};

    qx::Engine engine;
    LightWayColorCreator* lw = nullptr;
    MyPixelLine* line = nullptr;
    qx::GameObject* marks = nullptr;
};

class HiddenShowTest : public ::testing::Test {
protected:
    HiddenShowTest() {
        // The game clock is static. It is reset here and in the destructor, so that neither an
        // earlier nor a later test shares this one's time.
        qx::Time::Reset();
        show = engine.CreateGameObject("ee")->AddComponent<StoryOnly::Story8EE>();
        show->go1 = engine.CreateGameObject("go1");
        show->go2 = engine.CreateGameObject("go2");
        show->go1->SetActive(false);
        show->go2->SetActive(false);
        show->lsr = engine.CreateGameObject("flipper")->AddComponent<qx::SpriteRenderer>();
    }
    ~HiddenShowTest() override { qx::Time::Reset(); }
    // Runs until `seconds` of game time have passed since the fixture started.
    void Until(float seconds) {
        // The time is absolute, not a wait: Until(7.3) after Until(0.5) runs 6.8 s more. The small
        // margin keeps rounding in the summed frame times from adding one step too many.
        while (elapsed + 1e-4 < seconds) {
            engine.Step();
            elapsed += qx::Time::fixedDeltaTime;
        }
    }
    bool Shown(const qx::Ref<qx::GameObject>& go) const { return go->activeSelf(); }

    qx::Engine engine;
    StoryOnly::Story8EE* show = nullptr;
    double elapsed = 0;
};

} // namespace

TEST_F(LightWayTest, EachPaletteColoursTheLineAndFadesTheFirstLights) {
    struct Row {
        int type;
        const char* path;
        const char* light;
    };
    const Row rows[] = {{0, "833815", "FF5100"}, {1, "5467A8", "96B2FF"}, {2, "136F7B", "16C0D5"}, {3, "CCCCCC", "ECECEC"}};
    // Two marks make one stretch, so one piece is expected. The line is built again for each
    // palette, and a count still at 1 shows that old pieces don't pile up.
    Mark({0, 0, 0});
    Mark({3, 0, 0});
    for (const Row& row : rows) {
        lw->type = row.type;
        lw->CreateByDots();
        ASSERT_EQ(line->pieceCount(), 1);
        const qx::Color path = MyFunc::ToColor(row.path), light = MyFunc::ToColor(row.light);
        EXPECT_EQ(line->color, path) << row.type;
        EXPECT_EQ(line->lineTr->GetChild(0)->gameObject()->GetComponent<qx::SpriteRenderer>()->color, path)
            << "the pieces take the path colour";
        // The fourth light takes the palette's colour at full alpha: fading stops after the third,
        // colouring doesn't.
        const float fastAlphas[] = {1.f, 0.7f, 0.5f, 1.f};
        for (int i = 0; i < 4; ++i) {
            qx::Color want = light;
            want.a = fastAlphas[i];
            EXPECT_EQ(lw->fastLightSprite[i]->color, want) << row.type << " fast light " << i;
        }
        qx::Color slow = light;
        slow.a = 0.75f;
        EXPECT_EQ(lw->slowLightSprite[0]->color, slow) << row.type;
        EXPECT_EQ(lw->slowLightSprite[1]->color, kUntouched) << "only the first slow light is coloured";
    }
}

TEST_F(LightWayTest, AnUnknownPaletteLeavesEveryColourAlone) {
    // The fixture marks only the lights, so the line needs its own known colour before the check.
    line->color = kUntouched;
    // One past the last palette, 3.
    lw->type = 4;
    lw->Colorize();
    EXPECT_EQ(line->color, kUntouched);
    for (auto& sr : lw->fastLightSprite) EXPECT_EQ(sr->color, kUntouched);
    EXPECT_EQ(lw->slowLightSprite[0]->color, kUntouched);
}

TEST_F(LightWayTest, RebuildLaysTheLightsOnTheRouteAndFollowsTheSwitches) {
    lw->points = {{1, 2, 0}, {4, 2, 0}, {4, -1, 0}};
    lw->isFast = true;
    lw->enableDots = false;
    lw->Rebuild();
    EXPECT_TRUE(lw->fastLight->activeSelf());
    EXPECT_FALSE(lw->slowLight->activeSelf());
    EXPECT_FALSE(marks->activeSelf());
    EXPECT_EQ(line->dots, lw->points);
    for (auto* lights : {&lw->fastLightSprite, &lw->slowLightSprite})
        for (auto& sr : *lights) {
            // Each light, fast or slow, gets the whole route and stands at its first point,
            // including those of the group that is switched off, so changing the speed needs no
            // new route.
            EXPECT_EQ(sr->GetComponent<MyTeleportMovingScr>()->posQueue, lw->points);
            EXPECT_EQ(sr->transform()->localPosition(), (qx::Vector3{1, 2, 0}));
        }
    lw->isFast = false;
    lw->enableDots = true;
    // With no points there is no first one to stand on, so the rebuild must leave the lights'
    // positions alone instead of reading the empty list.
    lw->points.clear();
    lw->Rebuild();
    EXPECT_FALSE(lw->fastLight->activeSelf());
    EXPECT_TRUE(lw->slowLight->activeSelf());
    EXPECT_TRUE(marks->activeSelf());
    EXPECT_EQ(lw->fastLightSprite[0]->transform()->localPosition(), (qx::Vector3{1, 2, 0}))
        << "no point: the light stays where it was";
}

TEST_F(HiddenShowTest, TheSpriteFlipsEveryPeriod) {
    int flips = 0;
    // Changes are counted from whatever the sprite starts with, so its first state doesn't matter.
    bool last = show->lsr->flipY;
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        if (show->lsr->flipY != last) ++flips;
        last = show->lsr->flipY;
    }
    // 60 steps are one second, and the fourth flip would come at 1.2 s.
    EXPECT_EQ(flips, 3) << "0.3, 0.6 and 0.9 s in a second";
}

TEST_F(HiddenShowTest, AClickRunsTheShowOnceAndClicksDuringItAreIgnored) {
    Until(0.5f);
    // The click is at 0.5 s, so the second picture is due at 7.5 s; the checks at 7.3 and 7.6
    // stand on both sides of it.
    show->Click();
    EXPECT_TRUE(Shown(show->go1));
    EXPECT_FALSE(Shown(show->go2));
    Until(7.3f);
    EXPECT_FALSE(Shown(show->go2)) << "the second picture comes 7 s after the click";
    Until(7.6f);
    EXPECT_TRUE(Shown(show->go2));
    show->Click(); // during the run: ignored
    Until(12.6f);
    EXPECT_FALSE(Shown(show->go1));
    EXPECT_FALSE(Shown(show->go2));
    Until(15.0f);
    EXPECT_FALSE(Shown(show->go2)) << "an accepted second click would bring it back at 14.6 s";
    // Accepted at 15.0 s, so the second picture is due at 22.0 s, just before the last check. It
    // shows that the end of a run opens the way for another.
    show->Click(); // after the run: a new one
    EXPECT_TRUE(Shown(show->go1));
    Until(22.1f);
    EXPECT_TRUE(Shown(show->go2));
}
