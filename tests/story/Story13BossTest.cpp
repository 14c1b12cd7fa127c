// The chapter 13 boss on the engine's fixed clock: its attack queue, one hit per window, the spell
// after the second hit, the end of the first phase, the arena clamp, the chase thresholds and the
// respawn reset.
#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "story/LaserAtack.h"
#include "story/Story13Boss.h"
#include "story/Story13BossFigth.h"
#include "support/TempDataFolder.h"
#include "world/ShiftTileScr.h"

using qx::GameObject;
using qx::Vector3;
using StoryOnly::Story13Boss;
using StoryOnly::Story13BossFigth;

namespace {
// Fixture that builds the boss by hand from plain objects, without its scene. The shield light
// starts on and the alert off, so the boss begins shielded; a test has to open the window before a
// hit can count.
class Story13BossTest : public ::testing::Test {
protected:
    Story13BossTest() {
        qx::Time::Reset();
        // Attacks are drawn at random, so a fixed seed keeps each test repeatable.
        qx::Random::Seed(13);
        GameObject* go = engine.CreateGameObject("boss");
        // Without gravity the boss stays where it is put until its own moves carry it.
        go->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
        auto* circle = go->AddComponent<qx::CircleCollider2D>();
        circle->SetRadius(1);
        circle->SetIsTrigger(true);
        boss = go->AddComponent<Story13Boss>();
        boss->invincibleLight = Part("light", true);
        boss->alert = Part("alert", false);
        boss->goa1 = Part("goa1", false);
        boss->goa2 = Part("goa2", false);
        boss->goa3 = Part("goa3", false);
        boss->letter3 = Part("letter3", false);
        boss->sprite = Part("sprite", true);
        boss->sprite->transform()->SetParent(go->transform());
        boss->spriteTr = boss->sprite->transform();
        platform = engine.CreateGameObject("platform")->transform();
        platform->SetPosition({86, 2, 0});
        cam = engine.CreateGameObject("cam")->transform();
        cam->SetPosition({86, 5, 0});
        boss->platform = platform;
        boss->camTr = cam;
        boss->transform()->SetPosition({85, 8.5f, 0});
    }
    ~Story13BossTest() override {
        // The instance is static and outlives the test. It is cleared here, while the engine still
        // exists, because members are destroyed only after this body.
        PlayerGOscr::instance.reset();
        qx::Time::Reset();
    }
    GameObject* Part(const char* name, bool shown) {
        GameObject* g = engine.CreateGameObject(name);
        g->SetActive(shown);
        return g;
    }
    // The shipped hero, floating at (x, y).
    HeroMoveScr* Hero(float x, float y) {
        GameObject* p = engine.Instantiate("PlayerGO", Vector3{x, y, 0});
        // Set by hand, since the boss and the arena find the hero through this static. The
        // argument true also finds components on inactive objects.
        PlayerGOscr::instance = p->GetComponentInChildren<PlayerGOscr>(true);
        auto* hms = p->GetComponentInChildren<HeroMoveScr>(true);
        hms->SetGravityScale(0);
        return hms;
    }
    // A hit zone over the boss, as the scene's kill box carries one.
    GameObject* Udar() {
        GameObject* u = engine.CreateGameObject("Udar");
        // Placed once and not parented to the boss, so the zone stays behind when the boss moves
        // away.
        u->transform()->SetPosition(boss->transform()->position());
        auto* box = u->AddComponent<qx::BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetIsTrigger(true);
        return u;
    }
    // Rounds to the nearest frame, because the division may fall just short of a whole number:
    // 4.9999 gives five frames, not four.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(std::lround(s / qx::Time::fixedDeltaTime))); }
    // Seconds until cond holds, or -1 past the limit.
    float SecondsUntil(const std::function<bool()>& cond, float limit) {
        // The condition is tested before the step, so one that already holds returns 0. Callers
        // that ask for more than 0 therefore reject both an immediate success and the -1 of a
        // timeout.
        for (int i = 0; i * qx::Time::fixedDeltaTime < limit; ++i) {
            if (cond()) return static_cast<float>(i) * qx::Time::fixedDeltaTime;
            engine.Step();
        }
        return -1;
    }
    bool Shown(const qx::Ref<GameObject>& g) const { return g && g->activeSelf(); }

