// Keys and locks offline, and a key shared by a team room through the master.
#include <gtest/gtest.h>

#include "foundation/MyConst.h"
#include "gameplay/GraveScr.h"
#include "gameplay/HubFixture.h"
#include "gameplay/LevelFixture.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/KeyScr.h"
#include "world/LockScr.h"

using hubtest::NetDoor;
QX_COMPONENT(NetDoor) {}

namespace {
// A key of colour number 3 at x = 5 and one of 7 at x = 8; locks of 56 (the colour of 3) at 15 and
// of 3 at 20.
class KeysLocksTest : public LevelTest {
protected:
    // The second field of each row is the name that Obj looks up, so the objects 10 to 13 below
    // are the two keys and then the two locks.
    KeysLocksTest() {
        Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;", "18;10;5;0;1;1;;¶;3;¶;", "18;11;8;0;1;1;;¶;7;¶;",
               "19;12;15;3;1;1;;¶;56;¶;", "19;13;20;3;1;1;;¶;3;¶;"});
        key = Obj("10")->GetComponent<KeyScr>();
        other = Obj("11")->GetComponent<KeyScr>();
        wrongLock = Obj("12")->GetComponent<LockScr>();
        lock = Obj("13")->GetComponent<LockScr>();
    }
    qx::Vector3 Pos(KeyScr* k) { return k->transform()->position(); }
    // The key put on a lock's place, which the lock sees at the next steps; its carrier, if any,
    // waits beside the lock so that the key does not jump back to it.
    void Touch(KeyScr* k, LockScr* l) {
        // Two units is well inside the 15 beyond which a carried key jumps to its carrier.
        if (k->target) MoveHero(l->transform()->position().x - 2, 0);
        k->transform()->SetPosition(l->transform()->position());
        engine.RunFrames(2);
    }
    KeyScr* key = nullptr;
    KeyScr* other = nullptr;
    LockScr* wrongLock = nullptr;
    LockScr* lock = nullptr;
};
} // namespace

TEST_F(KeysLocksTest, ColourNumbersPaintModuloTheTableButMatchExactly) {
    const qx::Color three = MyConst::SIMPLE_COLOR[3];
    EXPECT_EQ(Obj("12")->GetComponent<qx::SpriteRenderer>()->color, three) << "56 mod 53 is 3";
    EXPECT_EQ(key->GetComponent<qx::SpriteRenderer>()->color, three);
    // A lock lists the keys whose number equals its own. The lock of 56 has the same colour as key
    // 3 and still lists none, because the remainder is used for painting only.
    EXPECT_EQ(lock->keys.size(), 1u);
    EXPECT_EQ(wrongLock->keys.size(), 0u);
    // In C++ -50 % 53 is -50, which is no valid index; shifted up by 53 it becomes 3.
    EXPECT_EQ(KeyScr::ColorOf(-50), three) << "a negative number still names an entry";
    for (int n : {0, 53, -1, 1000}) {
        key->SetParameters(key->GetParameters(), 0);
        // This key belongs to no game object, so setting and reading its parameters has to work
        // without a sprite to paint. The number must come back as written: 53 stays 53 and is not
        // reduced to 0.
        KeyScr probe;
        probe.SetParameters({std::to_string(n)}, 18);
        EXPECT_EQ(probe.GetParameters(), std::vector<std::string>{std::to_string(n)});
    }
    EXPECT_EQ(key->lock_id, 3);
}

