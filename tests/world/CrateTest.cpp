// Physics crates: riding lifts, the fall cap, what a restart does to them, shattering and the areas
// that remove them.
#include <cmath>

#include "gameplay/GameStuffScr.h"
#include "gameplay/HeroRig.h"
#include "gameplay/LevelFixture.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "story/GameEventsScr.h"
#include "world/stuff/GameObjectDestroyer.h"
#include "world/stuff/RbStuffScr.h"
#include "world/stuff/SRFlipAnim.h"
#include "world/stuff/StuffShardScr.h"
#include "world/stuff/SuperRbStuffScr.h"

namespace {
// Physics steps and frames are both counted at 60 to the second, so kSecond / 4 is 15 of them, or
// 0.25 s.
constexpr int kSecond = 60;

class CrateTest : public HeroRig {
protected:
    // A prefab that fails to load is recorded as a failure and returned as null.
    RbStuffScr* Crate(float x, float y) {
        qx::GameObject* go = engine.Instantiate("objects/crate", qx::Vector3{x, y, 0});
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<RbStuffScr>() : nullptr;
    }
    static qx::Vector2 Vel(RbStuffScr* c) { return c->GetComponent<qx::Rigidbody2D>()->velocity(); }
    static qx::Vector3 At(qx::Component* c) { return c->transform()->position(); }
};

// A picture whose corner and centre differ.
std::shared_ptr<qx::Sprite> TwoToneSprite(qx::Color corner, qx::Color centre) {
    // With 9 by 7 pixels there is a single middle pixel, (4, 3), which keeps the centre colour.
    // Only pixel (0, 0) differs.
    auto tex = qx::Texture2D::Create(9, 7, centre);
    tex->SetPixel(0, 0, corner);
    return qx::Sprite::Create(tex, qx::Rect{0, 0, 9, 7}, qx::Vector2{0.5f, 0.5f}, 9);
}
} // namespace

TEST_F(CrateTest, ACrateRidesALiftWithoutSlidingAndLeavesItWithItsSpeed) {
    for (const qx::Vector3 dir : {qx::Vector3{1, 0, 0}, qx::Vector3{-1, 0, 0}, qx::Vector3{0, 1, 0}, qx::Vector3{0, -1, 0}}) {
        // The trace number tells the directions apart: 10 is right, -10 left, 1 up and -1 down.
        SCOPED_TRACE(dir.x * 10 + dir.y);
        qx::GameObject* lift = engine.CreateGameObject("lift");
        // The lift stays inactive while it is put together, so MoveGO starts with its queue and
        // speed already set.
        lift->SetActive(false);
        lift->AddComponent<qx::BoxCollider2D>()->SetSize({4, 0.5f});
        auto* mover = lift->AddComponent<MoveGO>();
        mover->posQueue = std::vector<qx::Vector3>{{0, 0, 0}, dir * 40};
        mover->speed = 3;
        lift->AddComponent<TransformDeltaScr>();
        lift->SetActive(true);
        RbStuffScr* crate = Crate(0, 0.76f);
        // The crate gets half a second to settle on the moving lift. The offset taken afterwards
        // is the one it must keep.
        Steps(kSecond / 2);
        const qx::Vector3 offset = At(crate) - lift->transform()->position();
        float worst = 0;
        for (int i = 0; i < kSecond * 2; ++i) {
            Steps(1);
            // The largest drift over two seconds is kept, so a slip that later corrects itself
            // still counts.
            worst = std::max(worst, (At(crate) - lift->transform()->position() - offset).magnitude());
        }
        EXPECT_LT(worst, 0.05f) << "carried, not left behind or pushed ahead";
        // After 2.5 s at speed 3 the lift is about 7.5 away. Without this check a lift that never
        // moved would pass the drift test.
        EXPECT_GT((lift->transform()->position()).magnitude(), 5.f);

        // The lift's floor goes away under the crate: it goes on at the lift's speed.
        lift->GetComponent<qx::BoxCollider2D>()->SetEnabled(false);
        Steps(1);
        EXPECT_NEAR(Vel(crate).x, 3 * dir.x, 0.05);
        // Gravity changes the vertical path once the floor is gone, so only sideways travel is
        // measured: 10 steps at 3 units a second make 0.5.
        if (dir.x != 0) {
            const float x = At(crate).x;
            Steps(10);
            EXPECT_NEAR(At(crate).x - x, 10 * 3 * dir.x / kSecond, 0.05);
        }
        // Both objects go before the next direction, which builds a new pair at the same place.
        engine.DestroyImmediate(lift);
        engine.DestroyImmediate(crate->gameObject());
    }
}

