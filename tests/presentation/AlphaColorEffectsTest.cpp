// Alpha and colour effects: swings, fades, the hidden passage, colour modes and lists, and the
// record colour reaching the alpha swings.
#include <gtest/gtest.h>

#include "mapdata/SetObjScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "presentation/AlphaSwingScr.h"
#include "presentation/MyColorScr.h"

namespace {

constexpr qx::Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

class AlphaColorEffectsTest : public ::testing::Test {
protected:
    AlphaColorEffectsTest() {
        qx::Log::SetQuiet(true);
        qx::Random::Seed(11);
    }

    // An inactive object with a sprite of the colour, so fields can be set before creation.
    qx::GameObject* Sprite(qx::Color c, const char* name = "fx") {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->SetActive(false);
        go->AddComponent<qx::SpriteRenderer>()->color = c;
        return go;
    }
    static qx::SpriteRenderer* SR(qx::GameObject* go) { return go->GetComponent<qx::SpriteRenderer>(); }

    qx::Engine engine;
};

} // namespace

TEST_F(AlphaColorEffectsTest, AlphaSwingPrefersTheImageAndBouncesBetweenItsBounds) {
    qx::GameObject* go = Sprite({1, 1, 1, 0.5f});
    auto* image = go->AddComponent<qx::Image>();
    image->color = {0, 0, 0, 0.5f};
    auto* swing = go->AddComponent<AlphaSwingScr>();
    swing->alphaRange = {0.2f, 0.8f};
    swing->speed = 0.25f;
    go->SetActive(true);
    EXPECT_EQ(swing->mode, 1);
    // 0.5 → 0.75 → 0.8 (past the bound: the bound, turning) → 0.55 → 0.3 → 0.2 (turning) → 0.45
    for (float want : {0.75f, 0.8f, 0.55f, 0.3f, 0.2f, 0.45f}) {
        engine.Step();
        EXPECT_NEAR(image->color.a, want, 1e-5f);
    }
    EXPECT_FLOAT_EQ(SR(go)->color.a, 0.5f);  // the sprite is left alone

    // Without any target it does nothing, and says nothing.
    qx::GameObject* bare = engine.CreateGameObject("bare");
    EXPECT_EQ(bare->AddComponent<AlphaSwingScr>()->mode, -1);
    engine.RunFrames(3);
}

TEST_F(AlphaColorEffectsTest, RecordColourGivesEveryActiveSwingItsAlphaRange) {
    qx::GameObject* root = engine.CreateGameObject("obj");
    root->AddComponent<qx::SpriteRenderer>();
    auto* own = root->AddComponent<AlphaSwingScr>();
    qx::GameObject* child = engine.CreateGameObject("child", root->transform());
    child->AddComponent<qx::SpriteRenderer>();
    auto* below = child->AddComponent<AlphaSwingScr>();
    qx::GameObject* off = engine.CreateGameObject("off", root->transform());
    auto* hidden = off->AddComponent<AlphaSwingScr>();
    off->SetActive(false);
    auto* sos = root->AddComponent<SetObjScr>();
    sos->SetColor({0.2f, 0.4f, 0.6f, 0.6f});
    for (AlphaSwingScr* s : {own, below}) {
        EXPECT_FLOAT_EQ(s->alphaRange.x, 0);
        EXPECT_FLOAT_EQ(s->alphaRange.y, 0.6f);
    }
    EXPECT_FLOAT_EQ(hidden->alphaRange.y, 1);  // placed inactive: keeps its template's range
    // The swing then never shows more than the record's alpha.
    for (int k = 0; k < 30; ++k) {
        engine.Step();
        EXPECT_LE(SR(child)->color.a, 0.6f + 1e-6f);
    }
}