TEST_F(KeysLocksTest, TheTakenKeyFollowsJumpsToAFarCarrierAndOpensOnlyItsOwnLock) {
    MoveHero(5, 0);
    // Walking onto the key is enough to take it; the test makes no explicit call.
    ASSERT_EQ(key->target.get(), Hero().hs.get());
    EXPECT_EQ(key->act_id, KeyScr::ACT_TAKE);

    MoveHero(2, 0);
    const qx::Vector3 before = Pos(key);
    // The key aims at the hero's position plus its own offset dv, not at the hero itself. Start
    // and goal are both read before the frame, since the frame changes the key's position.
    const qx::Vector3 goal = Hero().hs->transform()->position() + key->dv;
    engine.RunFrames(1);
    // One frame covers the fraction FOLLOW of the remaining gap, so the step shrinks as the key
    // comes closer.
    const qx::Vector3 expected = before + (goal - before) * KeyScr::FOLLOW;
    EXPECT_NEAR(Pos(key).x, expected.x, 1e-4);
    EXPECT_NEAR(Pos(key).y, expected.y, 1e-4);

    MoveHero(30, 0); // more than 15 away: the next step puts it beside the hero
    const qx::Vector3 hero = Hero().hs->transform()->position();
    EXPECT_NEAR(Pos(key).x, hero.x + key->dv.x, 0.5);
    EXPECT_NEAR(Pos(key).y, hero.y + key->dv.y, 0.5);

    // The wrong lock comes first, while the key still exists to be refused. It is painted like the
    // key, so only the number 56 against 3 keeps it shut.
    Touch(key, wrongLock);
    EXPECT_FALSE(wrongLock->isOpen);
    EXPECT_TRUE(key->gameObject()->activeSelf());
    Touch(key, lock);
    EXPECT_TRUE(lock->isOpen);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    EXPECT_FALSE(key->gameObject()->activeSelf());
    // act_id holds the last act applied, which tells a used key from one that is merely inactive.
    EXPECT_EQ(key->act_id, KeyScr::ACT_USE);
    EXPECT_EQ(lock->act_id, LockScr::ACT_OPEN);

    // Without iRefresh a restart brings neither back.
    Gs().RespawnFromStage();
    EXPECT_FALSE(key->gameObject()->activeSelf());
    EXPECT_FALSE(lock->gameObject()->activeSelf());
}

TEST_F(KeysLocksTest, AKeyNotCarriedByTheLocalHeroDoesNotOpenAndAFreeOneCannotEither) {
    Touch(other, lock); // lies free on the lock
    EXPECT_FALSE(lock->isOpen);
    lock->canOpenOnlyHero = false;
    // The key's number changes from 7 to 3 to match the lock. With canOpenOnlyHero off, it then
    // opens the lock without a carrier.
    other->SetLockId(3);
    // Moving the key away for two frames makes the next touch a new arrival at the lock.
    other->transform()->SetPosition({8, 0, 0});
    engine.RunFrames(2);
    Touch(other, lock);
    EXPECT_TRUE(lock->isOpen) << "a lock that any key opens";
}

TEST_F(KeysLocksTest, ADeadCarriersKeyDriftsToTheGraveWhereItCanBeTakenAgain) {
    MoveHero(5, 0);
    ASSERT_EQ(key->target.get(), Hero().hs.get());
    // The hit kills the hero: its object goes inactive and the grave appears, which the two
    // assertions below require before the drift is measured.
    Hero().hs->takeHit(100);
    engine.RunFrames(3);
    GraveScr& grave = *Hero().graveScr;
    ASSERT_TRUE(grave.gameObject()->activeInHierarchy());
    ASSERT_FALSE(Hero().hs->gameObject()->activeInHierarchy());
    const qx::Vector3 before = Pos(key);
    const qx::Vector3 g = grave.transform()->position();
    engine.RunFrames(1);
    // The easing is the same as behind a living carrier, but the goal is the grave's own position
    // without the offset dv.
    const qx::Vector3 expected = before + (g - before) * KeyScr::FOLLOW;
    EXPECT_NEAR(Pos(key).x, expected.x, 1e-4);
    EXPECT_NEAR(Pos(key).y, expected.y, 1e-4);
    EXPECT_TRUE(key->CanAct(KeyScr::ACT_TAKE, nullptr, {})) << "another player may take it";

    // Put down where it is asked to lie, free for anyone.
    Gs().CallAct(key->id, KeyScr::ACT_PUT, {12, 2, 0}, true);
    EXPECT_EQ(key->target.get(), nullptr);
    // A player of -1 means that nobody holds the key. Target and player are cleared together.
    EXPECT_EQ(key->player, -1);
    EXPECT_EQ(key->act_id, KeyScr::ACT_PUT);
    EXPECT_FLOAT_EQ(Pos(key).x, 12);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(Pos(key).x, 12) << "nobody carries it";
}

