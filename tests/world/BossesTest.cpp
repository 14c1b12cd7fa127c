// Bosses without a room: hits on parts, each boss's phases, the hit zone's bounce, the crosshair and
// the eye.
#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "foundation/PoolManager.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyColorScr.h"
#include "world/AreaRig.h"
#include "world/BoomPool.h"
#include "world/bosses/AimScr.h"
#include "world/bosses/Boss1Scr.h"
#include "world/bosses/Boss2Scr.h"
#include "world/bosses/Boss3Scr.h"
#include "world/bosses/Boss3_pieces.h"
#include "world/bosses/EyeScr.h"
#include "world/bosses/FightScr.h"
#include "world/bosses/HitBossTriggerScr.h"

namespace {
class BossesTest : public AreaRig {
protected:
    // Runs before AreaRig's destructor and before the engine goes, so both instances are dropped
    // while the engine still exists.
    ~BossesTest() override {
        BossScr::instance.reset();
        GameScr::instance.reset();
    }
    qx::LogCapture log;

    // A level controller of an offline level, so wins can be seen.
    GameScr* Controller() {
        qx::GameObject* go = engine.CreateGameObject("GameController");
        // Callers run one step after this, so the controller has had a frame before a boss is
        // built or hit.
        return go->AddComponent<GameScr>();
    }
    // A third boss at the origin with `n` pieces in a row at x = 0, 2, 4, ...; a piece's children are
    // its shards, its glow and its bullets.
    Boss3Scr* ThirdBoss(int n) {
        nlohmann::json pieces = nlohmann::json::array();
        nlohmann::json refs = nlohmann::json::array();
        // Pieces and refs are filled in the same order, so index i means the same piece to
        // setHit(i) and to Piece(boss, i).
        for (int i = 0; i < n; ++i) {
            const std::string name = "piece" + std::to_string(i);
            pieces.push_back({{"name", name},
                              {"position", {2 * i, 0}},
                              {"components", {{{"type", "SpriteRenderer"}}, {{"type", "Boss3_pieces"}}}},
                              {"children",
                               {{{"name", "shards"}, {"active", false}},
                                {{"name", "glow"}},
                                {{"name", "bullets"}, {"active", false}}}}});
            // The boss refers to its pieces by name, so each piece needs a name of its own.
            refs.push_back(name);
        }
        nlohmann::json node = {{"name", "boss"},
                               {"components", {{{"type", "Boss3Scr"}, {"bossPiece", refs}}}},
                               {"children", pieces}};
        qx::GameObject* go = engine.InstantiateJson(node, "test");
        auto* boss = go->GetComponent<Boss3Scr>();
        // The node does not carry the link from a piece back to its boss, so it is set once both
        // exist.
        for (int i = 0; i < n; ++i) Piece(boss, i)->bs = boss;
        return boss;
    }
    Boss3_pieces* Piece(Boss3Scr* boss, int i) {
        return boss->transform()->GetChild(i)->gameObject()->GetComponent<Boss3_pieces>();
    }
    PoolManager* Booms(int size) { return BoomPool(engine, size); }
    int ActiveBooms(PoolManager* m) {
        int n = 0;
        for (auto& b : m->poolDictionary["boom_1"])
            if (b && b->activeSelf()) ++n;
        return n;
    }
    // A crosshair at the origin over the boss's pieces, with one sprite, one laser and an explosion.
    AimScr* Crosshair(Boss3Scr* boss) {
        qx::GameObject* go = engine.CreateGameObject("aim");
        go->AddComponent<qx::SpriteRenderer>()->color = qx::Color{0, 1, 0, 1};
        qx::GameObject* laser = engine.CreateGameObject("laser");
        laser->SetActive(false);
        qx::GameObject* blast = engine.CreateGameObject("blast");
        blast->SetActive(false);
        auto* aim = go->AddComponent<AimScr>();
        // The crosshair's fields are wired by hand, as no template supplies them. sclr is the
        // colour it returns to when nothing is in reach, so it is read before the first frame can
        // turn the sprite red.
        aim->srs = {go->GetComponent<qx::SpriteRenderer>()};
        aim->sclr = aim->srs[0]->color;
        aim->lasers = {laser};
        aim->explosion = blast;
        // tX and tY are the same transform, so one SetPosition on it moves the crosshair's goal in
        // both axes.
        aim->tX = aim->tY = engine.CreateGameObject("pointer")->transform();
        for (int i = 0; i < boss->transform()->childCount(); ++i) aim->Targets.emplace_back(boss->transform()->GetChild(i));
        return aim;
    }
    // Turns seconds into steps at 60 a second. Rounding keeps a product that falls a hair below a
    // whole number from losing a step.
    void Seconds(float s) { Steps(static_cast<int>(std::lround(s * 60))); }
};

// An empty reference counts as not shown, the same as an inactive object.
bool Shown(const qx::Ref<qx::GameObject>& go) {
    return go && go->activeSelf();
}
} // namespace