// A lift at rest has no speed to hand over, and leaving it must not replace the crate's own speed
// with zero.
TEST_F(CrateTest, ACratePushedOffAParkedLiftKeepsItsOwnSpeed) {
    qx::GameObject* lift = engine.CreateGameObject("lift");
    lift->AddComponent<qx::BoxCollider2D>()->SetSize({2, 0.5f});
    lift->AddComponent<TransformDeltaScr>();
    RbStuffScr* crate = Crate(0, 0.76f);
    // Friction would slow the crate on its way to the edge and hide whether the lift had changed
    // its speed.
    crate->GetComponent<qx::BoxCollider2D>()->SetFriction(0);
    Steps(kSecond / 2);
    crate->AddSpeed({4, 0}, 0);
    // The lift ends at x = 1. Half a second at speed 4 carries the crate about 2 units, past the
    // 1.6 checked below.
    Steps(kSecond / 2);
    EXPECT_GT(At(crate).x, 1.6f) << "off the lift";
    EXPECT_NEAR(Vel(crate).x, 4, 0.1);
}

TEST_F(CrateTest, AFallingCrateNeverFallsFasterThanItsFloorSpeed) {
    struct Row {
        float floor; // 0: the default
        float expected;
    };
    for (const Row row : {Row{0, -20}, Row{-5, -5}, Row{-30, -30}}) {
        SCOPED_TRACE(row.floor);
        RbStuffScr* crate = Crate(0, 100);
        // The zero row skips the call, so it tests the crate's built-in cap of -20.
        if (row.floor != 0) crate->SetMinYSpeed(row.floor);
        float lowest = 0;
        // Gravity adds 30 units a second every second, so even the -30 cap is reached after about
        // one second and then held for two more.
        for (int i = 0; i < 3 * kSecond; ++i) {
            Steps(1);
            lowest = std::min(lowest, Vel(crate).y);
        }
        // Capped before each physics step, which adds one step of gravity.
        EXPECT_NEAR(lowest, row.expected - 30.f / kSecond, 0.01);
        // spd holds the capped value itself, while the body's velocity also includes the step of
        // gravity added afterwards: -20 against -20.5.
        EXPECT_NEAR(crate->spd.y, row.expected, 0.01) << "still at the cap after three seconds";
        const float y = At(crate).y;
        Steps(kSecond);
        // The fall in one second follows the body's velocity, so the default crate drops 20.5
        // units, not 20.
        EXPECT_NEAR(At(crate).y - y, row.expected - 30.f / kSecond, 0.05) << "the fall in one second";
        engine.DestroyImmediate(crate->gameObject());
    }
}

