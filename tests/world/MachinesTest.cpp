// Machines: the recycler, the bot builder's recipe and its bots, the crate maker's lamps, the spawner
// and the paint areas.
#include <algorithm>
#include <utility>

#include "gameplay/HeroRig.h"
#include "gameplay/HeroScr.h"
#include "mapdata/SetObjScr.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MyPositionMovingScr.h"
#include "world/bots/BotMove.h"
#include "world/bots/BotType.h"
#include "world/stuff/RbStuffScr.h"
#include "world/stuff/RecycleMachine.h"
#include "world/stuff/StuffColor.h"
#include "world/stuff/StuffConstructor.h"
#include "world/stuff/StuffCreatorScr.h"
#include "world/stuff/StuffSpawner.h"

namespace {
// Steps per second of game time; the tests write their waiting times as multiples of it.
constexpr int kSecond = 60;
// Passed to Crate as the type, this asks for a body without SetObjScr, which then has no catalogue
// type at all.
constexpr int kNoMapObject = -1;

class MachinesTest : public HeroRig {
protected:
    // A crate as the map loader makes one: a body of the given catalogue type.
    RbStuffScr* Crate(float x, float y, int type = 5) {
        qx::GameObject* go = engine.Instantiate("objects/crate", qx::Vector3{x, y, 0});
        auto* sos = go->GetComponent<SetObjScr>();
        // The component must be gone at once, since the test feeds the crate to a machine before
        // the next step.
        if (type == kNoMapObject) engine.DestroyImmediate(sos);
        else sos->type = type;
        return go->GetComponent<RbStuffScr>();
    }
    static qx::Collider2D* Col(qx::Component* c) { return c->GetComponent<qx::Collider2D>(); }
    static qx::Collider2D* Col(qx::GameObject* go) { return go->GetComponent<qx::Collider2D>(); }
    qx::Collider2D* HeroCollider() const { return hero->GetComponent<qx::Collider2D>(); }
    HeroScr* Hs() const { return PlayerGOscr::instance->hs.get(); }
};
} // namespace

TEST_F(MachinesTest, TheBuilderBuildsOncePerCompleteRecipeAndKeepsTheRest) {
    using Recipe = std::vector<std::pair<int, int>>;
    // One run of the builder: the recipe as pairs of type and amount, the types fed in order, the
    // number of products, and the counter left for each recipe entry.
    struct Row {
        Recipe recipe;
        std::vector<int> inputs;
        size_t builds;
        std::vector<int> left;
    };
    // With two of type 5 needed, feeding three counts 1, then 2, which starts a build and resets
    // the counter to 0, then 1 again. That gives one build and a remainder of 1.
    const Row rows[] = {
        {{{5, 2}}, {5}, 0, {1}},
        {{{5, 2}}, {5, 5}, 1, {0}},
        {{{5, 2}}, {5, 5, 5}, 1, {1}},          // the third counts toward the next build
        {{{5, 2}}, {5, 5, 5, 5}, 2, {0}},       // two builds in a row, each on its own timer
        {{{5, 2}}, {63, kNoMapObject}, 0, {0}}, // other types and plain bodies count nothing
        {{{5, 1}, {63, 2}}, {63, 5}, 0, {1, 1}},
        {{{5, 1}, {63, 2}}, {63, 5, 63}, 1, {0, 0}},
        {{{5, 1}, {5, 1}}, {5}, 1, {0, 0}}, // one object fills every entry of its type
        {{}, {63, 63}, 2, {}},              // an empty recipe is always complete
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.inputs));
        qx::GameObject* machine = engine.CreateGameObject("builder");
        // The builder wakes only after its recipe and template are set.
        machine->SetActive(false);
        machine->transform()->SetPosition({10, 5, 0});
        qx::GameObject* product = engine.CreateGameObject("product", machine->transform());
        // The template is inactive and its copies are not, so the test below can tell that a
        // product was switched on.
        product->SetActive(false);
        auto* c = machine->AddComponent<StuffConstructor>();
        c->createStuff = product;
        c->receptStuff = row.recipe;
        machine->SetActive(true);
        // A Ref turns false once its object is destroyed, so the crates can still be asked about
        // after the machine has killed them.
        std::vector<qx::Ref<qx::GameObject>> fed;
        for (int type : row.inputs) {
            RbStuffScr* crate = Crate(10, 5, type);
            fed.emplace_back(crate->gameObject());
            c->OnTriggerEnter2D(Col(crate));
        }
        // No step has run yet: the counters are settled as the objects enter, and only the product
        // waits for the timer.
        EXPECT_EQ(c->contain, row.left);
        // Stops at 52 steps, and the 10 steps that follow reach 62, so the build time of about one
        // second is enclosed from both sides.
        Steps(kSecond - 8);
        EXPECT_TRUE(c->myGoList.empty()) << "not before the build time";
        Steps(10);
        EXPECT_EQ(c->myGoList.size(), row.builds);
        for (auto& go : c->myGoList) {
            ASSERT_TRUE(go);
            EXPECT_TRUE(go->activeSelf());
            EXPECT_EQ(go->transform()->position(), (qx::Vector3{11, 4, 0})) << "at the machine plus d_add";
        }
        // A killed object may be destroyed or just switched off, and either counts.
        for (auto& go : fed) EXPECT_FALSE(go && go->activeSelf()) << "everything that went in is killed";
        // Refresh destroys the products and sets every counter back to 0.
        c->Refresh();
        Steps(1);
        for (auto& go : c->myGoList) EXPECT_FALSE(go);
        for (int n : c->contain) EXPECT_EQ(n, 0);
        engine.DestroyImmediate(machine);
        for (auto& go : fed)
            if (go) engine.DestroyImmediate(go.get());
    }
}

