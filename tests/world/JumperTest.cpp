/*
 * Checks a launcher object through both ways of firing it: direct calls to Act with the hero's
 * collider, and engine steps in which something stands inside it. The fixture makes each launcher
 * from the prefab and can attach a countable sound. Tests that call Act spawn the hero 20 units
 * away, so contact adds no launches of its own. The rest checks the colour derived from the power,
 * the flash after a launch, and the power as a text parameter.
 */
#include <cmath>

#include "platform/Registry.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "world/AreaRig.h"
#include "world/JumperScr.h"
#include "world/SynchSRandBC.h"

QX_COMPONENT(RecordingBody) {}

namespace {
class JumperTest : public AreaRig {
protected:
    // The rotation is in degrees about z and turns the launch direction with it. The size reaches
    // the object only through SynchSRandBC, so an object without that component keeps its own
    // size.
    JumperScr* Jumper(float x, float y, float rotation = 0, float w = 1, float h = 1) {
        qx::GameObject* go = engine.Instantiate("objects/jumper", qx::Vector3{x, y, 0});
        EXPECT_NE(go, nullptr);
        go->transform()->SetLocalEulerAngles({0, 0, rotation});
        if (auto* sizer = go->GetComponent<SynchSRandBC>()) sizer->setSize(w, h, false);
        auto* j = go->GetComponent<JumperScr>();
        EXPECT_NE(j, nullptr);
        return j;
    }
    // A launch sound the test can count.
    qx::AudioSource* Sound(JumperScr* j) {
        auto* aus = j->gameObject()->AddComponent<qx::AudioSource>();
        // All 600 samples are zero, so the clip is silent; the tests read only how often it was
        // played.
        aus->clip = qx::AudioClip::Create("jump", std::vector<int16_t>(600), 1, 600);
        j->aus = aus;
        return aus;
    }
};
} // namespace

TEST_F(JumperTest, LaunchesTheHeroAlongItsOwnUpAndRefillsItsDashes) {
    Spawn(20, 0);
    struct Case {
        float rotation;
        qx::Vector2 launch;
    };
    // The expected launch is the up vector times the power of 10, turned by the rotation r: (-10
    // sin r, 10 cos r). For 30 degrees that is (-5, 8.66).
    const Case cases[] = {{0, {0, 10}}, {90, {-10, 0}}, {180, {0, -10}}, {270, {10, 0}}, {30, {-5, 8.660254f}}};
    for (const Case& c : cases) {
        JumperScr* j = Jumper(0, 0, c.rotation);
        hero->dashCount = 0;
        // A falling start shows that the vertical speed is replaced and not added to: at 90
        // degrees it must end at 0, not at -7.
        hero->body()->SetVelocity({3, -7});
        j->Act(HeroCollider(), true);
        EXPECT_NEAR(j->spd.x, c.launch.x, 1e-4) << c.rotation;
        EXPECT_NEAR(j->spd.y, c.launch.y, 1e-4) << c.rotation;
        EXPECT_NEAR(hero->body()->velocity().y, c.launch.y, 1e-4) << "vertical speed replaced: " << c.rotation;
        EXPECT_NEAR(hero->addingSpeed.x, c.launch.x, 1e-4) << "sideways push fades: " << c.rotation;
        EXPECT_FLOAT_EQ(hero->breakingSpeed, 0.2f);
        EXPECT_EQ(hero->dashCount, hero->MaxDash) << c.rotation;
        engine.Destroy(j->gameObject());
        Steps(1);
    }
}

TEST_F(JumperTest, AHeroInsideIsLaunchedAndSoundsEveryStepABodySoundsOnlyOnEntry) {
    // A weak jumper so that both stay inside while the steps are counted.
    JumperScr* forHero = Jumper(0, 0, 0, 2, 3);
    forHero->jumpPower = 0.3f;
    qx::AudioSource* heroSound = Sound(forHero);
    JumperScr* forBody = Jumper(6, 0, 0, 2, 3);
    forBody->jumpPower = 0.3f;
    qx::AudioSource* bodySound = Sound(forBody);
    Spawn(0, -0.5f);
    RecordingBody* body = Body(6, -0.5f);
    Steps(3);
    // The first three steps let both contacts begin. Counting from here makes the next ten steps
    // comparable one for one.
    const int heroPlays = heroSound->PlayCount();
    const size_t bodyLaunches = body->launches.size();
    ASSERT_GT(heroPlays, 0);
    ASSERT_GT(bodyLaunches, 0u);
    Steps(10);
    EXPECT_EQ(heroSound->PlayCount(), heroPlays + 10);
    EXPECT_EQ(body->launches.size(), bodyLaunches + 10);
    EXPECT_EQ(bodySound->PlayCount(), 1);
    EXPECT_NEAR(body->launches.back().y, 0.3f, 1e-6);
    EXPECT_GT(hero->body()->velocity().y, 0.f);
}

