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
    const std::vector<qx::Vector3> path{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}};
    const Row rows[] = {
        {1, {{0, 0, 0}}, {0}},
        {2, {{0, 0, 0}, {3, 0, 0}}, {0, 1}},
        {3, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {0, 1, 1}}, // the third ends on a point: heads for it
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        qx::GameObject* train = engine.CreateGameObject("train");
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
    h->onHut.clear();
    for (qx::Collider2D* c : parts) h->OnTriggerEnter2D(c);
    EXPECT_EQ(h->onHut.size(), parts.size());
    const float x0 = Pos().x;
    hut->transform()->SetPosition({0.5f, 0, 0});
    h->LateUpdate();
    EXPECT_NEAR(Pos().x - x0, 0.5f, 1e-4) << "once, not once per collider";
    h->OnTriggerExit2D(parts[0]);
    EXPECT_EQ(h->onHut.size(), parts.size() - 1);
}