TEST_F(MachinesTest, ABuiltBotRunsOutAfterItsLifeAndARestartRemovesItsBots) {
    Floor(-10, 20);
    qx::GameObject* machine = engine.Instantiate("machines/constructor", qx::Vector3{0, 0.5f, 0});
    auto* c = machine->GetComponent<StuffConstructor>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->doorMover);
    // The closed position is read before the first build, for comparison after the door has moved.
    const qx::Vector3 door = c->doorMover->transform()->localPosition();
    // The two crates start 2 units apart so that they fall in one after the other.
    Crate(0, 3);
    Crate(0, 5);
    Steps(kSecond);
    ASSERT_EQ(c->contain, std::vector<int>{0}) << "both crates fell in";
    Steps(kSecond);
    ASSERT_EQ(c->myGoList.size(), 1u);
    EXPECT_NE(c->doorMover->transform()->localPosition(), door) << "the door opened";
    // Held as a Ref because the bot is expected to vanish later in the test.
    qx::Ref<qx::GameObject> bot = c->myGoList[0];
    auto* type = bot->GetComponent<BotType>();
    ASSERT_NE(type, nullptr);
    // With isRefresh off, the bot's wreck is removed for good and does not wait for a restart.
    EXPECT_FALSE(type->isRefresh);
    BotMove* move = type->GetBotMove();
    ASSERT_NE(move, nullptr);
    // The bot is less than a second old at this point. After 58 more seconds it is under 60, and
    // two seconds later it is past it.
    Steps(58 * kSecond);
    EXPECT_FALSE(move->isDead);
    Steps(2 * kSecond);
    EXPECT_TRUE(move->isDead) << "sixty seconds without a signal";
    Steps(7 * kSecond);
    EXPECT_FALSE(bot) << "its wreck is destroyed, not kept for a restart";

    Crate(0, 3);
    Crate(0, 5);
    Steps(3 * kSecond);
    // The first bot is gone, but its empty entry stays in the list until Refresh, so the new bot
    // is the second one.
    ASSERT_EQ(c->myGoList.size(), 2u);
    qx::Ref<qx::GameObject> second = c->myGoList[1];
    ASSERT_TRUE(second);
    c->Refresh();
    Steps(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(c->myGoList.empty());
}

