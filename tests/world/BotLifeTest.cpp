/*
 * Runs bots made from the shipped templates through ageing, death and restart, and reads the
 * outcome straight from their public fields. A bot is two objects: the root holds BotType with the
 * life time and the cargo, and its child holds BotMove, which takes signals and dies. Time passes
 * only in Steps, one frame of 1/60 s each, so a check placed right after a call sees that call's
 * direct effect. Refresh stands for the level restart; it is called on the root, on the body or on
 * a helper, depending on whose restart is examined. The helpers, such as spawner, face and colour
 * controller, are built or loaded beside the bots and share the one engine of the rig.
 */
#include "BotRig.h"
#include "mapdata/SetObjScr.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "world/bots/BotReactForHeroScr.h"
#include "world/bots/BotCoreScr.h"
#include "world/bots/BotDeathScr.h"
#include "world/bots/BotSpawner.h"
#include "world/bots/SpriteController.h"
#include "world/bots/StartBotState.h"

namespace {
// Frames in one second of game time. Waits around a limit stop a few frames before it or run a few
// past it, so rounding in the timers cannot decide a check.
constexpr int kSecond = 60;

// A crate that remembers where it belongs, as the map loader makes one.
qx::GameObject* Crate(qx::Engine& engine, qx::Transform* parent, qx::Vector3 local) {
    qx::GameObject* go = engine.CreateGameObject("crate", parent);
    go->transform()->SetLocalPosition(local);
    auto* rb = go->AddComponent<qx::Rigidbody2D>();
    // Kinematic, so gravity does not pull the crate off the bot while it hangs under the cargo
    // transform.
    rb->SetBodyType(qx::RigidbodyType2D::Kinematic);
    go->AddComponent<qx::BoxCollider2D>()->SetSize({0.4f, 0.4f});
    go->AddComponent<SetObjScr>();
    return go;
}
} // namespace

TEST_F(BotRig, AMadeBotLivesWhileSignalsComeAndIsDestroyedAfterItsLifeRunsOut) {
    Floor(-5, 40);
    BotMove* kept = Bot(0, 0);
    BotMove* alone = Bot(10, 0);
    Root(kept)->SetLifeTime(10);
    Root(alone)->SetLifeTime(10);
    // Ref turns false once its object is destroyed, so it can still be asked after the wreck has
    // gone; a raw pointer could not.
    qx::Ref<qx::GameObject> keptRoot = Root(kept)->gameObject(), aloneRoot = Root(alone)->gameObject();
    for (int t = 0; t < 2; ++t) {
        // Two rounds of 299 frames make 598, two short of the ten seconds, so the bot without
        // signals is still alive at the second check. The other one gets a signal in each round
        // and never waits longer than about five seconds.
        Steps(5 * kSecond - 1);
        EXPECT_FALSE(alone->isDead);
        kept->TakeSignal(11, 0); // does nothing but renew the life time
    }
    // 598 + 5 = 603 frames, just past the 600 that ten seconds take.
    Steps(5);
    EXPECT_FALSE(kept->isDead);
    EXPECT_TRUE(alone->isDead) << "ten seconds without a signal";
    Steps(5 * kSecond);
    EXPECT_TRUE(aloneRoot) << "the wreck goes 6 s after the death";
    kept->TakeSignal(11, 0);
    // Together with the five seconds above, this makes about 7 s since the death, past the 6 s
    // after which the wreck is removed.
    Steps(2 * kSecond);
    EXPECT_FALSE(aloneRoot);
    EXPECT_TRUE(keptRoot);
    EXPECT_FALSE(kept->isDead);
}

