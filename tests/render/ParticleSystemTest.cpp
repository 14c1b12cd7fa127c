/*
 * Steps particle systems by hand with Simulate and compares counts, positions and state with
 * values worked out beforehand. Make returns a system with automatic play switched off, so a test
 * sets its modules first and then calls Play. One part instead lets the engine's own frames
 * advance a system that started by itself.
 */
#include "RenderFixture.h"

#include "platform/render/ParticleSystem.h"

using namespace qx;

class ParticleTest : public RenderTest {
protected:
    ParticleSystem* Make() {
        auto* ps = engine.CreateGameObject("ps")->AddComponent<ParticleSystem>();
        // A fixed seed keeps the random choices the same from run to run.
        ps->randomSeed = 7;
        ps->main.playOnAwake = false;
        return ps;
    }
};

TEST_F(ParticleTest, EmissionCountsFollowRateBurstsLifetimeAndCap) {
    struct Case {
        float rate, lifetime, duration;
        bool loop;
        int maxParticles;
        std::vector<ParticleBurst> bursts;
        int frames;
        int expected;
    };
    // The burst on a one-second loop runs for 150 frames, or 2.5 s, and so fires at 0, 1 and 2 s:
    // 3 * 4 = 12. With a lifetime of 0.5 s, a rate of 10 settles at 10 * 0.5 = 5.
    const Case cases[] = {
        {10, 5, 5, true, 1000, {}, 60, 10},        // one second at 10 a second
        {10, 5, 5, true, 1000, {}, 30, 5},
        {10, 0.5f, 5, true, 1000, {}, 60, 5},      // older ones have died
        {100, 5, 5, true, 20, {}, 60, 20},         // capped
        {0, 5, 5, true, 1000, {{0.f, 7}, {0.5f, 3}}, 60, 10},
        {0, 5, 1, true, 1000, {{0.f, 4}}, 150, 12},  // a burst each time the loop comes round
        {10, 5, 0.5f, false, 1000, {}, 60, 5},     // emission ends with the duration
    };
    for (auto& c : cases) {
        auto* ps = Make();
        ps->emission.rateOverTime = c.rate;
        ps->emission.bursts = c.bursts;
        ps->main.startLifetime = c.lifetime;
        ps->main.duration = c.duration;
        ps->main.loop = c.loop;
        ps->main.maxParticles = c.maxParticles;
        ps->Play();
        for (int i = 0; i < c.frames; ++i) ps->Simulate(1.f / 60.f);
        EXPECT_EQ(ps->particleCount(), c.expected) << "rate " << c.rate << " frames " << c.frames;
        engine.DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleTest, StopEndsEmissionAndTheSystemWhenTheLastParticleDies) {
    auto* ps = Make();
    ps->main.startLifetime = 0.5f;
    ps->Play();
    for (int i = 0; i < 30; ++i) ps->Simulate(1.f / 60.f);
    ASSERT_GT(ps->particleCount(), 0);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    int before = ps->particleCount();
    ps->Simulate(0.1f);
    EXPECT_LE(ps->particleCount(), before);
    // The 0.1 s before and this 0.5 s exceed the lifetime of 0.5 s, so even a particle born just
    // before Stop is dead.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    // Played from content at start, advanced by the engine's frames.
    auto* auto_ = engine.CreateGameObject("auto")->AddComponent<ParticleSystem>();
    auto_->emission.rateOverTime = 30;
    engine.RunFrames(60);
    EXPECT_TRUE(auto_->isPlaying());
    EXPECT_NEAR(auto_->particleCount(), 30, 1);
}

TEST_F(ParticleTest, ParticlesMoveBySpeedGravityAndDrift) {
    auto* ps = Make();
    ps->emission.rateOverTime = 0;
    ps->shape.shapeType = ParticleSystem::ShapeModule::Type::Box;
    // A box of no size starts the particle at the origin, so its final position is the distance
    // moved.
    ps->shape.scale = {0, 0, 0};
    ps->main.startSpeed = 2;
    ps->main.gravityModifier = 0.1f;  // -3 per second squared
    ps->velocityOverLifetime.enabled = true;
    ps->velocityOverLifetime.velocity = {1, 0};
    ps->main.startColor = {1, 0, 0, 1};
    ps->Play();
    ps->Emit(1);
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->Particles()[0];
    // Ten steps of 0.1 s at a drift of 1 a second. In y the sum below comes to 2 - 1.65 = 0.35.
    EXPECT_NEAR(p.position.x, 1.f, 1e-4);
    // Semi-implicit steps of 0.1 s: 2 t - 3 * 0.1^2 * (1 + 2 + ... + 10).
    EXPECT_NEAR(p.position.y, 2.f - 3.f * 0.01f * 55.f, 1e-4);
    EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
}