TEST_F(BossesTest, AnIntactPartCountsOnceAndAStrangerOrAWrongIndexNotAtAll) {
    Boss3Scr* boss = ThirdBoss(3);
    ASSERT_EQ(boss->parts.size(), 3u);
    EXPECT_EQ(BossScr::instance.get(), boss);

    boss->setHit(1);
    boss->setHit(1); // a second player's hit on the same piece a moment later
    // The second call finds piece 1 already in state 1 and is ignored, so the boss's count rises
    // by one and not by two.
    EXPECT_EQ(boss->state, 1);
    EXPECT_EQ(Piece(boss, 1)->state, 1);
    // psgo, effect and bullets are the shards, the glow and the bullets from ThirdBoss(): a broken
    // piece loses its glow and gains the other two.
    EXPECT_TRUE(Piece(boss, 1)->psgo->activeSelf());
    EXPECT_FALSE(Piece(boss, 1)->effect->activeSelf());
    EXPECT_TRUE(Piece(boss, 1)->bullets->activeSelf());

    // Index 3 is one past the last of the three parts. A bad index is dropped, not clamped to the
    // nearest piece, so neither the count nor piece 0 changes.
    for (int bad : {-1, 3, 1000}) boss->setHit(bad);
    EXPECT_EQ(boss->state, 1);
    EXPECT_EQ(Piece(boss, 0)->state, 0);

    // A part that is not the boss's is refused, not taken for its first part.
    qx::GameObject* other = engine.CreateGameObject("stranger");
    auto* stranger = other->AddComponent<Boss3_pieces>();
    boss->TakeHit(stranger);
    EXPECT_EQ(boss->state, 1);
    EXPECT_EQ(Piece(boss, 0)->state, 0);
    EXPECT_TRUE(log.Contains("not the boss's"));

    boss->TakeHit(Piece(boss, 2)); // no level controller: applied here
    EXPECT_EQ(boss->state, 2);
    EXPECT_EQ(Piece(boss, 2)->state, 1);
}

TEST_F(BossesTest, ABossWithoutPartsStillAdvancesOnePhasePerHit) {
    qx::GameObject* go = engine.CreateGameObject("boss");
    auto* boss = go->AddComponent<Boss2Scr>();
    boss->bossPiece = {engine.CreateGameObject("plain")}; // no part on it: left out
    // Init() collects the parts from bossPiece, so the list is filled before the call.
    boss->Init();
    EXPECT_TRUE(boss->parts.empty());
    boss->setHit(0);
    boss->setHit(5);
    boss->setHit(0);
    // Three calls leave the boss at 2, not at 3.
    EXPECT_EQ(boss->state, 2);
}

TEST_F(BossesTest, TheSecondBossFallsAtItsSecondHit) {
    GameScr* gs = Controller();
    Steps(1);
    qx::GameObject* root = engine.Instantiate("bosses/boss_2", qx::Vector3{0, 0, 0});
    ASSERT_NE(root, nullptr);
    auto* boss = root->GetComponentInChildren<Boss2Scr>(true);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->parts.size(), 2u);
    // Part 1 is hit before part 0, so the order of the parts does not matter. The win comes inside
    // the second call, without a step being run.
    boss->setHit(1);
    EXPECT_FALSE(gs->isWin);
    boss->setHit(0);
    EXPECT_TRUE(gs->isWin);
}