TEST_F(BotRig, APlacedBotNeverExpiresAndAfterADeathComesBackAtItsStartWithItsCargo) {
    Floor(-5, 40);
    BotMove* bm = Bot(2, 0, "bots/carrier_bot", false);
    BotType* root = Root(bm);
    // The strings are speed and jump power, in that order. A bot set up this way gets no life
    // time: its timer stands at NEVER.
    root->SetParameters({"5", "11"}, 61);
    EXPECT_FLOAT_EQ(root->timer, BotType::NEVER);
    qx::Transform* cargo = root->cargo->transform();
    qx::GameObject* a = Crate(engine, cargo, {0, 0.7f, 0});
    qx::GameObject* b = Crate(engine, cargo, {0, 1.2f, 0});
    // The level start: the registry's check, then the root's start records the cargo.
    engine.Destroy(root->gameObject()->GetComponent<SetObjScr>()); // the test places the bot itself
    Steps(20);
    root->Check();
    ASSERT_EQ(root->cargoSosList.size(), 2u);
    const qx::Vector3 start = bm->transform()->parent()->position();

    bm->TakeSignal(1, 0);
    // Three times the life time that made bots get elsewhere in these tests. At speed 5 the bot
    // passes the floor's right end, x = 40, after about 7.6 s, so the death below happens far from
    // the start.
    Steps(30 * kSecond);
    EXPECT_FALSE(bm->isDead) << "placed bots do not age";
    // Read before the kill, because the death takes the crates out of the cargo transform and
    // their world place must not jump when the parent changes.
    const qx::Vector3 aAt = a->transform()->position();
    bm->Kill(100);
    EXPECT_TRUE(bm->isDead);
    EXPECT_FALSE(bm->gameObject()->activeSelf());
    EXPECT_NE(a->transform()->parent(), cargo) << "the cargo stays in the level";
    EXPECT_NE(b->transform()->parent(), cargo);
    EXPECT_NEAR(a->transform()->position().x, aAt.x, 1e-4);
    Steps(7 * kSecond);
    EXPECT_FALSE(root->gameObject()->activeSelf()) << "hidden, not destroyed";

    // The restart takes two calls: the root, hidden after the death, is switched on first, then
    // its Refresh revives the body, puts it at its start with no speed and hangs the recorded
    // crates back under the cargo.
    root->gameObject()->SetActive(true);
    root->Refresh();
    EXPECT_FALSE(bm->isDead);
    EXPECT_TRUE(bm->gameObject()->activeSelf());
    EXPECT_NEAR(Pos(bm).x, start.x, 1e-3);
    EXPECT_FLOAT_EQ(bm->nowSpeed, 0);
    EXPECT_EQ(a->transform()->parent(), cargo);
    EXPECT_EQ(b->transform()->parent(), cargo);
    // The local height is the one given at creation, so the crate returns to its own slot and not
    // merely to the same parent.
    EXPECT_NEAR(b->transform()->localPosition().y, 1.2f, 1e-4);
}

TEST_F(BotRig, ParametersRoundTripAndAShortListKeepsTheDefaults) {
    BotMove* bm = Bot(0, 0, "bots/bot", false);
    BotType* root = Root(bm);
    root->SetParameters({"7", "12"}, 48);
    // Numbers come back as short text, "7" and not "7.000000", so a saved list equals the one that
    // was loaded.
    EXPECT_EQ(root->GetParameters(), (std::vector<std::string>{"7", "12"}));
    EXPECT_FLOAT_EQ(root->lifeTime, -1);

    BotMove* other = Bot(3, 0, "bots/bot", false);
    // One value sets the speed alone and the jump power stays 11. The empty list that follows
    // changes neither, so the speed keeps the 8.5 from this call and does not fall back to a
    // template value.
    Root(other)->SetParameters({"8.5"}, 48);
    EXPECT_FLOAT_EQ(other->speed, 8.5f);
    EXPECT_FLOAT_EQ(other->jumpPower, 11);
    Root(other)->SetParameters({}, 48);
    EXPECT_FLOAT_EQ(other->speed, 8.5f);
    EXPECT_FLOAT_EQ(other->jumpPower, 11);
    EXPECT_FLOAT_EQ(Root(other)->timer, BotType::NEVER);
}

TEST_F(BotRig, SomethingSolidInTheCoreCrushesTheBotUnlessItsDefenceIsHigh) {
    Floor(-5, 40);
    BotMove* weak = Bot(0, 0);
    BotMove* strong = Bot(5, 0);
    strong->defence = BotCoreScr::UNCRUSHABLE;
    // The bot is created 0.4 above its feet, so this small tile sits at the middle of the body,
    // inside the core, and not merely against its outside.
    Tile(0, 0.4f, 0.2f, 0.2f);
    Tile(5, 0.4f, 0.2f, 0.2f);
    Steps(2);
    EXPECT_TRUE(weak->isDead);
    EXPECT_FALSE(strong->isDead);
}