// Each row drops a crate, pushes it, hits it and then restarts it by calling its own Refresh. A
// hit below the defence leaves it alive, yet a Destroy crate still vanishes at the restart,
// because there the refresh type decides and not the hit.
TEST_F(CrateTest, KillThresholdsAndWhatARestartDoesByRefreshType) {
    struct Row {
        RefreshType type;
        int hit;
        bool dies;
        bool backAfterRestart; // active at its start place with no speed
        // Whether the object is still there after Refresh, apart from whether it is active.
        bool exists;
    };
    const Row rows[] = {
        {RefreshType::Refresh, 100, false, true, true},  // defence 200 shrugs off a hazard
        {RefreshType::Refresh, 999, true, true, true},   // hidden, then back
        {RefreshType::Refresh, -1, true, true, true},    // a negative kill type kills anything
        {RefreshType::Destroy, 999, true, false, false}, // gone for good
        {RefreshType::Destroy, 100, false, false, false},
        {RefreshType::None, 100, false, false, true},    // left where it is
    };
    Floor(-10, 10);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type) * 10000 + row.hit);
        RbStuffScr* crate = Crate(0, 3);
        // The reference turns empty when the object is destroyed. It has to be tested before the
        // raw crate pointer is used again.
        qx::Ref<qx::GameObject> go = crate->gameObject();
        crate->SetRefreshType(static_cast<int>(row.type));
        Steps(1);
        // One step of gravity moves the crate by less than 0.01, well within the 0.05 allowed when
        // this place is compared later.
        const qx::Vector3 start = At(crate);
        Steps(kSecond);
        ASSERT_LT(At(crate).y, 1.f) << "landed";
        // The push gives the crate a sideways speed, so the restart has both a place and a speed
        // to put right.
        crate->AddSpeed({4, 0}, 0);
        crate->Kill(row.hit);
        Steps(1);
        // Only a crate that a restart brings back waits hidden; the others die for good.
        const bool kept = !row.dies || row.type == RefreshType::Refresh;
        ASSERT_EQ(static_cast<bool>(go), kept);
        // A crate destroyed by the hit ends its row here, since there is nothing left to refresh.
        if (!go) continue;
        EXPECT_EQ(go->activeSelf(), !row.dies);
        crate->Refresh();
        Steps(1);
        EXPECT_EQ(static_cast<bool>(go), row.exists);
        if (!go) continue;
        EXPECT_TRUE(go->activeSelf());
        if (row.backAfterRestart) {
            EXPECT_NEAR((At(crate) - start).magnitude(), 0, 0.05);
            EXPECT_NEAR(Vel(crate).magnitude(), 0, 0.6); // one step of gravity at most
        } else {
            // The None crate stays where it landed: it started at height 3 and lies below 1, so it
            // is more than one unit from its start.
            EXPECT_GT((At(crate) - start).magnitude(), 1.f);
        }
        engine.DestroyImmediate(go.get());
    }
}

// The distance check runs on a timer, so the test looks at both sides of it: still there one step
// after the hero leaves, and gone once a full period has passed.
TEST_F(CrateTest, ACrateFarFromTheHeroRemovesItselfWithinTwoSeconds) {
    Floor(-5, 60);
    Spawn(0, 0);
    RbStuffScr* crate = Crate(2, 0.5f);
    qx::Ref<qx::GameObject> go = crate->gameObject();
    crate->heroRangeDestroy = 30;
    Steps(1);
    ASSERT_TRUE(go);
    Steps(5 * kSecond);
    EXPECT_TRUE(go) << "the hero is near";
    // The crate rests at x = 2, so the hero is now 31 away, just over the range of 30.
    hero->transform()->SetPosition({33, 0.5f, 0});
    Steps(1);
    EXPECT_TRUE(go) << "checked every two seconds, not every step";
    // Two full seconds contain a check wherever the timer stood, and the two extra steps leave
    // room for the removal to take effect.
    Steps(2 * kSecond + 2);
    EXPECT_FALSE(go);
}

