/*
 * Checks the zones that change how things fall or drift: gravity areas, a gravity switch and wind
 * zones, all instantiated from object templates. The rig supplies the engine, the hero, a
 * recording body and the physics stepping; the tests set a zone's value, step, and read back
 * velocities, fall floors and particle settings. World gravity is static state that outlives a
 * test, so the fixture's destructor puts it back.
 */
#include <cmath>

#include "foundation/MyAnimationScr.h"
#include "foundation/MyConst.h"
#include "platform/physics/AreaEffector2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "world/AreaRig.h"
#include "world/ChangeGravity.h"
#include "world/GravityAreaScr.h"
#include "world/MyPartilesScr.h"
#include "world/SynchSRandBC.h"
#include "world/WindZone.h"

namespace {
class GravityAreaTest : public AreaRig {
protected:
    // Without this the switch test would hand its last gravity on to whichever test runs next.
    ~GravityAreaTest() override { qx::Physics2D::SetGravity({0, -30}); }
    // The size goes through SynchSRandBC rather than the transform's scale. The result is null if
    // the template has no GravityAreaScr.
    GravityAreaScr* Area(float x, float y, float w, float h) {
        qx::GameObject* go = engine.Instantiate("objects/gravity_area", qx::Vector3{x, y, 0});
        EXPECT_NE(go, nullptr);
        if (auto* sizer = go->GetComponent<SynchSRandBC>()) sizer->setSize(w, h, false);
        return go->GetComponent<GravityAreaScr>();
    }
};
} // namespace

TEST_F(GravityAreaTest, MapValuesAreTakenAsWrittenSceneValuesGetTheirHalf) {
    GravityAreaScr* a = Area(0, 0, 1, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->speed, -4.5f) << "the template's -5 placed by hand";
    a->SetParameters({"-5"}, 50);
    EXPECT_FLOAT_EQ(a->speed, -5);
    EXPECT_EQ(a->GetParameters(), std::vector<std::string>{"-5"});
    // The same number by two routes: setSpeed turns -5 into -4.5, while SetParameters keeps the
    // text's -5 unchanged, and GetParameters gives that text back.
    a->setSpeed(-5);
    EXPECT_FLOAT_EQ(a->speed, -4.5f);
}

TEST_F(GravityAreaTest, AFallingHeroSinksSlowlyInsideAndGetsItsMovementBackOnLeaving) {
    GravityAreaScr* a = Area(0, 0, 4, 4);
    a->SetParameters({"-3"}, 50);
    Spawn(0, 6, 1);
    bool wasInside = false;
    // Holds the lowest vertical velocity seen, which is the fastest fall, since falling is
    // negative.
    float slowest = 0;
    // Ends once the hero is well below the area; the step limit stops the test from hanging if the
    // hero gets stuck.
    for (int i = 0; i < 240 && hero->transform()->position().y > -6; ++i) {
        Steps(1);
        const float y = hero->transform()->position().y;
        // The area reaches from -2 to 2. Looking only within 1.5 of its middle leaves out the
        // steps around entering and leaving, when the floor may not be set.
        if (std::fabs(y) < 1.5f) {
            wasInside = true;
            hero->speed = 1; // something else changes the hero meanwhile
            EXPECT_FLOAT_EQ(hero->minYspeed, -3);
            slowest = std::min(slowest, hero->body()->velocity().y);
        }
    }
    ASSERT_TRUE(wasInside);
    // The floor holds for what the step leaves, its own gravity included.
    EXPECT_GE(slowest, -3.0001f) << "never faster than the floor inside";
    EXPECT_LT(slowest, -2.99f) << "fell at the floor";
    EXPECT_LT(hero->transform()->position().y, -2.5f) << "got through";
    EXPECT_FLOAT_EQ(hero->minYspeed, MyConst::MIN_Y_SPEED);
    // The loop last left speed at 1, so this passes only if leaving the area writes the run speed
    // again.
    EXPECT_FLOAT_EQ(hero->speed, MyConst::RUN_SPEED) << "run speed restored on leaving";
    EXPECT_LT(hero->body()->velocity().y, -3.5f) << "falls fast again";
}

TEST_F(GravityAreaTest, ALiftingAreaCarriesTheHeroUp) {
    GravityAreaScr* a = Area(0, 0, 4, 4);
    a->SetParameters({"4"}, 50);
    Spawn(0, 0, 1);
    Steps(20);
    EXPECT_GE(hero->body()->velocity().y, 3.5f - 1e-4);
    EXPECT_GT(hero->transform()->position().y, 0.5f);
}

TEST_F(GravityAreaTest, ABodyGetsTheFloorInsideAndTheStandardFloorOnLeaving) {
    GravityAreaScr* a = Area(0, 0, 2, 2);
    a->SetParameters({"-2"}, 50);
    RecordingBody* b = Body(0, 3);
    // A floor of its own, given beforehand: on leaving, the body is expected to get the constant
    // and not this earlier value back.
    b->minY = -7;
    b->GetComponent<qx::Rigidbody2D>()->SetVelocity({0, -6});
    bool sawFloor = false;
    for (int i = 0; i < 90; ++i) {
        Steps(1);
        // Latched, because by the end of the loop the body has left and its floor has changed
        // again.
        sawFloor = sawFloor || b->minY == -2;
    }
    EXPECT_TRUE(sawFloor);
    EXPECT_FLOAT_EQ(b->minY, MyConst::MIN_Y_SPEED);
}

