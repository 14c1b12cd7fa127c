// Lifts, trains and the movers around the hero.
#include <cmath>

#include "gameplay/HeroRig.h"
#include "platform/audio/AudioSource.h"
#include "world/CreateTrainScr.h"
#include "world/ElevatorScr.h"
#include "world/MoveToHeroScr.h"
#include "world/MyHutScr.h"

class LiftTest : public HeroRig {};

TEST_F(LiftTest, TheMotorWindsDownNearTheStopOnlyForALiftThatRunsByItself) {
    for (bool onAwake : {true, false}) {
        SCOPED_TRACE(onAwake);
        qx::GameObject* lift = engine.CreateGameObject("lift");
        // The object stays inactive while it is put together, so its components wake only once the
        // path, the speed and onAwake are set.
        lift->SetActive(false);
        lift->AddComponent<qx::AudioSource>();
        auto* m = lift->AddComponent<MoveGO>();
        m->posQueue = std::vector<qx::Vector3>{{0, 0, 0}, {0, 8, 0}};
        m->speed = 6;
        m->onAwake = onAwake;
        auto* e = lift->AddComponent<ElevatorScr>();
        lift->SetActive(true);
        EXPECT_EQ(e->isMove, onAwake);
        if (!onAwake) m->go();
        engine.RunFrames(20); // 2 units up: still 6 from the stop
        EXPECT_FALSE(e->flag);
        engine.RunFrames(20);
        // After 40 frames at speed 6 the lift is 4 units up with 4 to go. The flag therefore rises
        // somewhere between 6 and 4 units from the stop, and only for the lift that started by
        // itself.
        EXPECT_EQ(e->flag, onAwake);
        engine.Destroy(lift);
        engine.RunFrames(1);
    }
}

TEST_F(LiftTest, ATrainSpacesItsCarsEvenlyAlongThePath) {
    struct Row {
        int count;
        std::vector<qx::Vector3> cars;
        std::vector<int> index;
    };
    // The path is 4 + 2 = 6 units long, so two cars stand 3 apart and three cars 2 apart, measured
    // along the path.
    const std::vector<qx::Vector3> path{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}};
    const Row rows[] = {
        {1, {{0, 0, 0}}, {0}},
        {2, {{0, 0, 0}, {3, 0, 0}}, {0, 1}},
        {3, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {0, 1, 1}}, // the third ends on a point: heads for it
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        qx::GameObject* train = engine.CreateGameObject("train");
        // Every train starts with three cars. createTrain removes the surplus at once, as the
        // child count is checked without a frame in between.
        for (int i = 0; i < 3; ++i) {
            qx::GameObject* car = engine.CreateGameObject("car", train->transform());
            car->AddComponent<MoveGO>()->posQueue = path;
        }
        auto* t = train->AddComponent<CreateTrainScr>();
        t->count = row.count;
        t->createTrain();
        ASSERT_EQ(train->transform()->childCount(), row.count);
        EXPECT_NEAR(t->dist, 6.f / static_cast<float>(row.count), 1e-5);
        for (int i = 0; i < row.count; ++i) {
            qx::Transform* car = train->transform()->GetChild(i);
            const qx::Vector3 p = car->localPosition();
            EXPECT_NEAR((p - row.cars[static_cast<size_t>(i)]).magnitude(), 0, 1e-4) << i;
            // Index is the path point a car heads for: the car at x = 3 lies between points 0 and
            // 1 and so has 1.
            EXPECT_EQ(car->gameObject()->GetComponent<MoveGO>()->Index, row.index[static_cast<size_t>(i)]) << i;
        }
        engine.DestroyImmediate(train);
    }
}

TEST_F(LiftTest, FollowsTheHeroWhileThereIsOneAndAHutCarriesItOncePerFrame) {
    qx::GameObject* marker = engine.CreateGameObject("marker");
    qx::GameObject* shown = engine.CreateGameObject("shown", marker->transform());
    auto* follow = marker->AddComponent<MoveToHeroScr>();
    follow->go = shown;
    // With no hero spawned yet, the marker has nothing to follow and hides the object in go.
    Steps(1);
    EXPECT_FALSE(shown->activeSelf()) << "no local player";

    Floor(-5, 5);
    Spawn(1, 0);
    Steps(1);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(marker->transform()->position(), hero->transform()->position());

    // A hut with the hero inside by two colliders moves it once by its own motion.
    qx::GameObject* hut = engine.CreateGameObject("hut");
    hut->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
    auto* h = hut->AddComponent<MyHutScr>();
    std::vector<qx::Collider2D*> parts{hero->GetComponent<qx::Collider2D>()};
    ASSERT_NE(parts[0], nullptr);
    parts.push_back(hero->gameObject()->AddComponent<qx::CircleCollider2D>());
    parts.back()->SetIsTrigger(true);
    Steps(1);
    // The step may already have reported contacts of its own. Clearing the list leaves only the
    // two entries made by hand below.
    h->onHut.clear();
    for (qx::Collider2D* c : parts) h->OnTriggerEnter2D(c);
    EXPECT_EQ(h->onHut.size(), parts.size());
    const float x0 = Pos().x;
    hut->transform()->SetPosition({0.5f, 0, 0});
    // LateUpdate is called directly, with no engine step, so the hero's shift comes from the hut
    // alone. The hut moved by 0.5; counting each collider would give 1.
    h->LateUpdate();
    EXPECT_NEAR(Pos().x - x0, 0.5f, 1e-4) << "once, not once per collider";
    h->OnTriggerExit2D(parts[0]);
    // Only the collider that left is dropped. The hero still has an entry through the other one.
    EXPECT_EQ(h->onHut.size(), parts.size() - 1);
}