TEST_F(CrateTest, ShardsTakeTheCornerColourOrTheCentreWhereTheCornerIsClear) {
    // The half-clear red is made from bytes, because 128 / 255 is about 0.502 and a plain 0.5 is
    // not a value an 8-bit channel can hold.
    const qx::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, half = qx::Color32{255, 0, 0, 128}.ToColor();
    struct Row {
        qx::Color corner;
        qx::Color expected;
    };
    qx::GameObject* stuff = engine.CreateGameObject("stuff");
    stuff->AddComponent<GameStuffScr>();
    // Only a fully clear corner falls back to the centre: the third row has alpha 128 and its
    // corner colour is still used.
    for (const Row row : {Row{red, red}, Row{qx::Color::clear(), blue}, Row{half, half}}) {
        RbStuffScr* crate = Crate(0, 0);
        crate->GetComponent<qx::SpriteRenderer>()->sprite = TwoToneSprite(row.corner, blue);
        crate->Kill(999); // the shipped crate shatters when it dies
        Steps(1);
        auto shards = engine.FindObjectsOfType<StuffShardScr>();
        // Finding exactly one burst also relies on the previous row's burst being gone, which the
        // wait at the end of the loop ensures.
        ASSERT_EQ(shards.size(), 1u);
        const auto pieces = shards[0]->gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true);
        ASSERT_EQ(pieces.size(), 4u);
        for (qx::SpriteRenderer* sr : pieces) EXPECT_EQ(sr->color, row.expected);
        EXPECT_FALSE(crate->gameObject()->activeSelf()) << "a map crate is only hidden";
        qx::Ref<qx::GameObject> burst = shards[0]->gameObject();
        // The wait is 1.25 s, long enough for all four pieces to finish.
        Steps(kSecond + kSecond / 4);
        EXPECT_FALSE(burst) << "gone once its four pieces have reported";
        engine.DestroyImmediate(crate->gameObject());
    }
}

// Three bodies overlap the same area. Being kinematic spares the second and its tag spares the
// third, so only the untagged dynamic one goes.
TEST_F(CrateTest, TheShredderTakesOnlyLooseDynamicBodies) {
    qx::GameObject* area = engine.CreateGameObject("shredder");
    area->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
    area->GetComponent<qx::BoxCollider2D>()->SetSize({6, 6});
    area->AddComponent<GameObjectDestroyer>();
    struct Row {
        qx::RigidbodyType2D type;
        const char* tag;
        bool destroyed;
    };
    const Row rows[] = {{qx::RigidbodyType2D::Dynamic, "Untagged", true},
                        {qx::RigidbodyType2D::Kinematic, "Untagged", false},
                        {qx::RigidbodyType2D::Dynamic, "PlayerStuff", false}};
    std::vector<qx::Ref<qx::GameObject>> bodies;
    for (const Row& row : rows) {
        qx::GameObject* go = engine.CreateGameObject("body");
        go->tag = row.tag;
        go->transform()->SetPosition({0, 1, 0});
        go->AddComponent<qx::Rigidbody2D>()->SetBodyType(row.type);
        go->GetComponent<qx::Rigidbody2D>()->SetGravityScale(0);
        // The collider sits on a child, so the area touches the part but has to find and remove
        // the parent that holds the rigidbody.
        qx::GameObject* part = engine.CreateGameObject("part", go->transform());
        // The tag is on both objects, so the exemption holds whichever of the two is looked at.
        part->tag = row.tag;
        part->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f}); // the body's own object goes
        bodies.emplace_back(go);
    }
    qx::GameObject* wall = Tile(1, 1);
    Steps(2);
    // Bodies and rows share one order, and an emptied reference means that the body was destroyed.
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(!bodies[i], rows[i].destroyed) << i;
    EXPECT_NE(wall, nullptr);
}

// Pushes, hits and the fall cap all leave this body alone, even kill type -1, which kills an
// ordinary crate. SetPosition alone moves it, and does so at once, without a step.
TEST_F(CrateTest, ATeleportOnlyBodyIgnoresPushesAndHits) {
    qx::GameObject* go = engine.CreateGameObject("super");
    // With gravity off, any movement would have to come from the calls below.
    go->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
    auto* body = go->AddComponent<SuperRbStuffScr>();
    IBody* asBody = body;
    asBody->AddSpeed({5, 5}, 0);
    asBody->Kill(-1);
    asBody->SetMinYSpeed(-1);
    Steps(5);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->position(), (qx::Vector3{0, 0, 0}));
    asBody->SetPosition({3, 4, 0});
    EXPECT_EQ(go->transform()->position(), (qx::Vector3{3, 4, 0}));
    EXPECT_EQ(asBody->GetBodyType(), 1);
}