TEST_F(JumperTest, AStandingHeroIsThrownClearOfTheJumper) {
    Spawn(0, 0.2f, 1);
    JumperScr* j = Jumper(0, 0);
    j->jumpPower = 20;
    float top = hero->transform()->position().y;
    // Speed 20 against gravity 30 peaks after two thirds of a second, about 40 steps, so 60 steps
    // include the top. The maximum is kept because the hero is falling again by the end.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        top = std::max(top, hero->transform()->position().y);
    }
    // Launched at 20 against gravity 30: up by about 20² / 60.
    EXPECT_GT(top, 4.f);
}

TEST_F(JumperTest, ItsHueTellsItsPowerAndTheColourIsTakenAtCreation) {
    // The hue is 0.12 + (power - 5) / 45 * 0.88, with the power held between 5 and 50. For 27.5
    // that gives 0.12 + 0.5 * 0.88 = 0.56.
    const std::pair<float, float> hues[] = {{0, 0.12f}, {5, 0.12f}, {27.5f, 0.56f}, {50, 1}, {80, 1}};
    JumperScr* j = Jumper(0, 0);
    auto* sr = j->GetComponent<qx::SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    qx::Color atCreation = qx::Color::HSVToRGB(0.12f + 5.f / 45.f * 0.88f, 0.6f, 1);
    EXPECT_NEAR(sr->color.r, atCreation.r, 1e-4);
    EXPECT_NEAR(sr->color.g, atCreation.g, 1e-4);
    EXPECT_NEAR(sr->color.b, atCreation.b, 1e-4);
    for (auto [power, hue] : hues) {
        j->jumpPower = power;
        EXPECT_NEAR(j->PowerHue(), hue, 1e-5) << power;
        // An alpha other than 1 would reveal a repaint that overwrites the whole colour.
        sr->color.a = 0.5f;
        j->GenerateColor();
        const qx::Color want = qx::Color::HSVToRGB(hue, 0.6f, 1);
        EXPECT_NEAR(sr->color.r, want.r, 1e-4) << power;
        EXPECT_NEAR(sr->color.g, want.g, 1e-4) << power;
        EXPECT_NEAR(sr->color.b, want.b, 1e-4) << power;
        EXPECT_FLOAT_EQ(sr->color.a, 0.5f) << "alpha kept";
    }
}

TEST_F(JumperTest, ALaunchFlashesPaleOnceAndALaunchDuringTheFlashDoesNotRestartIt) {
    Spawn(20, 0);
    JumperScr* j = Jumper(0, 0);
    j->turnOnAnim = true;
    auto* sr = j->GetComponent<qx::SpriteRenderer>();
    const qx::Color start = sr->color;
    j->Act(HeroCollider(), false);
    EXPECT_TRUE(j->isAnim);
    Steps(8); // 1/8 s to pale
    const qx::Color pale = sr->color;
    // At saturation 0.6 and value 1 the smallest channel is 0.4, so it must rise above 0.6 here.
    // The largest channel equals the value and has to stay at 1.
    EXPECT_GT(std::min({pale.r, pale.g, pale.b}), std::min({start.r, start.g, start.b}) + 0.2f) << "paler";
    EXPECT_NEAR(std::max({pale.r, pale.g, pale.b}), 1, 1e-4) << "same value";
    j->Act(HeroCollider(), false);
    int frames = 8;
    // The limit of 120 frames ends the loop even if the flash never finishes.
    while (j->isAnim && frames < 120) {
        Steps(1);
        ++frames;
    }
    EXPECT_FALSE(j->isAnim);
    // About 1/8 s in, 0.1 s held, 1/8 s back: the second launch did not start it over.
    EXPECT_LE(frames, 27);
    EXPECT_GE(frames, 18);
    EXPECT_NEAR(sr->color.r, start.r, 1e-4);
    EXPECT_NEAR(sr->color.b, start.b, 1e-4);
}

TEST_F(JumperTest, ParametersCarryThePowerAsWritten) {
    JumperScr* j = Jumper(0, 0);
    j->SetParameters({"12.7"}, 11);
    EXPECT_FLOAT_EQ(j->jumpPower, 12.7f);
    EXPECT_EQ(j->GetParameters(), std::vector<std::string>{"12.7"});
    // The power was 12.7 just before, so the 0 shows that unreadable text overwrites the old
    // value.
    j->SetParameters({"fast"}, 11);
    EXPECT_FLOAT_EQ(j->jumpPower, 0) << "text that does not parse";
}
