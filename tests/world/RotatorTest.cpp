#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/WorldContact.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDataFolder.h"
#include "world/RotationController.h"
#include "world/RotationGO.h"
#include "world/RotationMovingScr.h"
#include "world/RoterScr.h"
#include "world/TransformDeltaScr.h"

namespace {
class RotatorTest : public ::testing::Test {
protected:
    RotatorTest() { qx::Time::Reset(); }
    ~RotatorTest() override { qx::Time::Reset(); }
    qx::Engine engine;

    qx::GameObject* Object(float angle = 0) {
        qx::GameObject* go = engine.CreateGameObject("rotator");
        go->transform()->SetLocalEulerAngles({0, 0, angle});
        go->AddComponent<qx::BoxCollider2D>();
        return go;
    }
    float Z(const qx::Component* c) const { return c->transform()->eulerAngles().z; }
    // The angle difference folded into (-180, 180].
    static float Turned(float from, float to) {
        float d = std::fmod(to - from, 360.f);
        if (d > 180) d -= 360;
        if (d <= -180) d += 360;
        return d;
    }
};
} // namespace

TEST_F(RotatorTest, SpeedsArePerSecondClockwiseOrPerStepCounterClockwise) {
    struct Row {
        bool perSecond;
        float speed;
        float turnedInOneSecond; // degrees, counter-clockwise positive
    };
    const Row rows[] = {
        {true, 90, -90},   // degrees per second, positive turns clockwise
        {true, -45, 45},
        {false, 1.5f, 90}, // degrees per step, positive turns counter-clockwise
        {false, -0.5f, -30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        qx::GameObject* go = Object(10);
        qx::Component* c = nullptr;
        if (row.perSecond) {
            auto* r = go->AddComponent<RotationGO>();
            r->speed = row.speed;
            c = r;
        } else {
            auto* r = go->AddComponent<RotationMovingScr>();
            r->speed = row.speed;
            r->startSpd = row.speed;
            c = r;
        }
        engine.RunFrames(60);
        EXPECT_NEAR(Turned(10, Z(c)), row.turnedInOneSecond, 1e-2);
        engine.Destroy(go);
        engine.RunFrames(1);
    }
}

TEST_F(RotatorTest, ASpinningRotatorPublishesNoDisplacementAndAStillOneLeavesTheAngleAlone) {
    qx::GameObject* go = Object();
    auto* r = go->AddComponent<RotationGO>();
    r->speed = 120;
    engine.RunFrames(3);
    auto* tds = go->GetComponent<TransformDeltaScr>();
    ASSERT_NE(tds, nullptr);
    EXPECT_EQ(tds->bms.get(), r);
    for (int i = 0; i < 30; ++i) {
        engine.RunFrames(1);
        EXPECT_EQ(tds->nowDelta, qx::Vector3{});
    }
    // Speed 0: someone else may turn the object, and the rotator keeps off it.
    r->SetRotationSpeed(0);
    go->transform()->SetLocalEulerAngles({0, 0, 33});
    engine.RunFrames(10);
    EXPECT_NEAR(Z(r), 33, 1e-4);
    // A restart brings back the start speed and angle.
    r->Refresh();
    EXPECT_FLOAT_EQ(r->speed, 120);
    EXPECT_NEAR(Turned(0, Z(r)), 0, 1e-4);

    // One that never became active takes what it has as its start.
    qx::GameObject* asleep = Object(40);
    asleep->SetActive(false);
    auto* late = asleep->AddComponent<RotationGO>();
    late->speed = 7;
    late->Refresh();
    EXPECT_FLOAT_EQ(late->startAngle, 40);
    EXPECT_FLOAT_EQ(late->startSpeed, 7);
}

TEST_F(RotatorTest, TicksBrakeAndStaggerSwings) {
    // Ticking: addAngle every `speed` seconds, the remainder carried over.
    auto* tick = Object()->AddComponent<RotationMovingScr>();
    tick->mode = 1;
    tick->speed = 0.26f;
    tick->addAngle = 10;
    engine.RunFrames(60);
    EXPECT_NEAR(Turned(0, Z(tick)), 30, 1e-3) << "three whole periods in a second";
    EXPECT_NEAR(tick->timer, 1 - 3 * 0.26f, 1e-3);

    // Braking: 2, then 1.5, 1, 0.5, 0 degrees per step.
    auto* brake = Object()->AddComponent<RotationMovingScr>();
    brake->speed = 2;
    engine.RunFrames(1);
    const float before = Z(brake);
    brake->slowDisable(0.5f);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(brake->speed, 0);
    EXPECT_NEAR(Turned(before, Z(brake)), 1.5f + 1 + 0.5f, 1e-4);

    // A swing of two bounces at +-10 around the start, ending on the start angle.
    auto* swing = Object(20)->AddComponent<RotationMovingScr>();
    swing->speed = 0;
    engine.RunFrames(1);
    swing->stagger(3, 10, 2);
    std::vector<float> turns; // the angles where the sense changed or the swing ended
    float last = swing->speed;
    float lo = 0, hi = 0;
    for (int i = 0; i < 60 && swing->state == 1; ++i) {
        engine.RunFrames(1);
        const float a = Turned(20, Z(swing));
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        if (swing->speed != last) turns.push_back(a);
        last = swing->speed;
    }
    EXPECT_EQ(swing->state, 0);
    EXPECT_FLOAT_EQ(swing->speed, 0);
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_NEAR(turns[0], 10, 1e-4);
    EXPECT_NEAR(turns[1], -10, 1e-4);
    EXPECT_NEAR(turns[2], 0, 1e-4);
    EXPECT_NEAR(lo, -10, 1e-4);
    EXPECT_NEAR(hi, 10, 1e-4);
    // A restart goes back to the start angle and speed; the swing state stays as it is.
    swing->Refresh();
    EXPECT_NEAR(Turned(20, Z(swing)), 0, 1e-4);
}

TEST_F(RotatorTest, TheRotorsSettingChoosesItsSenseOnceWhateverCallsIt) {
    TempDataFolder data;
    qx::GameObject* rotor = engine.Instantiate("objects/rotor", qx::Vector3{});
    ASSERT_NE(rotor, nullptr);
    auto* roter = rotor->GetComponent<RoterScr>();
    auto* rms = rotor->GetComponent<RotationMovingScr>();
    ASSERT_NE(roter, nullptr);
    ASSERT_NE(rms, nullptr);
    EXPECT_EQ(roter->rms.get(), rms);
    EXPECT_TRUE(rotor->CompareTag("spec"));
    EXPECT_TRUE(WorldContact::IsRotor(rotor->GetComponent<qx::Collider2D>()));
    const float base = rms->startSpd;
    ASSERT_GT(base, 0);

    struct Row {
        const char* par;
        bool clockwise;
    };
    // A record configures it and then it starts: the sense is applied, not flipped twice.
    for (const Row& row : {Row{"1", true}, Row{"0", false}, Row{"1", true}}) {
        SCOPED_TRACE(row.par);
        roter->SetParameters({row.par}, 40);
        engine.RunFrames(1);
        EXPECT_EQ(roter->GetParameters(), std::vector<std::string>{row.par});
        EXPECT_EQ(WorldContact::RotorClockwise(rotor), row.clockwise);
        EXPECT_FLOAT_EQ(rms->speed, row.clockwise ? -base : base);
        EXPECT_FLOAT_EQ(rms->startSpd, rms->speed) << "a restart keeps the sense";
        const float before = rotor->transform()->eulerAngles().z;
        engine.RunFrames(1);
        const float d = Turned(before, rotor->transform()->eulerAngles().z);
        EXPECT_EQ(d < 0, row.clockwise) << "turns the way the hook swings";
    }
    // Placed in a scene without a record: clockwise by default.
    qx::GameObject* placed = engine.Instantiate("objects/rotor", qx::Vector3{5, 0, 0});
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(placed->GetComponent<RotationMovingScr>()->speed, -base);
}

TEST_F(RotatorTest, TheControllerForcesItsSpeedWhileOnAndStopsTheRotatorWhenOff) {
    auto* rotator = Object()->AddComponent<RotationMovingScr>();
    rotator->speed = 0;
    qx::GameObject* ctl = engine.CreateGameObject("controller");
    auto* arrow = ctl->AddComponent<qx::SpriteRenderer>();
    auto* c = ctl->AddComponent<RotationController>();
    c->direction = -3;
    c->arrowSprite = arrow;
    arrow->color = c->disColor;

    c->Activate(nullptr); // no rotator yet: ignored
    EXPECT_FALSE(c->active);
    c->rotObj = rotator;
    c->Activate(nullptr);
    EXPECT_TRUE(c->active);
    EXPECT_EQ(arrow->color, qx::Color::white());
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(rotator->speed, -3);
    rotator->speed = 8; // anyone else's speed lasts at most a step
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(rotator->speed, -3);
    c->Dectivate(nullptr);
    EXPECT_FALSE(c->active);
    EXPECT_FLOAT_EQ(rotator->speed, 0);
    EXPECT_EQ(arrow->color, c->disColor);
    const float still = rotator->transform()->eulerAngles().z;
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(rotator->transform()->eulerAngles().z, still);
}
