/*
 * Steps a timed spawner through frames and checks when its copies appear, where they go and which
 * periods it draws. Make builds a fresh spawner and template, a test runs frames or calls Create,
 * and Copies or FindCopy reads the result. Both readers use the spawner and model stored last, so
 * a looping test destroys its objects before the next round. The frame counts rest on 60 steps to
 * the second.
 */
#include "foundation/MyInstantiater.h"

#include <gtest/gtest.h>

#include <functional>

#include "Printers.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"

using qx::Vector3;

namespace {

class MyInstantiaterTest : public ::testing::Test {
protected:
    qx::Engine engine;
    qx::GameObject* holder = engine.CreateGameObject("holder");
    qx::GameObject* spawner = nullptr;
    qx::GameObject* model = nullptr;

    // A spawner under `holder` whose first child is the (inactive) template.
    MyInstantiater* Make(float timer, bool fromStart, bool sceneParent = false, bool sceneIsNull = false) {
        spawner = engine.CreateGameObject("spawner", holder->transform());
        spawner->transform()->SetLocalPosition({10, 0, 0});
        // Kept inactive until the fields are set, because activation already acts on them: with
        // fromStart a copy exists after 0 steps.
        spawner->SetActive(false);
        model = engine.CreateGameObject("rock", spawner->transform());
        model->transform()->SetLocalPosition({0, 2, 0});
        model->transform()->SetLocalEulerAngles({0, 0, 30});
        model->SetActive(false);
        auto* m = spawner->AddComponent<MyInstantiater>();
        m->timer = timer;
        m->fromStart = fromStart;
        m->sceneParent = sceneParent;
        m->sceneIsNull = sceneIsNull;
        spawner->SetActive(true);
        return m;
    }
    // Leaves out the template, which is a child too. Copies placed beside the spawner or at the
    // scene root are not counted here.
    int Copies() const { return spawner->transform()->childCount() - 1; }
    // The one object named like the template that is not the template, anywhere in the scene.
    qx::GameObject* FindCopy() const {
        // A later match overwrites an earlier one, so the result is clear only while a single copy
        // exists.
        qx::GameObject* found = nullptr;
        std::function<void(qx::Transform*)> walk = [&](qx::Transform* t) {
            if (t->gameObject()->name == "rock" && t->gameObject() != model) found = t->gameObject();
            for (qx::Transform* ch : t->Children())
                walk(ch);
        };
        for (qx::Transform* r : engine.Roots())
            walk(r);
        return found;
    }
};

} // namespace

TEST_F(MyInstantiaterTest, TheFirstCopyComesWhenTheTimeExceedsThePeriod) {
    struct Case {
        float timer;
        bool fromStart;
        int steps;
        int copies;
    };
    // In the last row 0.1 s is 6 steps and must be exceeded, so the first copy comes on step 7.
    // Nine copies in 60 steps mean the surplus time carries over (steps 7, 13, 19 up to 55);
    // starting again from zero would give 8.
    const Case cases[] = {
        {10.f, false, 600, 0}, // exactly 10 s is not enough
        {10.f, false, 601, 1}, {10.f, true, 0, 1},
        {10.f, true, 601, 2},  {0.f, false, 5, 5}, // a period of 0: one copy every step
        {0.1f, false, 60, 9},
    };
    for (const Case& c : cases) {
        MyInstantiater* m = Make(c.timer, c.fromStart);
        EXPECT_EQ(m->go.get(), model) << "the first child is the template";
        engine.RunFrames(c.steps);
        EXPECT_EQ(Copies(), c.copies) << c.timer << " " << c.fromStart << " " << c.steps;
        engine.DestroyImmediate(spawner);
    }
}

TEST_F(MyInstantiaterTest, NothingIsMadeWhilePaused) {
    Make(0.f, false);
    // At scale 0 no time builds up, so even a period of 0 is not exceeded. The scale is global and
    // outlives the test, so it has to return to 1.
    qx::Time::timeScale = 0.f;
    engine.RunFrames(30);
    EXPECT_EQ(Copies(), 0);
    qx::Time::timeScale = 1.f;
    engine.RunFrames(2);
    EXPECT_EQ(Copies(), 2);
}

TEST_F(MyInstantiaterTest, WhereTheCopyGoes) {
    holder->transform()->SetPosition({0, 5, 0});
    struct Case {
        const char* name;
        bool sceneParent, sceneIsNull;
        bool underSpawner, underHolder;
        Vector3 position;
    };
    // Holder (0, 5, 0) plus spawner (10, 0, 0) gives (10, 5, 0). Under the spawner the template's
    // offset (0, 2, 0) adds up to y = 7; elsewhere the copy takes the spawner's own position.
    const Case cases[] = {
        {"under the spawner, own placement", false, false, true, false, {10, 7, 0}},
        {"beside the spawner", true, false, false, true, {10, 5, 0}},
        {"at the scene root", false, true, false, false, {10, 5, 0}},
        {"scene root wins", true, true, false, false, {10, 5, 0}},
    };
    for (const Case& c : cases) {
        MyInstantiater* m = Make(10.f, false, c.sceneParent, c.sceneIsNull);
        m->Create();
        qx::GameObject* copy = FindCopy();
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_TRUE(copy->activeSelf()) << c.name;
        EXPECT_EQ(copy->transform()->parent() == spawner->transform(), c.underSpawner) << c.name;
        EXPECT_EQ(copy->transform()->parent() == holder->transform(), c.underHolder) << c.name;
        EXPECT_EQ(copy->transform()->parent() == nullptr, !c.underSpawner && !c.underHolder) << c.name;
        EXPECT_NEAR(copy->transform()->position().x, c.position.x, 1e-5) << c.name;
        EXPECT_NEAR(copy->transform()->position().y, c.position.y, 1e-5) << c.name;
        EXPECT_NEAR(copy->transform()->eulerAngles().z, 30.f, 1e-4) << c.name;
        // A copy outside the spawner would outlive it and be found again in the next round.
        engine.DestroyImmediate(copy);
        engine.DestroyImmediate(spawner);
    }
}

TEST_F(MyInstantiaterTest, RandomPeriodsStayInTheirRangeAndAreDrawnAgainAfterEachCopy) {
    qx::Random::Seed(3);
    spawner = engine.CreateGameObject("spawner");
    spawner->SetActive(false);
    model = engine.CreateGameObject("rock", spawner->transform());
    model->SetActive(false);
    auto* m = spawner->AddComponent<MyInstantiater>();
    m->isRandom = true;
    m->minTime = 0.5f;
    m->timer = 1.f;
    spawner->SetActive(true);
    std::vector<float> periods{m->predel};
    // Five periods of at most 1.5 s take about 7.5 s, so 600 steps (10 s) are enough, and the
    // bound ends the loop if no new period is drawn.
    for (int i = 0; i < 600 && periods.size() < 6; ++i) {
        engine.Step();
        if (m->predel != periods.back()) periods.push_back(m->predel);
    }
    ASSERT_EQ(periods.size(), 6u);
    for (float p : periods) {
        EXPECT_GE(p, 0.5f);
        EXPECT_LE(p, 1.5f);
    }
    // The first of the six periods was there on activation; the other five each followed a copy.
    EXPECT_EQ(Copies(), 5);
}