TEST_F(AlphaColorEffectsTest, AlphaControlFadesWhenEnabledAndStopsWritingOnceThere) {
    qx::GameObject* go = Sprite({0.3f, 0.3f, 0.3f, 1});
    auto* ac = go->AddComponent<MyAlphaControll>();
    ac->fromAlpfa = 0.25f;
    ac->needAlpha = 0.75f;
    ac->speed = 6;  // 0.1 per frame
    go->SetActive(true);
    EXPECT_FLOAT_EQ(SR(go)->color.a, 0.25f);
    engine.RunFrames(3);
    EXPECT_NEAR(SR(go)->color.a, 0.55f, 1e-4f);
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(SR(go)->color.a, 0.75f);  // lands exactly
    // Reached: someone else may recolour the sprite and it stays so.
    SR(go)->color = {0, 1, 0, 0.75f};
    engine.RunFrames(3);
    EXPECT_EQ(SR(go)->color, (qx::Color{0, 1, 0, 0.75f}));
    // Enabled again it starts over from its first alpha, keeping the sprite's colour.
    ac->SetEnabled(false);
    ac->SetEnabled(true);
    EXPECT_EQ(SR(go)->color, (qx::Color{0, 1, 0, 0.25f}));

    // By curve: alpha follows the keys over time.
    qx::GameObject* c = Sprite(RED);
    auto* curve = c->AddComponent<MyAlphaControll>();
    curve->byCurve = true;
    curve->anim = {{0, 0}, {0.5f, 1}};
    c->SetActive(true);
    engine.RunFrames(15);  // a quarter second: halfway up the ramp
    EXPECT_NEAR(SR(c)->color.a, 0.5f, 1e-3f);
}

TEST_F(AlphaColorEffectsTest, AlphaFromHeightIsOpaqueBelowAndFadesAboveUnclamped) {
    qx::GameObject* go = Sprite(RED);
    auto* ap = go->AddComponent<MyAlphaFromPosScr>();
    ap->x = 1;
    ap->dist = 2;
    go->SetActive(true);
    struct Case {
        float y, alpha;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 0.5f}, Case{3, 0}, Case{4, -0.5f}, Case{0.5f, 1}}) {
        go->transform()->SetLocalPosition({0, c.y, 0});
        engine.Step();
        EXPECT_NEAR(SR(go)->color.a, c.alpha, 1e-5f) << c.y;
    }
}

TEST_F(AlphaColorEffectsTest, ColourControlFadesPerStepOnTheSpriteOrTheImage) {
    qx::GameObject* go = Sprite({1, 1, 1, 0});
    auto* cc = go->AddComponent<MyColorControll>();
    cc->newAlpha = 0.5f;
    cc->speed = 0.1f;
    go->SetActive(true);
    engine.RunFrames(2);
    EXPECT_GT(SR(go)->color.a, 0);
    EXPECT_LT(SR(go)->color.a, 0.5f);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(SR(go)->color.a, 0.5f);

    qx::GameObject* ui = engine.CreateGameObject("ui");
    ui->SetActive(false);
    auto* image = ui->AddComponent<qx::Image>();
    image->color = {1, 1, 1, 1};
    ui->AddComponent<MyColorControll>()->newAlpha = 0;
    ui->SetActive(true);
    engine.RunFrames(12);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(AlphaColorEffectsTest, RandomVisibilityShowsOneStepAtATimeWithZeroShowTime) {
    qx::GameObject* go = Sprite(RED);
    auto* sc = go->AddComponent<SRControllScr>();
    sc->changeAlpha = false;
    sc->changeState = true;
    sc->howOften = {0.05f, 0.1f, 0};
    go->SetActive(true);
    std::vector<int> shownRuns;
    int run = 0, hides = 0;
    bool wasShown = true;
    for (int k = 0; k < 300; ++k) {
        engine.Step();
        const bool shown = SR(go)->enabled();
        if (shown) ++run;
        if (!shown && run > 0) shownRuns.push_back(run), run = 0;
        if (!shown && wasShown) ++hides;
        wasShown = shown;
    }
    ASSERT_GT(shownRuns.size(), 10u);
    for (size_t k = 1; k < shownRuns.size(); ++k) EXPECT_EQ(shownRuns[k], 1) << k;  // the first run is the start
    EXPECT_GT(hides, 10);

    // The alpha swing runs per step between the start alpha and the end alpha.
    qx::GameObject* sw = Sprite({1, 1, 1, 1});
    auto* s2 = sw->AddComponent<SRControllScr>();
    s2->endAlpha = 0.5f;
    s2->speed = -0.25f;
    sw->SetActive(true);
    std::vector<float> seen;
    for (int k = 0; k < 5; ++k) {
        engine.Step();
        seen.push_back(SR(sw)->color.a);
    }
    // Landing exactly on a bound keeps going; the step past it returns the bound and turns.
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f, 0.5f, 0.75f, 1.f}));
}