    // Members are destroyed in reverse order, so the engine goes first, while the log capture and
    // the data folder still exist.
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    Story13Boss* boss = nullptr;
    qx::Transform* platform = nullptr;
    qx::Transform* cam = nullptr;
};
} // namespace

TEST_F(Story13BossTest, TheSweepRunsAsAQueueThenTheWindowOpensAndTheNextAttackIsAnother) {
    boss->FirstAtack();
    EXPECT_EQ(boss->state, 2);
    EXPECT_EQ(boss->oldAtack, 0);
    EXPECT_EQ(boss->QueuedSteps(), 5u) << "three moves, the cast, the next attack";
    // A request within the cool-down queues nothing and leaves the boss attacking.
    Seconds(0.5f);
    boss->DoAtack(2);
    EXPECT_EQ(boss->state, 2);
    // The count is unchanged: the refused request added nothing, and half a second is too short
    // for the first move to leave the queue.
    EXPECT_EQ(boss->QueuedSteps(), 5u);

    ASSERT_GT(SecondsUntil([&] { return boss->state == 1; }, 10), 0);
    // The sweep ends at its height, left of the camera.
    EXPECT_NEAR(boss->transform()->position().y, boss->sweepY, 0.2f);
    EXPECT_NEAR(boss->transform()->position().x, cam->position().x + boss->sweepToX, 0.6f);
    EXPECT_TRUE(Shown(boss->alert));
    EXPECT_FALSE(Shown(boss->invincibleLight));
    EXPECT_EQ(boss->QueuedSteps(), 0u);
    // The queue is empty now, so the next attack depends on this timed call alone.
    EXPECT_TRUE(boss->IsInvoking("RandomAtack"));

    // The window lasts NIT seconds; then the boss shields itself and attacks with another number.
    Seconds(boss->NIT - 0.1f);
    EXPECT_EQ(boss->state, 1);
    // The waits add up to NIT + 0.1 s, so the shield is seen just after the window ends, and the
    // check above saw the boss just before.
    Seconds(0.2f);
    EXPECT_TRUE(Shown(boss->invincibleLight));
    EXPECT_FALSE(Shown(boss->alert));
    EXPECT_EQ(boss->state, 2);
    // The number to avoid is 2, from the request made during the cool-down, and not 0, the sweep
    // that really ran.
    EXPECT_NE(boss->oldAtack, 2);
    EXPECT_GT(boss->QueuedSteps(), 0u);
}

TEST_F(Story13BossTest, RandomAttacksNeverRepeatAndNeverDrawTheDashes) {
    boss->spellCd = 1000; // requests are only recorded
    for (uint32_t seed : {1u, 2u, 3u}) {
        qx::Random::Seed(seed);
        std::set<int> drawn;
        for (int i = 0; i < 300; ++i) {
            const int before = boss->oldAtack;
            boss->RandomAtack();
            // Compares neighbouring draws only; a number may come back after another one.
            ASSERT_NE(boss->oldAtack, before);
            drawn.insert(boss->oldAtack);
        }
        // Equality checks both sides: no number outside 0 to 2 is drawn, and none of the three is
        // left out.
        EXPECT_EQ(drawn, (std::set<int>{0, 1, 2})) << "seed " << seed;
    }
    // The state says attacking although the cool-down kept every request out of the queue.
    EXPECT_EQ(boss->state, 2);
    EXPECT_EQ(boss->QueuedSteps(), 0u);
}

TEST_F(Story13BossTest, AHitZoneStayingAllAlongTakesOneHitPerWindowAndNoneWhileShielded) {
    // The zone is never removed or re-entered in this test, so hits have to come from staying in
    // contact and not just from entering.
    Udar();
    Seconds(1);
    EXPECT_EQ(boss->HP, 3) << "shielded";
    boss->NoInvincibleTime();
    // Waits past the whole window. HP falls from 3 to 2 and no further, although the zone still
    // lies there.
    Seconds(boss->NIT + 1);
    EXPECT_EQ(boss->HP, 2);
    EXPECT_TRUE(Shown(boss->goa1));
    EXPECT_TRUE(Shown(boss->invincibleLight)) << "the hit closes the window";
    EXPECT_FALSE(Shown(boss->alert));
    // The shield is back after the first hit, so the second one needs a new window.
    boss->NoInvincibleTime();
    Seconds(boss->NIT + 1);
    EXPECT_EQ(boss->HP, 1);
    EXPECT_TRUE(Shown(boss->goa2));
}