TEST_F(MachinesTest, TheHeroDiesInAMachineAndACrateDiesInTheRecyclerWhateverItsDefence) {
    Floor(-10, 20);
    for (const char* path : {"machines/constructor", "machines/recycler"}) {
        SCOPED_TRACE(path);
        Spawn(-5, 0);
        qx::GameObject* machine = engine.Instantiate(path, qx::Vector3{5, 3, 0});
        if (auto* c = machine->GetComponent<StuffConstructor>()) {
            // The trigger is called by hand, so the hero need not be moved into the machine.
            c->OnTriggerEnter2D(HeroCollider());
            EXPECT_EQ(c->contain, std::vector<int>{0}) << "the hero is no ingredient";
        } else {
            machine->GetComponent<RecycleMachine>()->OnTriggerEnter2D(HeroCollider());
        }
        EXPECT_TRUE(Hs()->isDead);
        // The dead player is removed at once, so the next round can spawn a living one.
        engine.DestroyImmediate(PlayerGOscr::instance->gameObject());
        engine.DestroyImmediate(machine);
    }

    qx::GameObject* recycler = engine.Instantiate("machines/recycler", qx::Vector3{10, 0.5f, 0});
    auto* r = recycler->GetComponent<RecycleMachine>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->mscs);
    ASSERT_TRUE(r->ps);
    RbStuffScr* crate = Crate(10, 3);
    // The high defence is confirmed first; otherwise the crate's death would prove little.
    EXPECT_EQ(crate->defence, 200);
    // -1 stands for not seen yet. The loop ends at the first puff or after four seconds.
    int killedAt = -1, puffAt = -1;
    for (int i = 0; i < 4 * kSecond && puffAt < 0; ++i) {
        Steps(1);
        if (killedAt < 0 && !crate->gameObject()->activeSelf()) killedAt = i;
        if (r->ps->isPlaying()) puffAt = i;
    }
    ASSERT_GE(killedAt, 0) << "the crate fell in and was killed";
    // 2.3 s are 138 steps, so a crate killed at step 30 should puff near step 168. The tolerance
    // is three steps.
    EXPECT_NEAR((puffAt - killedAt) / static_cast<float>(kSecond), 2.3f, 0.05f) << "the puff follows the refill";
}

TEST_F(MachinesTest, TheCrateMakersLampsCountDownAQuarterPeriodEach) {
    qx::GameObject* machine = engine.Instantiate("machines/creator", qx::Vector3{0, 5, 0});
    auto* m = machine->GetComponent<StuffCreatorScr>();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->lights.size(), 3u);
    const float quarter = m->timeToCreate / 4;
    // Counts the lamps that are on and skips empty references.
    auto lit = [&] {
        return std::count_if(m->lights.begin(), m->lights.end(), [](auto& l) { return l && l->activeSelf(); });
    };
    struct Row {
        int lit;
        size_t made;
    };
    // Each row is the state after one more quarter: the first three each light a lamp, and the
    // fourth makes a crate and puts them all out. The eight rows cover two periods.
    const Row rows[] = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}};
    // One step ahead, so each check falls just after a change and not on its edge.
    Steps(1);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        engine.RunFrames(static_cast<int>(quarter * kSecond));
        EXPECT_EQ(lit(), rows[i].lit);
        EXPECT_EQ(m->myGoList.size(), rows[i].made);
    }
    ASSERT_TRUE(m->nowGo);
    EXPECT_EQ(m->nowGo->transform()->position(), (qx::Vector3{0, 5, 0}));
    // A made crate dies for good, and the machine's own hidden one stays.
    qx::Ref<qx::GameObject> made = m->myGoList[0];
    made->GetComponent<RbStuffScr>()->Kill(999);
    Steps(1);
    EXPECT_FALSE(made);
    EXPECT_TRUE(m->createStuff);

    engine.RunFrames(static_cast<int>(quarter * kSecond) / 2);
    // The second crate is still at index 1, because the destroyed first one keeps its place in the
    // list.
    qx::Ref<qx::GameObject> other = m->myGoList[1];
    m->Refresh();
    Steps(1);
    EXPECT_FALSE(other);
    EXPECT_EQ(lit(), 0);
    // The step taken after Refresh belongs to the new quarter too, hence one frame less.
    engine.RunFrames(static_cast<int>(quarter * kSecond) - 1);
    EXPECT_EQ(lit(), 1) << "the period starts over";
    engine.RunFrames(static_cast<int>(3 * quarter * kSecond));
    // Refresh emptied the list, so the one entry is the crate from the first full period after it.
    EXPECT_EQ(m->myGoList.size(), 1u);
}