TEST_F(AlphaColorEffectsTest, SecretPassageFadesForPlayersAndTurnsBackFromWhereItIs) {
    qx::GameObject* go = Sprite({1, 1, 1, 1}, "cover");
    auto* second = engine.CreateGameObject("cover2")->AddComponent<qx::SpriteRenderer>();
    auto* sw = go->AddComponent<SecretWayScr>();
    sw->speed = 0.3f;
    go->SetActive(true);
    ASSERT_EQ(sw->images.size(), 1u);  // its own sprite
    sw->images.emplace_back(second);

    qx::GameObject* hero = engine.CreateGameObject("hero");
    hero->tag = "Player";
    auto* heroCol = hero->AddComponent<qx::BoxCollider2D>();
    qx::GameObject* crate = engine.CreateGameObject("crate");
    auto* crateCol = crate->AddComponent<qx::BoxCollider2D>();

    sw->OnTriggerEnter2D(crateCol);  // not a player
    EXPECT_EQ(sw->state, 0);
    sw->OnTriggerEnter2D(heroCol);
    EXPECT_EQ(sw->state, 1);
    // 1 → 0.7 → 0.4 → 0.1 → -0.2 (below 0 for one step) → 0, and the fade is over.
    std::vector<float> seen;
    for (int k = 0; k < 5; ++k) {
        engine.Step();
        seen.push_back(SR(go)->color.a);
        EXPECT_FLOAT_EQ(second->color.a, SR(go)->color.a) << k;
    }
    const float want[] = {0.7f, 0.4f, 0.1f, -0.2f, 0};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(seen[static_cast<size_t>(k)], want[k], 1e-5f) << k;
    EXPECT_EQ(sw->state, 0);

    // Leaving fades back in; entering again midway fades out from the alpha reached.
    sw->OnTriggerExit2D(heroCol);
    EXPECT_EQ(sw->state, 2);
    engine.RunFrames(2);
    EXPECT_NEAR(SR(go)->color.a, 0.6f, 1e-5f);
    sw->OnTriggerEnter2D(heroCol);
    engine.Step();
    EXPECT_NEAR(SR(go)->color.a, 0.3f, 1e-5f);

    // Reverted, a player shows the passage.
    sw->revert = true;
    sw->OnTriggerEnter2D(heroCol);
    EXPECT_EQ(sw->state, 2);
    sw->OnTriggerExit2D(heroCol);
    EXPECT_EQ(sw->state, 1);
}

TEST_F(AlphaColorEffectsTest, PingPongHoldsAtTheFirstColourOnlyForItsDelay) {
    qx::GameObject* go = Sprite(RED);
    auto* cs = go->AddComponent<MyColorScr>();
    cs->clr2 = BLUE;
    cs->speed = 0.25f;
    cs->dellay = {0.5f, 0};
    go->SetActive(true);
    // Runs of frames on each end colour, in order (frames between the ends break runs).
    std::vector<std::pair<bool, int>> runs;
    int last = -1;
    for (int k = 0; k < 200; ++k) {
        engine.Step();
        const qx::Color c = SR(go)->color;
        const int which = c == RED ? 0 : c == BLUE ? 1 : -1;
        if (which >= 0 && which == last) ++runs.back().second;
        else if (which >= 0) runs.push_back({which == 1, 1});
        last = which;
    }
    // The second colour shows on the frame the swing lands there and on the frame it turns; the
    // first shows on its landing frame and through the half-second hold, once.
    ASSERT_GE(runs.size(), 5u);
    EXPECT_FALSE(runs[0].first);
    EXPECT_TRUE(runs[0].second == 30 || runs[0].second == 31) << runs[0].second;
    for (size_t k = 1; k + 1 < runs.size(); ++k) {
        if (runs[k].first) EXPECT_EQ(runs[k].second, 2) << k;
        else EXPECT_TRUE(runs[k].second == 31 || runs[k].second == 32) << runs[k].second;
    }
}

TEST_F(AlphaColorEffectsTest, ColourSwitchModeFadeModeAndTheThirdColour) {
    qx::GameObject* go = Sprite(RED);
    auto* cs = go->AddComponent<MyColorScr>();
    cs->clr2 = GREEN;
    cs->mode = 2;
    cs->speed = 0.1f;
    go->SetActive(true);
    std::vector<qx::Color> seen;
    for (int k = 0; k < 4; ++k) {
        engine.RunFrames(6);
        seen.push_back(SR(go)->color);
    }
    EXPECT_EQ(seen, (std::vector<qx::Color>{GREEN, RED, GREEN, RED}));
    cs->setColor3();
    EXPECT_EQ(SR(go)->color, cs->clr3);
    EXPECT_EQ(cs->mode, 0);

    qx::GameObject* f = Sprite(RED);
    auto* fade = f->AddComponent<MyColorScr>();
    fade->clr2 = BLUE;
    fade->mode = 3;
    fade->speed = 0.5f;
    f->SetActive(true);
    engine.RunFrames(15);
    EXPECT_NEAR(SR(f)->color.b, 0.5f, 0.02f);
    engine.RunFrames(16);
    EXPECT_EQ(SR(f)->color, BLUE);
    EXPECT_FALSE(fade->isEnable);
    SR(f)->color = GREEN;
    engine.RunFrames(3);
    EXPECT_EQ(SR(f)->color, GREEN);  // finished fades stay finished
    fade->CopyColor();
    EXPECT_EQ(fade->clr, GREEN);
    EXPECT_EQ(fade->clr2, GREEN);
}