TEST_F(Story13BossTest, TheSecondHitCancelsTheNextAttackAndTheSpellFollowsASecondLater) {
    // Starting from 2 makes the next hit the second one, which leads to the spell.
    boss->HP = 2;
    boss->NextRandomAtack();
    ASSERT_TRUE(boss->IsInvoking("RandomAtack"));
    GameObject* udar = Udar();
    engine.RunFrames(2);
    EXPECT_EQ(boss->HP, 1);
    EXPECT_TRUE(Shown(boss->goa2));
    EXPECT_FALSE(boss->IsInvoking("RandomAtack"));
    // The zone has to go, because the window that opens after the spell could otherwise take the
    // third hit and end the phase.
    qx::Destroy(udar);
    Seconds(0.9f);
    EXPECT_EQ(boss->QueuedSteps(), 0u);
    // Together with the 0.9 s before, this passes the one second mark: nothing is queued before
    // it, and 6 * 4 + 1 = 25 steps are after it.
    Seconds(0.2f);
    EXPECT_EQ(boss->QueuedSteps(), 6u * 4u + 1u)
        << "six shots of move, wait, cast, wait, then the next attack";
    // The six shots take their waits and moves; the usual window and a random attack come after.
    const float spell = SecondsUntil([&] { return boss->QueuedSteps() == 0; }, 30);
    // Each shot takes at least 2.1 s, so six need more than 12.6 s; the moves between them may add
    // up to 6 s.
    EXPECT_GT(spell, 6 * 2.1f);
    EXPECT_LT(spell, 6 * 2.1f + 6);
    EXPECT_EQ(boss->state, 1);
    EXPECT_TRUE(Shown(boss->alert));
    EXPECT_TRUE(boss->IsInvoking("RandomAtack"));
}

TEST_F(Story13BossTest, TheThirdHitOrTheCheatEndsTheFirstPhaseAndTheBeatenBossFightsNoMore) {
    for (const bool cheat : {false, true}) {
        SCOPED_TRACE(cheat ? "cheat" : "third hit");
        HeroMoveScr* hms = Hero(80, 2);
        // Both rounds use the same boss, so everything the end of the phase switches off is
        // switched on again here.
        boss->sprite->SetActive(true);
        boss->goa3->SetActive(false);
        auto* circle = boss->GetComponent<qx::CircleCollider2D>();
        circle->SetEnabled(true);
        // The cheat has to work from full health, while the ordinary way needs the boss one hit
        // from the end.
        boss->HP = cheat ? 3 : 1;
        boss->state = 2;
        GameObject* udar = nullptr;
        if (cheat) {
            boss->Kick();
        } else {
            // The window has to be open before the zone appears, or the shield would refuse the
            // hit.
            boss->NoInvincibleTime();
            udar = Udar();
            engine.RunFrames(2);
        }
        EXPECT_EQ(boss->HP, 0);
        EXPECT_EQ(boss->state, 3);
        EXPECT_FALSE(Shown(boss->sprite));
        EXPECT_FALSE(Shown(boss->goa3)) << "the markers go with the picture";
        EXPECT_FALSE(circle->enabled());
        EXPECT_EQ(hms->state, HeroMoveScr::NOT_UPDATE);
        EXPECT_TRUE(hms->hs->isInvulnerability);
        Seconds(1.2f);
        EXPECT_NEAR(hms->transform()->position().x, boss->heroFase2Pos.x, 0.05f) << "taken to the middle";
        // Starting the fight again must not schedule an attack for a beaten boss. In the first
        // round the zone still lies over it, so the HP check also covers a further hit.
        boss->GoFight();
        EXPECT_FALSE(boss->IsInvoking("FirstAtack"));
        EXPECT_EQ(boss->HP, 0) << "no hit after the last";
        if (udar) qx::Destroy(udar);
        qx::Destroy(PlayerGOscr::instance->gameObject());
        // Destruction takes effect in the step, so the old hero is gone before the next round
        // makes its own.
        engine.Step();
    }
}