TEST_F(BotRig, TheDebrisFliesMirroredWithTheBodyColourAndIsHiddenAtRestart) {
    Floor(-5, 40);
    BotMove* bm = Bot(0, 0);
    // Turned left before the death, since the debris takes its mirroring from the facing.
    bm->TurnToRight(false);
    BotDeathScr* debris = bm->botDeath.get();
    ASSERT_NE(debris, nullptr);
    EXPECT_FALSE(debris->gameObject()->activeSelf());
    bm->Die();
    EXPECT_TRUE(debris->gameObject()->activeSelf());
    EXPECT_LT(debris->transform()->localScale().x, 0);
    const qx::Color body = bm->bodySprite->gameObject()->GetComponent<qx::SpriteRenderer>()->color;
    ASSERT_GT(debris->transform()->childCount(), 0);
    for (qx::Transform* piece : debris->transform()->Children()) {
        EXPECT_EQ(piece->gameObject()->GetComponent<qx::SpriteRenderer>()->color, body);
        // Read with no frame in between, so gravity has not changed the velocities yet. The x part
        // is at least 0.5 although the bot faces left: the facing shows in the negative scale of
        // the debris, not in the sign of these velocities.
        const qx::Vector2 v = piece->gameObject()->GetComponent<qx::Rigidbody2D>()->velocity();
        EXPECT_GE(v.x, 0.5f);
        EXPECT_LE(v.y, 4.f);
    }
    bm->Refresh();
    EXPECT_FALSE(debris->gameObject()->activeSelf());
}

TEST_F(BotRig, TheSpawnerCopiesAtCreationAndEachPeriodAndARestartRemovesTheCopies) {
    Floor(-50, 50);
    qx::GameObject* go = engine.Instantiate("bots/spawner", qx::Vector3{0, 1, 0});
    auto* spawner = go->GetComponent<BotSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The first copy exists straight after Instantiate, before any frame has run; later ones come
    // one per period of ten seconds.
    EXPECT_EQ(spawner->blist.size(), 1u);
    Steps(10 * kSecond - 5);
    EXPECT_EQ(spawner->blist.size(), 1u);
    // 595 + 10 = 605 frames, just past the first period. The first copy has used up about its ten
    // seconds by now, but the list holds roots, and a root outlasts its bot's death by 6 s, so
    // both entries are still there.
    Steps(10);
    ASSERT_EQ(spawner->blist.size(), 2u);
    for (auto& copy : spawner->blist) {
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_FLOAT_EQ(copy->GetComponent<BotType>()->lifeTime, 10);
    }
    // Copied because Refresh empties the list; the copies of the references then tell whether the
    // objects themselves are gone.
    std::vector<qx::Ref<qx::GameObject>> made = spawner->blist;
    const float time = spawner->time;
    spawner->Refresh();
    Steps(1);
    EXPECT_TRUE(spawner->blist.empty());
    for (auto& copy : made) EXPECT_FALSE(copy);
    // Refresh leaves the period running: the only change is the 1/60 s of the one frame run since
    // the time was read.
    EXPECT_NEAR(spawner->time, time + 1.f / 60, 1e-4) << "the period goes on";
}

TEST_F(BotRig, AWriteStateSetsTheBotRunningAtStartAndAfterARestart) {
    Floor(-5, 40);
    BotMove* bm = Bot(0, 0, "bots/bot", false);
    auto* state = Root(bm)->gameObject()->AddComponent<StartBotState>();
    state->bm = bm;
    // The y part means "right", so once the state is written the bot runs at +5.
    state->arrowPress = {0, 1, 0};
    state->state = StartBotStateMode::Write;
    Steps(1);
    EXPECT_FLOAT_EQ(bm->nowSpeed, 5);
    // Signal 3 stops the bot first. The 5 read after Refresh must therefore come from the state
    // being written again, not from a speed left over.
    bm->TakeSignal(3, 0);
    Root(bm)->Refresh();
    EXPECT_FLOAT_EQ(bm->nowSpeed, 5);
    EXPECT_FLOAT_EQ(bm->arrowPress.y, 1);
}

TEST_F(BotRig, ASpriteControllerRecoloursAndGoesBack) {
    qx::GameObject* go = engine.CreateGameObject("looks");
    auto* a = go->AddComponent<qx::SpriteRenderer>();
    a->color = {1, 0, 0, 1};
    qx::GameObject* second = engine.CreateGameObject("second");
    auto* b = second->AddComponent<qx::SpriteRenderer>();
    b->color = {0, 0, 1, 1};
    qx::GameObject* holder = engine.CreateGameObject("holder");
    // The holder is off while its list is filled, so the controller first becomes active with both
    // renderers already in it. The two start colours differ to show that each renderer gets its
    // own colour back.
    holder->SetActive(false);
    auto* ctrl = holder->AddComponent<SpriteController>();
    ctrl->sprite = {a, b};
    holder->SetActive(true);
    ctrl->SetColor({0, 1, 0, 1});
    EXPECT_EQ(a->color, (qx::Color{0, 1, 0, 1}));
    EXPECT_EQ(b->color, (qx::Color{0, 1, 0, 1}));
    ctrl->Refresh();
    EXPECT_EQ(a->color, (qx::Color{1, 0, 0, 1}));
    EXPECT_EQ(b->color, (qx::Color{0, 0, 1, 1}));
}

