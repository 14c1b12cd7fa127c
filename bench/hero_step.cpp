// A played level of 2,000 records stepped headless: the hero running and jumping over five floors of
// tiles, 50 path movers going back and forth with a crate riding each, and one more carrying the
// hero at the start. Each benchmark runs the same fixed number of steps from the level's start.
//
// What each side counts:
// - BM_GameFixedStep: the game layer's fixed step only, as each frame runs it: the FixedUpdate of
//   every component (hero, hook, movers, displacement reporters, riders, the level's other
//   components), the routines that wait for the step, the physics step and the contact callbacks.
//   The rest of the frame (input, Update, LateUpdate, delayed calls, the render model, destroys) runs
//   but is not counted. Its counter "physics_share" is the part of that time spent inside the physics
//   step and the contact dispatch of the same steps.
// - BM_PhysicsStepAlone: the physics of the same moving level with no game layer. A game run first
//   records, before each physics step, what the game layer handed the physics (the poses and
//   velocities of bodies it moved: movers, their riders, the hero); a second copy of the level then
//   replays those inputs with no component stepping, and only its physics steps and contact dispatch
//   are timed. Its counter "drift" is how far (world units, the largest over all bodies) the replay
//   ended from the game run, which shows the replay did the same work.
// - BM_PhysicsStepStill: the physics of the same level standing still (nothing moves, so bodies
//   fall asleep), for scale.
// The goal compares the first two per-step times: game ≤ 1.5 × physics alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMaps.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr int kRecords = 2000, kMovers = 50, kFloors = 5, kSteps = 1200;
using Clock = std::chrono::steady_clock;

std::string Num(float v) {
    return std::to_string(v);
}

std::string MakeLevel() {
    std::string text = "2;1;1;336699FF;15;;;;;1;0;\n";
    int id = 1;
    auto line = [&](const std::string& rest) { text += rest.substr(0, rest.find(';') + 1) + std::to_string(id++) + rest.substr(rest.find(';')) + "\n"; };
    // The hero starts above the first mover.
    line("2;" + Num(6) + ";" + Num(6) + ";1;1;;");
    const int tiles = kRecords - 1 - 2 * kMovers;
    const int perFloor = tiles / kFloors;
    for (int t = 0; t < tiles; ++t) {
        const int floor = std::min(t / perFloor, kFloors - 1);
        const float x = static_cast<float>(t - floor * perFloor);
        line("0;" + Num(x + 0.5f) + ";" + Num(-0.5f + 12.f * static_cast<float>(floor)) + ";1;1;;");
    }
    for (int m = 0; m < kMovers; ++m) {
        const int floor = m % kFloors;
        const float x = 6.f + 30.f * static_cast<float>(m / kFloors), y = 4.f + 12.f * static_cast<float>(floor);
        line("0;" + Num(x) + ";" + Num(y) + ";3;0.5;;M;2;3;" + Num(x) + ";" + Num(y) + ";" + Num(x + 6) + ";" +
             Num(y) + ";M;");
        line("5;" + Num(x) + ";" + Num(y + 0.8f) + ";1;1;;"); // a crate riding it
    }
    return text;
}

std::filesystem::path Folder() { return BenchMaps::RunFolder("qx-bench-hero-step"); }