// The two flips change in turn: none, X, both, Y. The first 0.25 s still ends unflipped, and the
// last two rows show the cycle starting over after four states.
TEST_F(CrateTest, AFlipAnimationCyclesThroughTheFourMirrorStates) {
    qx::GameObject* go = engine.CreateGameObject("flip");
    go->SetActive(false);
    auto* sr = go->AddComponent<qx::SpriteRenderer>();
    go->AddComponent<SRFlipAnim>()->timer = 0.25f;
    go->SetActive(true);
    const std::pair<bool, bool> expected[] = {{false, false}, {true, false}, {true, true}, {false, true},
                                              {false, false}, {true, false}};
    for (const auto& [x, y] : expected) {
        engine.RunFrames(kSecond / 4);
        EXPECT_EQ(sr->flipX, x);
        EXPECT_EQ(sr->flipY, y);
    }
}

// In a loaded level: the registry restores a crate, the respawn event restores a crate that asks for
// it, and a crate that is gone leaves no hole in the registry.
class CrateLevelTest : public LevelTest {};

TEST_F(CrateLevelTest, TheLevelsRestartBringsCratesBackAndForgetsRemovedOnes) {
    Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;", "0;3;10;-1;30;1;;", "5;10;8;0.5;1;1;;", "5;11;12;0.5;1;1;;"});
    RbStuffScr* kept = Obj("10")->GetComponent<RbStuffScr>();
    RbStuffScr* gone = Obj("11")->GetComponent<RbStuffScr>();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(gone, nullptr);
    const qx::Vector3 start = kept->transform()->position();
    engine.RunFrames(kSecond);
    // The crate must have moved first, or finding it at its start later would prove nothing.
    ASSERT_GT((kept->transform()->position() - start).magnitude(), 0.2f) << "it fell onto the floor";
    kept->Kill(999);
    // The same hit of 999 hides the first crate and destroys this one. Only the refresh type
    // differs.
    gone->SetRefreshType(static_cast<int>(RefreshType::Destroy));
    gone->Kill(999);
    engine.RunFrames(2);
    EXPECT_FALSE(kept->gameObject()->activeSelf());
    EXPECT_EQ(Obj("11"), nullptr);
    // Older messages are dropped so that the count below covers the restart alone.
    log.Clear();
    SynchMaster::instance->refresh();
    engine.RunFrames(1);
    EXPECT_TRUE(kept->gameObject()->activeSelf());
    EXPECT_NEAR((kept->transform()->position() - start).magnitude(), 0, 0.05);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u) << "no stale entry for the destroyed crate";

    // A crate made during play that asks for the respawn event.
    qx::GameObject* go = engine.CreateGameObject("made");
    go->SetActive(false);
    go->transform()->SetPosition({20, 3, 0});
    go->AddComponent<qx::Rigidbody2D>();
    go->AddComponent<qx::BoxCollider2D>();
    auto* made = go->AddComponent<RbStuffScr>();
    // The flag is set while the object is inactive, so it is already there when the crate starts
    // up and decides whether to listen.
    made->AddToGameEvents = true;
    go->SetActive(true);
    engine.RunFrames(kSecond);
    made->Kill(999);
    engine.RunFrames(1);
    ASSERT_FALSE(go->activeSelf());
    // The event is raised directly, without the level's restart, so only the crate's own listener
    // can bring it back. No frame runs before the checks, so it returns inside the call.
    Gs().gameEventsScr->onRespawn.Invoke();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NEAR(go->transform()->position().y, 3, 0.01);
    engine.DestroyImmediate(go);
    Gs().gameEventsScr->onRespawn.Invoke(); // its listener went with it
}