TEST_F(BotRig, TheFaceReactsOnceToTheHerosFirstTouchAndOnceAfterItsLastColliderLeaves) {
    BotMove* bm = Bot(0, 0, "bots/bot", false);
    qx::GameObject* faceGo = bm->gameObject();
    auto* face = faceGo->AddComponent<BotReactForHeroScr>();
    auto* sr = bm->botGOwithSprites->Find("eye")->gameObject()->GetComponent<qx::SpriteRenderer>();
    face->sr = sr;
    face->reactFace = {qx::Sprites::Get("bot_face_0"), qx::Sprites::Get("bot_face_1")};
    qx::GameObject* hero = engine.CreateGameObject("Hero");
    hero->tag = "Player";
    hero->transform()->SetPosition({50, 50, 0}); // touches only through the calls below
    auto* feet = hero->AddComponent<qx::BoxCollider2D>();
    auto* hands = hero->AddComponent<qx::CircleCollider2D>();
    qx::Collision2D a, b;
    a.collider = feet;
    b.collider = hands;
    face->OnCollisionEnter2D(a);
    face->OnCollisionEnter2D(b);
    // Touches are counted per collider, not per hero, so feet and hands make two. The face starts
    // back only when the count has returned to zero.
    EXPECT_EQ(face->heroTouch, 2);
    Steps(15);
    EXPECT_EQ(face->nowReactid, 1);
    EXPECT_EQ(sr->sprite, face->reactFace[1]);
    face->OnCollisionExit2D(a);
    Steps(90);
    EXPECT_EQ(face->nowReactid, 1) << "one collider still touches";
    face->OnCollisionExit2D(b);
    Steps(30);
    EXPECT_EQ(face->nowReactid, 1) << "the face goes back only after five reaction times";
    // 30 + 60 = 90 frames, 1.5 s after the last collider left. The face is still turned at 0.5 s
    // and back by 1.5 s, so five reaction times fall between the two.
    Steps(60);
    EXPECT_EQ(face->nowReactid, 0);
    EXPECT_EQ(sr->sprite, face->reactFace[0]);
    face->React(7); // past the last face: the last one
    EXPECT_EQ(sr->sprite, face->reactFace[1]);
}

TEST_F(BotRig, AFlyingBotFliesAlongItsAngleAtItsCommandedSpeed) {
    qx::GameObject* root = engine.Instantiate("bots/flying_bot", qx::Vector3{0, 5, 0});
    root->transform()->SetEulerAngles({0, 0, 30});
    BotMove* bm = root->GetComponentInChildren<BotMove>(true);
    ASSERT_NE(bm, nullptr);
    // The root was turned after Instantiate, so the angle is given to the body by hand. Speed 5 at
    // 30 degrees gives a velocity of about (4.33, 2.5).
    bm->botAngle = 30; // as if placed turned
    bm->TakeSignal(1, 0);
    Steps(2);
    EXPECT_NEAR(Vel(bm).x, 5 * std::cos(30 * 3.14159265f / 180), 1e-3);
    EXPECT_NEAR(Vel(bm).y, 5 * std::sin(30 * 3.14159265f / 180), 1e-3);
    bm->TakeSignal(3, 0);
    Steps(1);
    EXPECT_NEAR(Vel(bm).magnitude(), 0, 1e-3);
    // A dash or a restart gives it back its own gravity, none.
    bm->Dash();
    // Twelve frames, 0.2 s, are enough for the dash to end; during a dash the gravity scale is 0
    // for walking bots too, so the value is read only afterwards.
    Steps(12);
    EXPECT_FALSE(bm->isDash);
    bm->Refresh();
    EXPECT_FLOAT_EQ(bm->GetRb()->gravityScale(), 0);
    const float y = Pos(bm).y;
    Steps(30);
    EXPECT_NEAR(Pos(bm).y, y, 1e-3);
}