TEST_F(Story13BossTest, TheChaseStatesFollowTheHerosXPastStrictThresholds) {
    HeroMoveScr* hms = Hero(150, 2);
    auto* arena = engine.CreateGameObject("arena")->AddComponent<Story13BossFigth>();
    arena->boss = boss;
    int atack3 = 0;
    boss->atack3.AddListener([&] { ++atack3; });
    struct Case {
        float heroX;
        int from, to;
    };
    // A hero exactly on a threshold changes nothing: 153 keeps state 3 and 153.05 gives 4. One
    // step may also pass several thresholds, as from 3 straight to 7 at 211.5.
    const Case cases[] = {
        {153, 3, 3},    {153.05f, 3, 4}, {184.5f, 3, 5}, {210, 5, 5},
        {210.5f, 5, 6}, {211, 6, 6},     {211.5f, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroX);
        // The state is forced for each case, so a row does not depend on where the one before it
        // ended.
        boss->state = c.from;
        hms->transform()->SetPosition({c.heroX, 2, 0});
        engine.Step();
        EXPECT_EQ(boss->state, c.to);
    }
    // Of all the rows only the last reaches state 7, so the event has to fire once.
    EXPECT_EQ(atack3, 1);
    EXPECT_TRUE(Shown(boss->letter3));
    EXPECT_NEAR(boss->letter3->transform()->position().x, 211.5f, 0.05f) << "put where the hero was";
}

TEST_F(Story13BossTest, TheKillBoxStaysInTheArenaAndAheadOfTheChasingWall) {
    GameObject* box = engine.Instantiate("shift/push_block");
    auto* tile = box->GetComponent<ShiftTileScr>();
    qx::Transform* wall = engine.CreateGameObject("wall")->transform();
    auto* arena = engine.CreateGameObject("arena")->AddComponent<Story13BossFigth>();
    arena->boss = boss;
    arena->killBox = box->transform();
    arena->killWall = wall;
    // One step before the table lets the new objects start; after that the test calls Update
    // itself.
    engine.Step();
    struct Case {
        int state;
        Vector3 at;
        float wallX;
        Vector3 pending;
    };
    // In the chase the limit comes from the wall and not from the arena's left edge: with the wall
    // at 50, a box at 52 goes to 53.8, not to 70.1. Outside the chase one call corrects both axes,
    // as in the first row.
    const Case cases[] = {
        {0, {110, 12, 0}, 0, {103.4f, 10.4f, 0}}, // too high and too far right
        {2, {60, 3, 0}, 0, {70.1f, 3, 0}},        // left of the arena
        {2, {80, 11, 0}, 0, {80, 10.4f, 0}},      // too high only
        {3, {52, 3, 0}, 50, {53.8f, 3, 0}},       // caught up by the wall
        {3, {52, 12, 0}, 50, {52, 10.4f, 0}},     // too high first: the wall waits a frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        boss->state = c.state;
        wall->SetPosition({c.wallX, 0, 0});
        box->transform()->SetLocalPosition(c.at);
        // A value no correction would give, so a match below shows that Update wrote the target in
        // this case.
        tile->newPos = {-1, -1, -1};
        // Called directly and without a step, so the check sees the target handed to the tile
        // before the tile moves towards it.
        arena->Update();
        EXPECT_NEAR(tile->newPos.x, c.pending.x, 1e-4f);
        EXPECT_NEAR(tile->newPos.y, c.pending.y, 1e-4f);
    }
    // Inside the arena nothing is corrected.
    boss->state = 1;
    box->transform()->SetLocalPosition({85, 4, 0});
    tile->newPos = {-1, -1, -1};
    arena->Update();
    // The marker value survives, which shows that a box within the limits gets no new target at
    // all.
    EXPECT_EQ(tile->newPos.x, -1);
}