// The story lift's car: a kinematic body with a floor and, at its two ends, a closed door with a box
// standing on the floor and an open one that is a picture only.
class LiftCarTest : public LiftTest {
protected:
    // Builds the car inactive and wakes it last, so that MoveGO and ElevatorScr start with the
    // path and all four door objects in place. It does not move until go is called, because
    // onAwake is off.
    ElevatorScr* Car(float x, float top) {
        qx::GameObject* car = engine.CreateGameObject("car");
        car->SetActive(false);
        car->transform()->SetPosition({x, 0, 0});
        car->AddComponent<qx::Rigidbody2D>()->SetBodyType(qx::RigidbodyType2D::Kinematic);
        auto* m = car->AddComponent<MoveGO>();
        m->posQueue = std::vector<qx::Vector3>{{x, 0, 0}, {x, top, 0}};
        m->mode = 0;
        m->speed = 4;
        m->onAwake = false;
        auto* lift = car->AddComponent<ElevatorScr>();
        // The tile is 0.5 high and centred at -0.25, so the top of the floor is exactly at the
        // car's origin.
        Tile(x, -0.25f, 4, 0.5f, "Default", car->transform());
        auto door = [&](float side, bool closed) {
            qx::GameObject* d = engine.CreateGameObject(closed ? "door" : "open", car->transform());
            d->transform()->SetLocalPosition({side * 1.9f, 1.2f, 0});
            // The box reaches from 0 to 2.4 in height and from 1.8 to 2.0 sideways. It stands
            // right on the floor and ends flush with its edge, which is 4 wide.
            if (closed) d->AddComponent<qx::BoxCollider2D>()->SetSize({0.2f, 2.4f});
            return d;
        };
        lift->ldOn = door(-1, true);
        lift->ldOff = door(-1, false);
        lift->rdOn = door(1, true);
        lift->rdOff = door(1, false);
        lift->SetLeftDoor(false); // as the lift arrives: the way in open, the far door shut
        lift->SetRightDoor(true);
        car->SetActive(true);
        return lift;
    }
};

TEST_F(LiftCarTest, TheHeroStaysOnTheFloorWhileTheDoorsOpenAndShut) {
    using Switch = void (ElevatorScr::*)(bool);
    struct Step {
        Switch door;
        bool closed;
    };
    // Each step names the setter to call and the state to set, so the sequence runs through both
    // doors shut, each one open, and both shut again.
    const std::vector<Step> doors{{&ElevatorScr::SetLeftDoor, true},   // both shut
                                  {&ElevatorScr::SetRightDoor, false}, // the far one opens
                                  {&ElevatorScr::SetRightDoor, true},
                                  {&ElevatorScr::SetLeftDoor, false},
                                  {&ElevatorScr::SetLeftDoor, true}};
    struct Case {
        const char* name;
        bool moving; // the car climbs while the doors switch
    } cases[] = {{"still", false}, {"climbing", true}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own place, 50 units on, away from the previous car.
        x += 50;
        ElevatorScr* lift = Car(x, 40);
        Spawn(x, 0);
        ASSERT_TRUE(hero->onGround);
        if (c.moving) lift->moveGo->go();
        qx::Transform* car = lift->transform();
        // The height is taken relative to the car, so the climb itself does not count as movement
        // of the hero.
        const float rest = Pos().y - car->position().y;
        float worst = 0; // how far the hero sank into the floor, at most
        for (const Step& s : doors) {
            (lift->*s.door)(s.closed);
            for (int i = 0; i < 20; ++i) {
                Steps(1);
                // Only sinking raises this value. A hero lifted off the floor gives a negative
                // difference, which the starting 0 hides.
                worst = std::max(worst, rest - (Pos().y - car->position().y));
            }
        }
        if (c.moving) {
            // Five switches of 20 steps are 100 steps, about 1.67 s, and at speed 4 the car rises
            // some 6.7 units. The stop at 40 is far off, so it is still climbing at the last
            // switch.
            EXPECT_GT(car->position().y, 5.f) << "the car climbed";
        }
        EXPECT_LT(worst, 0.05f);
        EXPECT_TRUE(hero->onGround);
        EXPECT_NEAR(Pos().x, x, 0.1f);
        engine.Destroy(lift->gameObject());
        // The hero sits below a root object, and the whole tree has to go before the next case
        // spawns another.
        engine.Destroy(hero->transform()->root()->gameObject());
        Steps(1);
    }
}