TEST_F(KeysLocksTest, WithRestoreSetAKeyAndItsLockWorkAgainAfterARestart) {
    // Both objects need the flag, because each decides for itself whether a restart brings it
    // back.
    key->iRefresh = lock->iRefresh = true;
    MoveHero(5, 0);
    Touch(key, lock);
    ASSERT_TRUE(lock->isOpen);
    Seconds(1.2f); // the fade has run out; the pieces are kept for the restart
    Gs().RespawnFromStage();
    EXPECT_TRUE(key->gameObject()->activeSelf());
    EXPECT_EQ(key->target.get(), nullptr);
    EXPECT_FLOAT_EQ(Pos(key).x, 5);
    EXPECT_TRUE(lock->gameObject()->activeSelf());
    EXPECT_FALSE(lock->isOpen);
    EXPECT_EQ(lock->GetComponent<qx::SpriteRenderer>()->color.a, 1) << "the fade is undone";
    // Stepping off to 0 and back to 5 makes the hero enter the key's place anew, which takes it a
    // second time.
    MoveHero(0, 0);
    MoveHero(5, 0);
    EXPECT_EQ(key->target.get(), Hero().hs.get());
    EXPECT_FALSE(lock->isActive);
    Touch(key, lock);
    EXPECT_TRUE(lock->isOpen);
}

namespace {
class KeyHubTest : public HubFixture {
protected:
    // furnish receives the engine to build in, so every client gets its own copy of the key. It
    // must be set before the first Join.
    KeyHubTest() {
        furnish = [](qx::Engine& e, qx::Transform* world) {
            qx::GameObject* go = e.CreateGameObject("key", world);
            go->transform()->SetPosition({30, 5, 0});
            go->AddComponent<KeyScr>();
        };
    }
    // The cast is not checked, so this holds only while the key is the entry at index 2. The first
    // test asserts that there are exactly three entries.
    static KeyScr& Key(hubtest::Client& c) { return static_cast<KeyScr&>(*c.gs->comMas.at(2)); }
};
} // namespace

TEST_F(KeyHubTest, TwoTakesAtOnceGoThroughTheMasterAndEveryClientSeesTheSameCarrier) {
    hubtest::Client& a = Join();
    hubtest::Client& b = Join();
    ASSERT_EQ(a.gs->comMas.size(), 3u);
    // Use selects the client on whose behalf the following calls run, so it comes before each
    // SendCall.
    b.Use();
    Key(b).SendCall(KeyScr::ACT_TAKE);
    a.Use();
    Key(a).SendCall(KeyScr::ACT_TAKE);
    EXPECT_EQ(Key(a).target.get(), nullptr) << "a team room acts only through the master";
    Frame(4);
    // Either player may win the race. What matters is that one does and that all clients name the
    // same one.
    const int carrier = Key(a).player;
    ASSERT_TRUE(carrier == a.Actor() || carrier == b.Actor());
    for (hubtest::Client* c : {&a, &b}) {
        SCOPED_TRACE(c->Actor());
        EXPECT_EQ(Key(*c).player, carrier);
        ASSERT_NE(Key(*c).target.get(), nullptr);
        EXPECT_EQ(Key(*c).target->pgs->player, carrier) << "the same hero on every client";
    }

    // A late joiner gets the key in the same hands from the master.
    hubtest::Client& c = Join();
    Frame(3);
    EXPECT_EQ(Key(c).player, carrier);
    ASSERT_NE(Key(c).target.get(), nullptr);
    EXPECT_EQ(Key(c).target->pgs->player, carrier);

    // The carrier uses it up: gone for everyone.
    hubtest::Client& holder = carrier == a.Actor() ? a : b;
    holder.Use();
    Key(holder).SendCall(KeyScr::ACT_USE);
    Frame(4);
    for (hubtest::Client* each : {&a, &b, &c}) {
        EXPECT_FALSE(Key(*each).gameObject()->activeSelf());
        EXPECT_EQ(Key(*each).act_id, KeyScr::ACT_USE);
    }
}

TEST_F(KeyHubTest, InSoloModeAKeyStaysLocalEvenInASharedRoom) {
    // The mode has to be chosen before the first client joins, since the room takes it from there.
    roomMode = 0;
    hubtest::Client& a = Join();
    hubtest::Client& b = Join();
    ASSERT_EQ(GameScr::mode, 0);
    a.Use();
    Key(a).SendCall(KeyScr::ACT_TAKE);
    // No frame has run since the call, so the take was applied locally and did not wait for the
    // master.
    EXPECT_EQ(Key(a).player, a.Actor()) << "at once";
    Frame(3);
    // Three frames would have been enough for a message to arrive, yet the other client's key is
    // still free.
    EXPECT_EQ(Key(b).target.get(), nullptr);
}