TEST_F(Story13BossTest, ARespawnRestartsTheFirstPhaseButKeepsTheChase) {
    GameObject* rotor = engine.CreateGameObject("rotor");
    boss->rotorTr = {rotor->transform()};
    GameObject* enab3 = Part("enab3", true);
    GameObject* disab3 = Part("disab3", false);
    boss->toEnab3 = {enab3};
    boss->toDisab3 = {disab3};
    struct Case {
        int state;
        int after;
        bool swapUndone;
    };
    // States 2, 7 and 4 stand for the first phase, the end of the chase and its middle. The first
    // falls back to 0 and the others to 3, and only 7 has a swap of objects to undo.
    for (const Case c : {Case{2, 0, false}, Case{7, 3, true}, Case{4, 3, false}}) {
        SCOPED_TRACE(c.state);
        // The objects are put as the swap leaves them. Undoing it turns enab3 off and disab3 on;
        // in the other cases both keep these values.
        enab3->SetActive(true);
        disab3->SetActive(false);
        // Stands for something an attack left under the rotor; the respawn has to clear it away.
        engine.CreateGameObject("left over")->transform()->SetParent(rotor->transform());
        boss->HP = 1;
        boss->goa1->SetActive(true);
        boss->goa2->SetActive(true);
        boss->letter3->SetActive(true);
        boss->FirstAtack();
        boss->NextRandomAtack();
        // Set after FirstAtack, which puts the boss in state 2 itself and would overwrite the
        // value.
        boss->state = c.state;
        Seconds(0.5f);
        // Due in one second, so it is still pending when Refresh runs and has to be cancelled by
        // it.
        boss->Invoke("DoSpell", 1); // as the second hit leaves it
        boss->Refresh();
        engine.Step();
        EXPECT_EQ(boss->state, c.after);
        EXPECT_EQ(boss->HP, 3);
        EXPECT_EQ(boss->QueuedSteps(), 0u);
        EXPECT_FALSE(boss->IsInvoking("RandomAtack"));
        EXPECT_FALSE(boss->IsInvoking("DoSpell")) << "no spell at the hero brought back";
        EXPECT_TRUE(Shown(boss->invincibleLight));
        EXPECT_FALSE(Shown(boss->alert));
        EXPECT_FALSE(Shown(boss->goa1));
        EXPECT_FALSE(Shown(boss->goa2));
        EXPECT_FALSE(Shown(boss->letter3));
        EXPECT_EQ(rotor->transform()->childCount(), 0);
        EXPECT_NEAR(boss->transform()->localPosition().x, boss->respawnLocalPos.x, 0.3f);
        EXPECT_EQ(disab3->activeSelf(), c.swapUndone);
        EXPECT_EQ(enab3->activeSelf(), !c.swapUndone);
        // The attack above started a cool-down. It is cleared so that FirstAtack in the next case
        // can fill the queue again.
        boss->spellCd = 0;
    }
}

TEST_F(Story13BossTest, LasersFireWhereTheyAimAndGoAwayAfterwards) {
    boss->laserAtack = "story13/laser";
    HeroMoveScr* hms = Hero(90, 2);
    engine.Step();
    // The row: five beams under the arena's reference, two apart, standing upright.
    boss->Cast3();
    ASSERT_EQ(platform->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        qx::Transform* l = platform->GetChild(i);
        // The offsets run from -4 to 4 in steps of 2, with the middle beam, i = 2, right at the
        // boss's x.
        EXPECT_NEAR(l->position().x, boss->transform()->position().x + 2.f * static_cast<float>(i - 2),
                    1e-4f);
        EXPECT_NEAR(l->eulerAngles().z, 0, 1e-3f);
    }
    // The aimed shot: its up axis points from the machine at the hero.
    boss->Cast5();
    // The row's five lasers still exist, so the test takes the last one found as the newest.
    auto* aimed = engine.FindObjectsOfType<LaserAtack>().back();
    const float a = aimed->transform()->eulerAngles().z * qx::Mathf::Deg2Rad;
    // Turning the up axis by a gives (-sin a, cos a): at 0 degrees it points straight up, at 90
    // degrees to the left.
    const Vector3 up{-std::sin(a), std::cos(a), 0};
    Vector3 toHero = hms->transform()->position() - boss->transform()->position();
    // Scaled to length one, so it can be compared with the up axis component by component.
    toHero = toHero * (1.f / Vector3::Distance(hms->transform()->position(), boss->transform()->position()));
    EXPECT_NEAR(up.x, toHero.x, 1e-3f);
    EXPECT_NEAR(up.y, toHero.y, 1e-3f);
    GameObject* beam = aimed->particles.get();
    ASSERT_TRUE(beam);
    EXPECT_FALSE(beam->activeSelf()) << "a warning first";
    Seconds(1.1f); // twice as fast as the row
    EXPECT_TRUE(beam->activeSelf());
    Seconds(8);
    EXPECT_EQ(platform->childCount(), 0) << "gone some seconds after firing";
    // The argument true counts inactive lasers too, so hiding them instead of destroying them
    // would fail here.
    EXPECT_TRUE(engine.FindObjectsOfType<LaserAtack>(true).empty());
}