TEST_F(AlphaColorEffectsTest, ColourListSwitchesInTurnAndByIndex) {
    qx::GameObject* go = Sprite(RED);
    go->SetActive(true);
    auto* cs = go->AddComponent<MyColorSwitch>();
    cs->colors = {RED, GREEN, BLUE};
    struct Case {
        qx::Color now, next;
    };
    const qx::Color nearGreen{0, 1 - 1e-6f, 0, 1};
    for (Case c : {Case{RED, GREEN}, Case{BLUE, RED}, Case{{0.5f, 0.5f, 0.5f, 1}, RED}, Case{nearGreen, BLUE}}) {
        SR(go)->color = c.now;
        cs->SwitchColor();
        EXPECT_EQ(SR(go)->color, c.next);
    }
    for (int bad : {-1, 3}) {
        cs->SetColor(bad);
        EXPECT_EQ(SR(go)->color, BLUE) << bad;
    }
    cs->SetColor(1);
    EXPECT_EQ(SR(go)->color, GREEN);
    auto* empty = Sprite(RED)->AddComponent<MyColorSwitch>();
    empty->CopyColor();
    EXPECT_EQ(empty->colors, (std::vector<qx::Color>{RED}));

    // The state sets one number on every switch below it, inactive ones included.
    qx::GameObject* root = engine.CreateGameObject("tile");
    root->SetActive(false);
    std::vector<qx::SpriteRenderer*> parts;
    for (int k = 0; k < 3; ++k) {
        qx::GameObject* part = engine.CreateGameObject("part", root->transform());
        parts.push_back(part->AddComponent<qx::SpriteRenderer>());
        part->AddComponent<MyColorSwitch>()->colors = {RED, GREEN};
        if (k == 2) part->SetActive(false);
    }
    auto* state = root->AddComponent<MySpritesState>();
    root->SetActive(true);
    ASSERT_EQ(state->mcsList.size(), 3u);
    state->SetState(1);
    for (auto* p : parts) EXPECT_EQ(p->color, GREEN);
}

TEST_F(AlphaColorEffectsTest, RandomColourAndTheSpriteSet) {
    qx::GameObject* go = Sprite(RED);
    go->SetActive(true);
    auto* rc = go->AddComponent<MyRandomColorScr>();
    rc->colors = {GREEN, BLUE};
    for (int k = 0; k < 20; ++k) {
        rc->ChangeColor();
        EXPECT_TRUE(SR(go)->color == GREEN || SR(go)->color == BLUE);
    }
    rc->colors.clear();
    rc->minMaxS = {0, 0};
    rc->minMaxV = {0.5f, 0.5f};
    rc->minMaxA = {0.2f, 0.4f};
    for (int k = 0; k < 20; ++k) {
        rc->ChangeColor();
        const qx::Color c = SR(go)->color;
        EXPECT_NEAR(c.r, 0.5f, 1e-5f);  // no saturation: grey at the value
        EXPECT_TRUE(c.a >= 0.2f && c.a <= 0.4f) << c.a;
    }

    qx::GameObject* root = engine.CreateGameObject("set");
    root->AddComponent<qx::SpriteRenderer>();
    engine.CreateGameObject("a", root->transform())->AddComponent<qx::SpriteRenderer>();
    auto* set = root->AddComponent<MySRsControll>();
    ASSERT_EQ(set->spriteRenderers.size(), 2u);
    set->SetColor(GREEN);
    for (auto& sr : set->spriteRenderers) EXPECT_EQ(sr->color, GREEN);
    qx::LogCapture log;
    for (int bad : {-1, 2}) set->SetColor(bad, RED);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Index out of bounds for spriteRenderers array."));
    for (auto& sr : set->spriteRenderers) EXPECT_EQ(sr->color, GREEN);
    set->SetColor(1, BLUE);
    EXPECT_EQ(set->spriteRenderers[1]->color, BLUE);
    EXPECT_EQ(set->spriteRenderers[0]->color, GREEN);
}