TEST_F(BossesTest, TheFirstBossOpensUpBringsOutTurningArmsAndFallsAtTheThirdHit) {
    GameScr* gs = Controller();
    Steps(1);
    qx::GameObject* root = engine.Instantiate("bosses/boss_1", qx::Vector3{0, 0, 0});
    ASSERT_NE(root, nullptr);
    auto* boss = root->GetComponentInChildren<Boss1Scr>(true);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->parts.size(), 3u);
    EXPECT_TRUE(FightScr::instance);
    // The instance is held as the base type, so the cast checks that the template brought this
    // boss's own kind of fight.
    EXPECT_TRUE(dynamic_cast<Fight1Scr*>(FightScr::instance.get()));

    EXPECT_TRUE(Shown(boss->mypart1));
    EXPECT_FALSE(Shown(boss->part1) || Shown(boss->wallMove) || Shown(boss->hut) || Shown(boss->kills));
    // The first hit swaps mypart1 for part1 and wallMove, while mypart2 stays until the second
    // hit.
    boss->setHit(0);
    EXPECT_FALSE(Shown(boss->mypart1));
    EXPECT_TRUE(Shown(boss->part1) && Shown(boss->wallMove));
    EXPECT_TRUE(Shown(boss->mypart2));

    boss->setHit(1);
    EXPECT_FALSE(Shown(boss->mypart2) || Shown(boss->myHut));
    EXPECT_TRUE(Shown(boss->part2) && Shown(boss->hut));
    EXPECT_EQ(boss->mode, 1);

    // Counted from the second hit, kills is off at 4.9 s and on at 5.1 s, which brackets a delay
    // of 5 seconds.
    Seconds(4.9f);
    EXPECT_FALSE(Shown(boss->kills));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(boss->kills));
    // This is 9.9 s after the second hit, and the angle is still 0: the turning starts at about 10
    // s.
    Seconds(4.8f);
    EXPECT_NEAR(boss->transform()->localEulerAngles().z, 0, 1e-4) << "the arms wait before they turn";
    Seconds(2);
    const float turned = boss->transform()->localEulerAngles().z;
    // At 11.9 s the arms have been turning for about 1.9 s, which makes 57 degrees. Adding 360
    // before fmod brings a negative angle into the range 0 to 360. The slack of 3 degrees is a
    // tenth of a second of turning.
    EXPECT_NEAR(std::fmod(turned + 360, 360), 30 * 1.9f, 3) << "30 degrees a second";

    EXPECT_FALSE(gs->isWin);
    // No step runs between reading turned and this hit, so turned is the exact angle at which the
    // boss has to stay.
    boss->setHit(2);
    EXPECT_FALSE(Shown(boss->body) || Shown(boss->image));
    EXPECT_TRUE(Shown(boss->endBody));
    EXPECT_TRUE(gs->isWin);
    Seconds(1);
    EXPECT_FLOAT_EQ(boss->transform()->localEulerAngles().z, turned) << "a beaten boss stops turning";
    EXPECT_EQ(boss->state, 3);
}

TEST_F(BossesTest, TheThirdBossWinsAfterItsFourthPieceAmidBlastsThatEndWithTheWin) {
    GameScr* gs = Controller();
    // The blasts come from this pool, so it has to exist before the last hit.
    PoolManager* pools = Booms(40);
    Steps(1);
    Boss3Scr* boss = ThirdBoss(4);
    for (int i = 0; i < 3; ++i) boss->setHit(i);
    // A full second after the third hit shows that the blasts wait for the fourth and do not
    // follow just any hit.
    Seconds(1);
    EXPECT_EQ(ActiveBooms(pools), 0);
    boss->setHit(3);
    EXPECT_EQ(boss->state, 4);
    // Times add up from the fourth hit: no blast at 0.3 s, at least one at 0.5 s but no win yet,
    // and the win by 1.55 s.
    Seconds(0.3f);
    EXPECT_EQ(ActiveBooms(pools), 0);
    Seconds(0.2f);
    EXPECT_GE(ActiveBooms(pools), 1);
    EXPECT_FALSE(gs->isWin);
    Seconds(1.05f);
    EXPECT_TRUE(gs->isWin);
    EXPECT_FALSE(boss->IsInvoking("Booms")) << "the blasts end with the win";
    for (auto& b : pools->poolDictionary["boom_1"]) {
        if (!b || !b->activeSelf()) continue;
        const qx::Vector3 p = b->transform()->position();
        EXPECT_TRUE(p.x >= -8 && p.x <= 7 && p.y >= -5 && p.y <= 2) << p.x << " " << p.y;
    }
}