struct Level {
    qx::Engine engine;
    Level() {
        qx::Log::SetQuiet(true);
        qx::Time::Reset();
        qx::Storage::OverrideDataFolder(Folder());
        qx::Storage::WriteFileAtomic(Folder() / "maps" / "bench.qxmap",
                                     std::string(qx::AsText(MapFormat::WriteMapFile(MakeLevel(), "0;0;5"))));
        SaveLoadMap::loadMap = "bench";
        engine.LoadSceneNow("LoadMap");
        engine.RunFrames(30);
    }
    ~Level() {
        PlayerGOscr::instance.reset();
        std::filesystem::remove_all(Folder());
    }
    // The hero runs to and fro and jumps now and then, as a player does.
    void Drive(int64_t step) {
        PlayerGOscr* p = PlayerGOscr::instance.get();
        HeroMoveScr* hero = p ? p->hms.get() : nullptr;
        if (!hero) return;
        if (step % 240 == 0) hero->SetSignal(1);
        if (step % 240 == 120) hero->SetSignal(0);
        if (step % 90 == 45) hero->SetSignal(2);
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Times the fixed step inside each frame without touching the engine: it begins when the frame's
// network delivery (the last thing before the steps) returns and ends when the step's contact
// dispatch (its last part) returns; the physics step and the dispatch are timed on their own too.
struct StepClock {
    Clock::time_point begun;
    Clock::duration step{}, physics{};
    qx::Engine::Hooks saved;
    qx::Engine& engine;
    explicit StepClock(qx::Engine& e) : saved(e.hooks), engine(e) {
        auto& h = e.hooks;
        h.network = [this] {
            if (saved.network) saved.network();
            begun = Clock::now();
        };
        h.physicsStep = [this](float dt) {
            const auto t0 = Clock::now();
            saved.physicsStep(dt);
            physics += Clock::now() - t0;
        };
        h.contacts = [this] {
            const auto t0 = Clock::now();
            saved.contacts();
            const auto t1 = Clock::now();
            physics += t1 - t0;
            step += t1 - begun;
        };
    }
    ~StepClock() { engine.hooks = saved; }
};

// What the game layer gave one body before a physics step.
struct BodyInput {
    size_t body;
    qx::Vector3 position;
    float angle;
    qx::Vector2 velocity;
    float spin;
};

// The level's bodies and what each looked like when the physics last let go of it: any difference
// at the next step is the game layer's doing.
struct Bodies {
    struct Seen {
        qx::Vector3 position;
        float angle;
        qx::Vector2 velocity;
        float spin;
    };
    std::vector<qx::Rigidbody2D*> list;
    std::vector<Seen> seen;
    explicit Bodies(qx::Engine& e) : list(e.FindObjectsOfType<qx::Rigidbody2D>()) {
        seen.resize(list.size());
        Snapshot();
    }
    static Seen Now(qx::Rigidbody2D* rb) {
        const qx::Transform* t = rb->transform();
        return {t->position(), t->eulerAngles().z, rb->velocity(), rb->angularVelocity()};
    }
    void Snapshot() {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->IsAlive()) seen[i] = Now(list[i]);
    }
    void Changes(std::vector<BodyInput>& out) const {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]->IsAlive()) continue;
            const Seen now = Now(list[i]);
            const Seen& was = seen[i];
            if (now.position.x != was.position.x || now.position.y != was.position.y || now.angle != was.angle ||
                now.velocity.x != was.velocity.x || now.velocity.y != was.velocity.y || now.spin != was.spin)
                out.push_back({i, now.position, now.angle, now.velocity, now.spin});
        }
    }
    float Farthest(const std::vector<qx::Vector3>& other) const {
        float far = 0;
        for (size_t i = 0; i < list.size() && i < other.size(); ++i)
            if (list[i]->IsAlive()) {
                const qx::Vector3 p = list[i]->transform()->position();
                far = std::max(far, std::hypot(p.x - other[i].x, p.y - other[i].y));
            }
        return far;
    }
    std::vector<qx::Vector3> Positions() const {
        std::vector<qx::Vector3> out;
        for (qx::Rigidbody2D* rb : list)
            out.push_back(rb->IsAlive() ? rb->transform()->position() : qx::Vector3{});
        return out;
    }
};

void BM_GameFixedStep(benchmark::State& state) {
    Level level;
    StepClock clock(level.engine);
    int64_t step = 0;
    Clock::duration total{}, physics{};
    for (auto _ : state) {
        level.Drive(step++);
        clock.step = clock.physics = {};
        level.engine.Step();
        state.SetIterationTime(Seconds(clock.step));
        total += clock.step;
        physics += clock.physics;
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(step), benchmark::Counter::kIsRate);
    state.counters["physics_share"] = step > 0 ? Seconds(physics) / Seconds(total) : 0;
    state.counters["objects"] = static_cast<double>(level.engine.ObjectCount());
    state.counters["bodies"] = qx::PhysicsWorld::Get().BodyCount();
}

void BM_PhysicsStepAlone(benchmark::State& state) {
    // The game run, recording what reaches the physics at each step.
    std::vector<std::vector<BodyInput>> inputs;
    std::vector<qx::Vector3> ended;
    {
        Level game;
        Bodies bodies(game.engine);
        qx::Engine::Hooks saved = game.engine.hooks;
        game.engine.hooks.physicsStep = [&](float dt) {
            bodies.Changes(inputs.emplace_back());
            saved.physicsStep(dt);
            bodies.Snapshot();
        };
        for (int64_t step = 0; step < state.max_iterations; ++step) {
            game.Drive(step);
            game.engine.Step();
        }
        game.engine.hooks = saved;
        ended = bodies.Positions();
    }
    Level level;
    Bodies bodies(level.engine);
    qx::PhysicsWorld& world = qx::PhysicsWorld::Get();
    size_t step = 0;
    for (auto _ : state) {
        if (step < inputs.size())
            for (const BodyInput& in : inputs[step]) {
                qx::Rigidbody2D* rb = bodies.list[in.body];
                if (!rb->IsAlive()) continue;
                qx::Transform* t = rb->transform();
                t->SetPosition(in.position);
                const qx::Vector3 e = t->eulerAngles();
                t->SetEulerAngles({e.x, e.y, in.angle});
                rb->SetVelocity(in.velocity);
                rb->SetAngularVelocity(in.spin);
            }
        const auto t0 = Clock::now();
        world.Step(qx::Time::fixedDeltaTime);
        world.DispatchContacts();
        state.SetIterationTime(Seconds(Clock::now() - t0));
        ++step;
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(step), benchmark::Counter::kIsRate);
    state.counters["bodies"] = world.BodyCount();
    state.counters["drift"] = bodies.Farthest(ended);
}

void BM_PhysicsStepStill(benchmark::State& state) {
    Level level;
    qx::PhysicsWorld& world = qx::PhysicsWorld::Get();
    int64_t step = 0;
    for (auto _ : state) {
        world.Step(qx::Time::fixedDeltaTime);
        world.DispatchContacts();
        ++step;
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(step), benchmark::Counter::kIsRate);
    state.counters["bodies"] = world.BodyCount();
}

BENCHMARK(BM_PhysicsStepStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAlone)->Iterations(kSteps)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFixedStep)->Iterations(kSteps)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