TEST_F(GravityAreaTest, SpecksFollowTheAreasValueAndSize) {
    struct Case {
        const char* value;
        float w, h;
        float gravityModifier;
        float rate;
        qx::Vector3 shape;
    };
    // The template's specks sink (+0.25); a neutral area leaves whatever they have.
    const Case cases[] = {{"0.5", 1, 1, 0.7f, 0.5f, {0, 0, 0}},
                          {"3", 5, 3, -0.25f, 4, {4, 2, 0}},
                          {"-5", 5, 3, 0.25f, 4, {4, 2, 0}}};
    for (const Case& c : cases) {
        GravityAreaScr* a = Area(0, 0, 1, 1);
        Steps(1);
        auto* specks = a->GetComponent<MyPartilesScr>();
        ASSERT_NE(specks, nullptr);
        ASSERT_NE(specks->ps.get(), nullptr) << "the first child's particles";
        // A value that neither the template nor a lifting or sinking area gives, so the neutral
        // case can show that it was left untouched.
        specks->ps->main.gravityModifier = 0.7f;
        a->SetParameters({c.value}, 50);
        a->GetComponent<SynchSRandBC>()->setSize(c.w, c.h, false);
        EXPECT_FLOAT_EQ(specks->ps->main.gravityModifier, c.gravityModifier) << c.value;
        EXPECT_FLOAT_EQ(specks->ps->emission.rateOverTime, c.rate) << c.value;
        EXPECT_EQ(specks->ps->shape.scale, c.shape) << c.value;
        ASSERT_NE(specks->mask.get(), nullptr);
        // The mask is 0.2 smaller than the area on each axis: 5 by 3 gives 4.8 by 2.8.
        EXPECT_EQ(specks->mask->localScale(), (qx::Vector3{c.w - 0.2f, c.h - 0.2f, 1})) << c.value;
        // Destroy takes effect during the step that follows, so the next case does not start on
        // top of this area.
        engine.Destroy(a->gameObject());
        Steps(1);
    }
}

TEST_F(GravityAreaTest, AGravitySwitchRestoresItsOwnGravityNotThePreviousOne) {
    qx::GameObject* go = engine.Instantiate("objects/gravity_switch", qx::Vector3{0, 0, 0});
    auto* sw = go->GetComponent<ChangeGravity>();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(qx::Physics2D::gravity(), sw->newGravity);
    sw->SetEnabled(false);
    // Gravity changed while the switch is off. Switching off later gives -30, the switch's own
    // original, and not this -12.
    qx::Physics2D::SetGravity({0, -12});
    sw->newGravity = {0, -5};
    sw->SetEnabled(true);
    EXPECT_EQ(qx::Physics2D::gravity(), (qx::Vector2{0, -5}));
    sw->SetEnabled(false);
    EXPECT_EQ(qx::Physics2D::gravity(), (qx::Vector2{0, -30}));
    sw->originalGravity = {0, -25};
    sw->SetEnabled(true);
    // Destroyed while still enabled: this path has to restore the original gravity just as
    // disabling does.
    engine.DestroyImmediate(go);
    EXPECT_EQ(qx::Physics2D::gravity(), (qx::Vector2{0, -25}));
}

TEST_F(GravityAreaTest, AWindZoneDerivesItsForceAndStreakSpeedFromItsPower) {
    qx::GameObject* go = engine.Instantiate("objects/wind_zone", qx::Vector3{0, 0, 0});
    auto* wind = go->GetComponent<WindZone>();
    ASSERT_NE(wind, nullptr);
    struct Case {
        float rotation, power, force;
        int rate;
    };
    // Upright zones, at 90, 270 or -90 degrees, get a quarter of the power: 250 / 4 = 62.5. Other
    // angles, 45 included, get all of it. The rate depends on power alone, here 90, 128 or 256.
    const Case cases[] = {{0, 250, 250, 128},   {90, 250, 62.5f, 128}, {270, 100, 25, 90},
                          {180, 100, 100, 90}, {45, 600, 600, 256},   {-90, 40, 10, 90}};
    for (const Case& c : cases) {
        go->transform()->SetLocalEulerAngles({0, 0, c.rotation});
        wind->power = c.power;
        // The rotation and power are written directly, so the derived values are brought up to
        // date by this call.
        wind->OnValidate();
        EXPECT_FLOAT_EQ(go->GetComponent<qx::AreaEffector2D>()->forceMagnitude, c.force) << c.rotation;
        EXPECT_EQ(wind->AnimationRate(), c.rate) << c.power;
        EXPECT_FLOAT_EQ(go->GetComponent<MyAnimationScr>()->speed, 1.f / static_cast<float>(c.rate));
    }
}

TEST_F(GravityAreaTest, AWindZonePushesABodyInsideAlongItsForce) {
    qx::GameObject* go = engine.Instantiate("objects/wind_zone", qx::Vector3{0, 0, 0});
    // Enlarged so that the body at the centre stays inside while it is being pushed.
    go->transform()->SetLocalScale({4, 4, 1});
    auto* wind = go->GetComponent<WindZone>();
    wind->power = 20;
    wind->OnValidate();
    RecordingBody* b = Body(0, 0);
    auto* rb = b->GetComponent<qx::Rigidbody2D>();
    Steps(20);
    EXPECT_GT(rb->velocity().x, 0.5f);
    // Unturned, the zone pushes along x only; the check also relies on the rig's body not falling
    // by itself.
    EXPECT_NEAR(rb->velocity().y, 0, 1e-3);
}