TEST_F(BossesTest, ARestartMakesTheThirdBossWholeAgain) {
    Boss3Scr* boss = ThirdBoss(4);
    for (int i = 0; i < 4; ++i) boss->setHit(i);
    // The fourth hit schedules the win instead of granting it at once. A restart in that gap has
    // to cancel the call, or it would end the new run.
    ASSERT_TRUE(boss->IsInvoking("Win"));
    boss->Refresh();
    EXPECT_EQ(boss->state, 0);
    EXPECT_FALSE(boss->IsInvoking("Win") || boss->IsInvoking("Booms"));
    for (int i = 0; i < 4; ++i) {
        Boss3_pieces* p = Piece(boss, i);
        // The pieces go back together with the count. If piece 0 kept state 1, the setHit(0) below
        // would be ignored as a repeat.
        EXPECT_EQ(p->GetState(), 0);
        EXPECT_FALSE(p->psgo->activeSelf() || p->bullets->activeSelf());
        EXPECT_TRUE(p->effect->activeSelf());
    }
    boss->setHit(0);
    EXPECT_EQ(boss->state, 1);
}

TEST_F(BossesTest, ARestartBetweenAShotAndTheBreakKeepsThePieceWhole) {
    Boss3Scr* boss = ThirdBoss(2);
    AimScr* aim = Crosshair(boss);
    aim->tX->SetPosition({0.3f, 0, 0});
    // The crosshair moves to the pointer and looks for a piece in its own frame, so a step has to
    // pass before it fires.
    Steps(1);
    aim->doThis(0);
    // A shot breaks its piece about 0.9 s after it is fired, so half a second falls between the
    // two.
    Seconds(0.5f);
    // Both need the reset: the boss holds the state of the pieces, while the crosshair holds the
    // pending shot and the cooldown.
    boss->Refresh();
    aim->Refresh();
    Seconds(1);
    EXPECT_EQ(Piece(boss, 0)->state, 0) << "the shot before the restart breaks nothing after it";
    EXPECT_EQ(boss->state, 0);
    EXPECT_FALSE(aim->explosion->activeSelf());
    // The new run's crosshair fires at once, its cooldown gone with the old run, and breaks the piece.
    aim->doThis(0);
    EXPECT_TRUE(aim->lasers[0]->activeSelf());
    Seconds(1);
    EXPECT_EQ(boss->state, 1);
}

