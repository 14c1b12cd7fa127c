#pragma once
#include <memory>
#include <random>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace qx {

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

// Simple CPU particles, advanced once a frame by scaled time. Each particle lives startLifetime
// seconds, leaves the emitter's shape at startSpeed along the shape's outward direction, falls by
// gravityModifier times the world gravity and drifts by velocityOverLifetime.
class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor = Color::white();
        float gravityModifier = 0.f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool worldSpace = false;  // particles stay where they were born when the emitter moves
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        enum class Type { Circle, Box, Point };
        bool enabled = true;
        Type shapeType = Type::Circle;
        float radius = 1.f;
        Vector3 scale{1, 1, 1};
    };
    struct VelocityModule {
        bool enabled = false;
        Vector2 velocity;
    };
    struct ColorModule {  // start colour times a blend from one colour to another over a life
        bool enabled = false;
        Color from = Color::white(), to = Color::white();
    };
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 1;
        Color color;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityModule velocityOverLifetime;
    ColorModule colorOverLifetime;
    std::shared_ptr<Sprite> sprite;  // null: the content sprite "particle"
    uint32_t randomSeed = 0;         // 0: a seed from the game's random source

    static inline Vector2 gravity{0, -30.f};  // the world's, which physics also uses

    Kind kind() const override { return Kind::Particles; }

    void Play();
    void Stop(bool clear = false);
    void Pause() { paused = true; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    // Runs the system forward; the engine does this every frame with the frame's scaled time.
    void Simulate(float dt);

    bool isPlaying() const { return playing && !paused; }
    bool isEmitting() const { return playing && !stoppedEmitting; }
    bool isStopped() const { return !playing && particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }
    float time() const { return clock; }
    const std::vector<Particle>& Particles() const { return particles; }

    void Start() override;
    void Update() override;
    void AppendGeometry(const Affine2& worldToScreen, Mesh& mesh) const;

private:
    void Spawn();
    float Rand01();
    std::vector<Particle> particles;
    std::mt19937 rng;
    bool seeded = false;
    bool playing = false, paused = false, stoppedEmitting = false;
    float clock = 0, emitCarry = 0;
    size_t nextBurst = 0;
};

} // namespace qx
