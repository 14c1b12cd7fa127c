/*
 * Simulates particles and draws them as sprite quads. While the system is playing, Update ages,
 * moves and removes the living ones, then emits new ones by rate and by timed bursts, and
 * AppendGeometry turns what is there into quads. Stopping ends emission first; playing turns false
 * once no particle is left, and Play then starts the timeline again.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/FieldCodecs.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/Sprites.h"

namespace qx {

QX_COMPONENT(ParticleSystem) {
    r.base<Renderer>()
        .field("main", &ParticleSystem::main)
        .field("emission", &ParticleSystem::emission)
        .field("shape", &ParticleSystem::shape)
        .field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("sprite", &ParticleSystem::sprite)
        .field("randomSeed", &ParticleSystem::randomSeed)
        .method("Play", &ParticleSystem::Play)
        .method("Emit", &ParticleSystem::Emit);
}

inline constexpr std::pair<ParticleSystem::ShapeModule::Type, const char*> kShapeTypeNames[] = {{ParticleSystem::ShapeModule::Type::Circle, "circle"}, {ParticleSystem::ShapeModule::Type::Box, "box"}, {ParticleSystem::ShapeModule::Type::Point, "point"}};
inline void to_json(nlohmann::json& j, ParticleSystem::ShapeModule::Type e) { EnumToJson(j, e, kShapeTypeNames); }
inline void from_json(const nlohmann::json& j, ParticleSystem::ShapeModule::Type& e) { EnumFromJson(j, e, kShapeTypeNames); }
// Keys missing from the JSON keep the values of a default-built struct, so content need only give
// what differs.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParticleBurst, time, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParticleSystem::MainModule, duration, loop, startLifetime, startSpeed,
                                                startSize, startColor, gravityModifier, maxParticles, playOnAwake,
                                                worldSpace)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParticleSystem::EmissionModule, enabled, rateOverTime, bursts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParticleSystem::ShapeModule, enabled, shapeType, radius, scale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParticleSystem::VelocityModule, enabled, velocity)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParticleSystem::ColorModule, enabled, from, to)

void ParticleSystem::Start() {
    if (main.playOnAwake && !playing) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

// On a system that is merely paused this resumes and keeps the clock; after a Stop or a finished
// run the timeline starts over. Particles still alive are kept either way.
void ParticleSystem::Play() {
    if (!playing || stoppedEmitting) {
        clock = 0;
        emitCarry = 0;
        nextBurst = 0;
    }
    playing = true;
    paused = false;
    stoppedEmitting = false;
}

void ParticleSystem::Stop(bool clear) {
    stoppedEmitting = true;
    if (clear) particles.clear();
    if (particles.empty()) playing = false;
}

// The generator is seeded at the first draw, so a nonzero randomSeed gives a repeatable sequence
// and must be set before then; 0 picks a seed at random.
float ParticleSystem::Rand01() {
    if (!seeded) {
        rng.seed(randomSeed ? randomSeed : static_cast<uint32_t>(Random::Range(1, 1 << 30)));
        seeded = true;
    }
    return std::uniform_real_distribution<float>(0.f, 1.f)(rng);
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles.size()) >= main.maxParticles) return;
    Particle p;
    Vector2 offset, dir{0, 1};
    if (shape.enabled) {
        // Box does not use the angle, but the draw still advances the generator, so moving it
        // would change what a fixed seed produces.
        float a = Rand01() * 2.f * Mathf::PI;
        switch (shape.shapeType) {
        case ShapeModule::Type::Circle: {
            // The square root spreads births evenly over the area: a draw of 0.25 gives half the
            // radius, and the inner half holds a quarter of the disc.
            float r = shape.radius * std::sqrt(Rand01());
            dir = {std::cos(a), std::sin(a)};
            offset = {dir.x * r * shape.scale.x, dir.y * r * shape.scale.y};
            break;
        }
        case ShapeModule::Type::Box:
            offset = {(Rand01() - 0.5f) * shape.scale.x, (Rand01() - 0.5f) * shape.scale.y};
            dir = {0, 1};
            break;
        case ShapeModule::Type::Point:
            dir = {std::cos(a), std::sin(a)};
            break;
        }
    }
    p.position = offset;
    p.velocity = dir * main.startSpeed;
    if (main.worldSpace) {
        p.position = transform()->TransformPoint(offset);
        // Normalizing after the transform keeps the object's scale from changing the start speed.
        p.velocity = transform()->TransformVector(dir).normalized() * main.startSpeed;
    }
    // The floor keeps age / lifetime in AppendGeometry from dividing by zero.
    p.lifetime = std::max(main.startLifetime, 1e-3f);
    p.size = main.startSize;
    p.color = main.startColor;
    particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (!playing || paused || dt <= 0) return;
    // Age and move what is there first, so a particle born this frame starts at its birth place.
    Vector2 g = gravity * main.gravityModifier;
    Vector2 drift = velocityOverLifetime.enabled ? velocityOverLifetime.velocity : Vector2{};
    for (auto& p : particles) {
        p.age += dt;
        p.velocity += g * dt;
        // drift is added to the move and not to the velocity, so it doesn't build up over time as
        // gravity does.
        p.position += (p.velocity + drift) * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!stoppedEmitting) {
        clock += dt;
        if (emission.enabled) {
            // The fraction is carried over: at a rate of 10 and steps of 0.016 s each step adds
            // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
            emitCarry += emission.rateOverTime * dt;
            // A hair of slack so rate times elapsed time that should be whole is not lost to rounding.
            int n = static_cast<int>(std::floor(emitCarry + 1e-4f));
            emitCarry -= static_cast<float>(n);
            Emit(n);
            // Bursts are taken in list order, so their times must ascend; an entry with an earlier
            // time would wait behind a later one.
            while (nextBurst < emission.bursts.size() && emission.bursts[nextBurst].time <= clock) {
                Emit(emission.bursts[nextBurst].count);
                ++nextBurst;
            }
        }
        if (clock >= main.duration) {
            if (main.loop) {
                // Keeping the overshoot holds the loop's rhythm: duration 5 and clock 5.02 go on
                // from 0.02. The floor guards fmod against a zero duration.
                clock = std::fmod(clock, std::max(main.duration, 1e-3f));
                nextBurst = 0;
            } else {
                stoppedEmitting = true;
            }
        }
    }
    if (stoppedEmitting && particles.empty()) playing = false;
}

void ParticleSystem::AppendGeometry(const Affine2& worldToScreen, Mesh& mesh) const {
    std::shared_ptr<Sprite> s = sprite ? sprite : Sprites::Get("particle");
    if (!s) return;
    // World-space particles already hold world positions, so the object's transform must not be
    // applied a second time.
    Affine2 m = main.worldSpace ? worldToScreen : worldToScreen * transform()->World();
    Rect b = s->bounds();
    Vector2 uv[4] = {s->UV(0, 0), s->UV(1, 0), s->UV(1, 1), s->UV(0, 1)};
    Color mt = MaterialTint();
    for (auto& p : particles) {
        float t = p.age / p.lifetime;
        Color c = p.color;
        if (colorOverLifetime.enabled) {
            Color k = Color::Lerp(colorOverLifetime.from, colorOverLifetime.to, t);
            c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
        }
        c = {c.r * mt.r, c.g * mt.g, c.b * mt.b, c.a * mt.a};
        // Scales the sprite so its width equals the particle's size and its height keeps
        // proportion: width 0.5 and size 1 give k = 2.
        float k = p.size / std::max(b.width, 1e-4f);
        Vector2 q[4] = {p.position + Vector2{b.x, b.y} * k, p.position + Vector2{b.x + b.width, b.y} * k,
                        p.position + Vector2{b.x + b.width, b.y + b.height} * k,
                        p.position + Vector2{b.x, b.y + b.height} * k};
        mesh.AddQuad(m, q, uv, Color32::From(c));
    }
}

} // namespace qx

QX_FIELD_TYPE(qx::ParticleSystem::MainModule);
QX_FIELD_TYPE(qx::ParticleSystem::EmissionModule);
QX_FIELD_TYPE(qx::ParticleSystem::ShapeModule);
QX_FIELD_TYPE(qx::ParticleSystem::VelocityModule);
QX_FIELD_TYPE(qx::ParticleSystem::ColorModule);