TEST_F(BossesTest, TheCrosshairTurnsRedOverAnIntactPieceAndItsShotBreaksItAMomentLater) {
    Boss3Scr* boss = ThirdBoss(2);
    AimScr* aim = Crosshair(boss);
    qx::SpriteRenderer* sprite = aim->srs[0];
    const qx::Color normal = sprite->color;

    // The pieces stand at x = 0 and x = 2. A pointer at (0.5, 0.2) is in reach of the first, while
    // (1, 3) below is too far from both.
    aim->tX->SetPosition({0.5f, 0.2f, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(aim->transform()->position().x, 0.5f);
    // The normal colour is green, (0, 1, 0), so red at 1 and green at 0 can only be the target
    // colour.
    EXPECT_FLOAT_EQ(sprite->color.r, 1);
    EXPECT_FLOAT_EQ(sprite->color.g, 0);
    aim->tX->SetPosition({1, 3, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(sprite->color.g, normal.g) << "nothing in reach";

    aim->tX->SetPosition({0.3f, 0, 0});
    Steps(1);
    aim->doThis(0);
    EXPECT_TRUE(aim->lasers[0]->activeSelf());
    // The piece is whole at 0.85 s and broken at 0.95 s, so the delay of a shot lies within that
    // tenth of a second.
    Seconds(0.85f);
    EXPECT_EQ(boss->state, 0);
    EXPECT_FALSE(aim->explosion->activeSelf());
    Seconds(0.1f);
    EXPECT_EQ(boss->state, 1);
    EXPECT_EQ(Piece(boss, 0)->state, 1);
    EXPECT_TRUE(aim->explosion->activeSelf());
    Steps(1);
    EXPECT_FLOAT_EQ(sprite->color.g, normal.g) << "a broken piece is no target";

    // The button pressed again within the cooldown does nothing; after it, the crosshair fires.
    aim->tX->SetPosition({2, 0, 0});
    Steps(1);
    aim->doThis(0);
    // The press came about 1 s after the first shot. Waiting 1.5 s, longer than a shot takes to
    // land, shows that it was dropped and not kept for later.
    Seconds(1.5f);
    EXPECT_EQ(Piece(boss, 1)->state, 0);
    // About 3.7 s have now passed since the first shot, which is beyond the cooldown.
    Seconds(1.2f);
    aim->doThis(0);
    Seconds(1);
    EXPECT_EQ(Piece(boss, 1)->state, 1);
    EXPECT_EQ(boss->state, 2);

    aim->Refresh();
    EXPECT_FALSE(aim->lasers[0]->activeSelf());
    EXPECT_FLOAT_EQ(sprite->color.g, normal.g);
}

TEST_F(BossesTest, TheHeroRunningIntoAnActiveZoneHitsTheBossOnceAndBouncesOffWithItsDashes) {
    Spawn(-3, 0);
    PlayerGOscr::instance = hero->gameObject()->GetComponentInParent<PlayerGOscr>();
    ASSERT_TRUE(PlayerGOscr::instance);
    qx::GameObject* zoneGo = engine.CreateGameObject("zone");
    zoneGo->AddComponent<qx::SpriteRenderer>();
    zoneGo->AddComponent<qx::BoxCollider2D>();
    // The colour script is added before the zone, which finds it by itself: mcs is checked below
    // but not assigned here.
    auto* colours = zoneGo->AddComponent<MyColorScr>();
    colours->clr3 = qx::Color{0.4f, 0.4f, 0.4f, 1};
    auto* zone = zoneGo->AddComponent<HitBossTriggerScr>();
    qx::GameObject* bossGo = engine.CreateGameObject("boss");
    auto* boss = bossGo->AddComponent<Boss2Scr>();
    zone->bs = boss;
    boss->bossPiece = {zoneGo};
    // bossPiece is filled before Init() reads it; the zone itself is the boss's only part.
    boss->Init();
    ASSERT_EQ(boss->parts.size(), 1u);
    EXPECT_EQ(zone->mcs.get(), colours);
    EXPECT_FLOAT_EQ(colours->clr.g, MyConst::HIT_COLOR_CLR_1.g);

    // Emptied first, so that the refill to MaxDash on the hit can be seen.
    hero->dashCount = 0;
    auto* body = hero->GetComponent<qx::Rigidbody2D>();
    hero->transform()->SetPosition({-0.9f, 0, 0});
    // Stepping one at a time stops at the hit, so the checks see the state right after it. The
    // limit of 30 steps, half a second, ends the wait if no hit comes.
    for (int i = 0; i < 30 && boss->state == 0; ++i) Steps(1);
    EXPECT_EQ(boss->state, 1);
    EXPECT_FALSE(zone->isActive);
    EXPECT_EQ(hero->dashCount, hero->MaxDash);
    EXPECT_FLOAT_EQ(zoneGo->GetComponent<qx::SpriteRenderer>()->color.r, 0.4f) << "the spent zone's colour";
    // The bounce is given two more steps to show in the velocity. The zone lies to the hero's
    // right, so being thrown back means a negative x.
    Steps(2);
    EXPECT_LT(body->velocity().x, -5) << "pushed back, away from the zone";

    // A spent zone does not count when the hero runs into it again; a scene event can turn it on.
    hero->transform()->SetPosition({-3, 0, 0});
    // Twenty steps far from the zone end the old contact, so the return is a new one and the spent
    // state is what keeps it from counting.
    Steps(20);
    hero->transform()->SetPosition({-0.9f, 0, 0});
    Steps(10);
    EXPECT_EQ(boss->state, 1);
    zone->setActive(true);
    EXPECT_TRUE(zone->isActive);
}

TEST_F(BossesTest, ThePupilLooksAtTheHeroWithinItsEye) {
    Spawn(10, 5);
    PlayerGOscr::instance = hero->gameObject()->GetComponentInParent<PlayerGOscr>();
    qx::GameObject* eye = engine.CreateGameObject("eye");
    eye->transform()->SetPosition({0, 0, 0});
    qx::GameObject* pupilGo = engine.CreateGameObject("pupil", eye->transform());
    auto* pupil = pupilGo->AddComponent<EyeScr>();
    pupil->minMaxX = {-0.3f, 0.3f};
    pupil->minMaxY = {-0.2f, 0.2f};
    struct Case {
        qx::Vector3 hero;
        qx::Vector2 want;
    };
    // The eye is at the origin, so the hero's position is also its offset from the eye. (10, 5) is
    // cut to the limits, giving (0.3, 0.2), while (0.1, -0.1) lies within them and is used as it
    // is.
    for (const Case& k : {Case{{10, 5, 0}, {0.3f, 0.2f}}, Case{{-10, -5, 0}, {-0.3f, -0.2f}},
                          Case{{0.1f, -0.1f, 0}, {0.1f, -0.1f}}}) {
        PlayerGOscr::instance->hs->setPosTo(k.hero);
        // The check runs after each of three frames, so the pupil has to be in place after the
        // first and stay there, with no gradual approach.
        for (int i = 0; i < 3; ++i) {
            Steps(1);
            const qx::Vector3 at = pupilGo->transform()->localPosition();
            EXPECT_NEAR(at.x, k.want.x, 0.02f) << k.hero.x << " frame " << i;
            EXPECT_NEAR(at.y, k.want.y, 0.02f) << k.hero.y << " frame " << i;
        }
    }
    EXPECT_TRUE(pupil->target);
    // A range with both ends at 0 lifts the limit for that axis alone, so x follows the hero to 4
    // while y keeps its own range.
    pupil->minMaxX = {0, 0}; // no limit
    PlayerGOscr::instance->hs->setPosTo({4, 0.1f, 0});
    Steps(1);
    EXPECT_NEAR(pupilGo->transform()->localPosition().x, 4, 0.05f);
}

TEST_F(BossesTest, TheFourPieceBossFallsToAShotFromUnderEachOfItsPieces) {
    GameScr* gs = Controller();
    BoomPool(engine, 20);
    qx::GameObject* floor = engine.CreateGameObject("floor");
    // A centre at -0.5 and a height of 1 put the top of the floor at y = 0. The hero needs it,
    // since it is spawned with gravity here.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<qx::BoxCollider2D>()->SetSize({40, 1});
    Spawn(-10, 0.5f, 1);
    PlayerGOscr::instance = hero->gameObject()->GetComponentInParent<PlayerGOscr>();
    ASSERT_TRUE(PlayerGOscr::instance);
    HeroScr* me = PlayerGOscr::instance->hs.get();
    Steps(1);
    qx::GameObject* root = engine.Instantiate("bosses/boss_3", qx::Vector3{0, 0, 0});
    ASSERT_NE(root, nullptr);
    auto* boss = root->GetComponentInChildren<Boss3Scr>(true);
    auto* aim = root->GetComponentInChildren<AimScr>(true);
    ASSERT_TRUE(boss && aim);
    ASSERT_EQ(boss->parts.size(), 4u);
    const qx::Color normal = aim->sclr;
    Steps(10);
    EXPECT_NEAR(aim->transform()->position().x, -6, 1e-3) << "held at the end of its track";
    EXPECT_EQ(boss->state, 0) << "nobody is on a button";

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The stops are x = -6, -2, 2 and 6, one under each piece. Standing on the button there
        // fires the shot; the test does not call doThis().
        const float x = -6.f + 4.f * static_cast<float>(i);
        me->setPosTo({x, 0.5f, 0});
        Steps(3);
        EXPECT_NEAR(aim->transform()->position().x, x, 0.1f) << "the crosshair follows the hero";
        // One second covers the delay of about 0.9 s between a shot and the break.
        Seconds(1);
        EXPECT_EQ(boss->state, i + 1);
        // parts holds the base type. The static_cast relies on this boss having only Boss3_pieces
        // among its parts.
        EXPECT_EQ(static_cast<Boss3_pieces*>(boss->parts[static_cast<size_t>(i)].get())->state, 1);
        // After the last piece the win is already on its way, and the wait below would run past it
        // before the check that it has not come yet.
        if (i == 3) break;
        me->setPosTo({x + 2, 0.5f, 0}); // off the button, between two pieces
        // Together with the second above, this leaves more than 3 s between two shots, enough for
        // the cooldown to pass before the next button.
        Seconds(2.2f);
        EXPECT_FLOAT_EQ(aim->srs[0]->color.g, normal.g);
    }
    EXPECT_FALSE(gs->isWin) << "the win comes a moment after the last piece";
    // The win follows the last hit by at most 1.55 s in the test of the bare boss, so 1.6 s is
    // enough here.
    Seconds(1.6f);
    EXPECT_TRUE(gs->isWin);
    EXPECT_FALSE(boss->IsInvoking("Booms"));
}