TEST_F(MachinesTest, SpawnedCopiesPassThroughWhatTheSpawnerIgnores) {
    qx::GameObject* floor = Tile(0, -2, 10, 1);
    qx::GameObject* wall = Tile(3, 0, 1, 10);
    qx::GameObject* spawner = engine.CreateGameObject("spawner");
    spawner->SetActive(false);
    qx::GameObject* from = engine.CreateGameObject("from", spawner->transform());
    qx::GameObject* ball = engine.CreateGameObject("ball", from->transform());
    ball->SetActive(false);
    ball->AddComponent<qx::Rigidbody2D>();
    ball->AddComponent<qx::CircleCollider2D>();
    auto* s = spawner->AddComponent<StuffSpawner>();
    // Both ends of the range are equal, which fixes the interval at half a second.
    s->timeForSpawn = {0.5f, 0.5f};
    s->ignoreList = {floor};
    spawner->SetActive(true);
    ASSERT_EQ(s->spawnObjects.size(), 1u) << "taken from the child named from";
    // 32 steps pass the half second once, so there is exactly one copy. Another 60 bring the total
    // to about 1.5 s and three copies.
    Steps(kSecond / 2 + 2);
    ASSERT_EQ(s->listForDestroy.size(), 1u);
    qx::GameObject* copy = s->listForDestroy[0].get();
    EXPECT_EQ(copy->transform()->parent(), spawner->transform());
    EXPECT_TRUE(qx::Physics2D::GetIgnoreCollision(Col(copy), floor->GetComponent<qx::Collider2D>()));
    // Collisions are ignored per pair of colliders, so the wall, which is not in the list, still
    // stops the copy.
    EXPECT_FALSE(qx::Physics2D::GetIgnoreCollision(Col(copy), wall->GetComponent<qx::Collider2D>()));
    Steps(kSecond);
    // The floor reaches from -2.5 to -1.5, so a height below -3 is clearly underneath it.
    EXPECT_LT(copy->transform()->position().y, -3.f) << "fell through the floor";
    EXPECT_EQ(s->listForDestroy.size(), 3u);
    qx::Ref<qx::GameObject> first = copy;
    s->Refresh();
    Steps(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(s->listForDestroy.empty());
    EXPECT_TRUE(s->IsInvoking("DoIt")) << "the rhythm goes on";

    // Without templates nothing is made and nothing scheduled.
    qx::GameObject* empty = engine.CreateGameObject("empty");
    auto* none = empty->AddComponent<StuffSpawner>();
    Steps(2 * kSecond);
    EXPECT_TRUE(none->listForDestroy.empty());
    EXPECT_FALSE(none->IsInvoking("DoIt"));
}

TEST_F(MachinesTest, PaintAreasColourTheHerosBodyOrTrousersAndAnySprite) {
    Floor(-10, 20);
    Spawn(0, 0);
    struct Row {
        const char* area;
        bool body;
    };
    // The hero is spawned once for both rows, so the trousers painted in the first keep their
    // colour in the second. Its colours are therefore read again in each round.
    for (const Row row : {Row{"machines/paint_pants", false}, Row{"machines/paint_body", true}}) {
        SCOPED_TRACE(row.area);
        qx::GameObject* go = engine.Instantiate(row.area, qx::Vector3{6, 0.5f, 0});
        auto* paint = go->GetComponent<StuffColor>();
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(go->GetComponent<qx::SpriteRenderer>()->color, paint->clr) << "the area shows its colour";
        const qx::Color body = Hs()->getBodyColor(), pants = Hs()->getPantsColor();
        // If the hero already had the area's colour, the checks after the paint would show
        // nothing.
        ASSERT_NE(body, paint->clr);
        ASSERT_NE(pants, paint->clr);
        paint->OnTriggerEnter2D(HeroCollider());
        EXPECT_EQ(Hs()->getBodyColor(), row.body ? paint->clr : body);
        EXPECT_EQ(Hs()->getPantsColor(), row.body ? pants : paint->clr);

        qx::GameObject* thing = engine.CreateGameObject("thing");
        auto* sr = thing->AddComponent<qx::SpriteRenderer>();
        auto* solid = thing->AddComponent<qx::BoxCollider2D>();
        qx::GameObject* sensor = engine.CreateGameObject("sensor");
        auto* sensorSr = sensor->AddComponent<qx::SpriteRenderer>();
        auto* trigger = sensor->AddComponent<qx::BoxCollider2D>();
        trigger->SetIsTrigger(true);
        paint->OnTriggerEnter2D(solid);
        paint->OnTriggerEnter2D(trigger);
        EXPECT_EQ(sr->color, paint->clr);
        // White is the colour a new sprite starts with, so the sensor was left untouched.
        EXPECT_EQ(sensorSr->color, qx::Color::white()) << "trigger areas are not painted";
        engine.DestroyImmediate(go);
    }
}
