// A level-like world stepped headless through our physics layer and through bare Box2D built the way
// our layer builds it: 2,000 static tiles on five floors, 60 dynamic bodies running to and fro, 20
// kinematic movers and 40 trigger zones the runners cross. Then the same with ever more static tiles.
// The bare twin is fair: its still tiles and zones share one static body per region of 32 units, as
// ours do, with the same shapes, friction, solver settings, and a contact filter and listener that do
// what a game's must (layers checked, touching pairs kept, zone entries counted).
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <unordered_map>
#include <unordered_set>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr int kFloors = 5, kTilesPerFloor = 400, kRunnersPerFloor = 12, kMoversPerFloor = 4,
              kZonesPerFloor = 8;
constexpr float kFloorGap = 6.f, kRunSpeed = 3.f, kMoverSpeed = 2.f;
constexpr int kTurnEvery = 180;

float FloorY(int f) {
    return static_cast<float>(f) * kFloorGap;
}
float RunnerX(int i) {
    return 15.f + 30.f * static_cast<float>(i);
}
float MoverX(int i) {
    return 40.f + 90.f * static_cast<float>(i);
}
float ZoneX(int i) {
    return RunnerX(i) + 4.f;
}
// Runners and movers turn round together every few seconds, so the world stays where it is.
float Direction(int64_t step) {
    return (step / kTurnEvery) % 2 == 0 ? 1.f : -1.f;
}

class Runner : public qx::Component {
public:
    qx::Rigidbody2D* rb = nullptr;
    void FixedUpdate() override {
        rb->SetVelocity({kRunSpeed * Direction(qx::Time::fixedStepCount), rb->velocity().y});
    }
};

class Mover : public qx::Component {
public:
    qx::Rigidbody2D* rb = nullptr;
    void FixedUpdate() override { rb->SetVelocity({kMoverSpeed * Direction(qx::Time::fixedStepCount), 0}); }
};

// A zone that counts who comes in, so contact callbacks do some work.
class Zone : public qx::Component {
public:
    int entered = 0;
    void OnTriggerEnter2D(qx::Collider2D*) override { ++entered; }
};

struct OurLevel {
    qx::Engine engine;
    OurLevel() {
        using namespace qx;
        for (int f = 0; f < kFloors; ++f) {
            float y = FloorY(f);
            for (int t = 0; t < kTilesPerFloor; ++t) {
                GameObject* tile = engine.CreateGameObject("tile");
                tile->transform()->SetPosition({static_cast<float>(t) + 0.5f, y - 0.5f});
                tile->AddComponent<BoxCollider2D>();
            }
            for (int i = 0; i < kRunnersPerFloor; ++i) {
                GameObject* go = engine.CreateGameObject("runner");
                go->transform()->SetPosition({RunnerX(i), y + 0.42f});
                go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
                auto* rb = go->AddComponent<Rigidbody2D>();
                rb->SetFreezeRotation(true);
                go->AddComponent<Runner>()->rb = rb;
            }
            for (int i = 0; i < kMoversPerFloor; ++i) {
                GameObject* go = engine.CreateGameObject("mover");
                go->transform()->SetPosition({MoverX(i), y + 3.f});
                go->AddComponent<BoxCollider2D>()->SetSize({3, 0.5f});
                auto* rb = go->AddComponent<Rigidbody2D>();
                rb->SetBodyType(RigidbodyType2D::Kinematic);
                go->AddComponent<Mover>()->rb = rb;
            }
            for (int i = 0; i < kZonesPerFloor; ++i) {
                GameObject* go = engine.CreateGameObject("zone");
                go->transform()->SetPosition({ZoneX(i), y + 1.f});
                auto* box = go->AddComponent<BoxCollider2D>();
                box->SetSize({2, 2});
                box->SetIsTrigger(true);
                go->AddComponent<Zone>();
            }
        }
        engine.RunFrames(30);
    }
};

// What a bare game's filter and listener do at the least: pairs of layers checked against a matrix,
// touching pairs kept for their stay and exit calls, entries into zones counted.
struct BareContacts final : b2ContactFilter, b2ContactListener {
    std::array<uint32_t, 16> matrix{};
    std::unordered_set<b2Contact*> touching;
    int zoneEntries = 0;
    BareContacts() { matrix.fill(0xFFFFu); }
    static int Layer(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer & 15u); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return (matrix[static_cast<size_t>(Layer(a))] & (1u << Layer(b))) != 0;
    }
    void BeginContact(b2Contact* c) override {
        touching.insert(c);
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++zoneEntries;
    }
    void EndContact(b2Contact* c) override { touching.erase(c); }
};

struct BareLevel {
    b2World world{b2Vec2(0, -30)};
    BareContacts contacts;
    std::unordered_map<uint64_t, b2Body*> regions;
    std::vector<b2Body*> runners, movers;
    int64_t step = 30;
    BareLevel(const BareLevel&) = delete;
    BareLevel& operator=(const BareLevel&) = delete;
    // The growth level's tiles and runners (below, with its layout).
    explicit BareLevel(int tiles);
    BareLevel() {
        Listen();
        for (int f = 0; f < kFloors; ++f) {
            float y = FloorY(f);
            for (int t = 0; t < kTilesPerFloor; ++t)
                StillBox(static_cast<float>(t) + 0.5f, y - 0.5f, 0.5f, 0.5f, false);
            for (int i = 0; i < kRunnersPerFloor; ++i)
                Runner(RunnerX(i), y + 0.42f);
            for (int i = 0; i < kMoversPerFloor; ++i) {
                b2BodyDef def;
                def.type = b2_kinematicBody;
                def.position.Set(MoverX(i), y + 3.f);
                b2PolygonShape s;
                s.SetAsBox(1.5f, 0.25f);
                b2FixtureDef fd;
                fd.shape = &s;
                fd.friction = 0.4f;
                b2Body* b = world.CreateBody(&def);
                b->CreateFixture(&fd);
                movers.push_back(b);
            }
            for (int i = 0; i < kZonesPerFloor; ++i)
                StillBox(ZoneX(i), y + 1.f, 1, 1, true);
        }
        for (int i = 0; i < 30; ++i)
            Step();
    }
    void Listen() {
        world.SetContactFilter(&contacts);
        world.SetContactListener(&contacts);
    }
    // A still box on the static body of its region of 32 units, as our layer groups them.
    void StillBox(float x, float y, float hx, float hy, bool sensor) {
        constexpr float kRegion = 32.f;
        const auto cx = static_cast<int64_t>(std::floor(x / kRegion)), cy = static_cast<int64_t>(std::floor(y / kRegion));
        b2Body*& body = regions[static_cast<uint64_t>(cx + 4096) << 24 | static_cast<uint64_t>(cy + 4096) << 4];
        if (!body) {
            b2BodyDef def;
            def.position.Set((static_cast<float>(cx) + 0.5f) * kRegion, (static_cast<float>(cy) + 0.5f) * kRegion);
            body = world.CreateBody(&def);
        }
        b2PolygonShape s;
        s.SetAsBox(hx, hy, body->GetLocalPoint(b2Vec2(x, y)), 0);
        b2FixtureDef fd;
        fd.shape = &s;
        fd.friction = 0.4f;
        fd.isSensor = sensor;
        body->CreateFixture(&fd);
    }
    void Runner(float x, float y) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(x, y);
        b2PolygonShape s;
        s.SetAsBox(0.4f, 0.4f);
        b2FixtureDef fd;
        fd.shape = &s;
        fd.density = 1.f;
        fd.friction = 0.4f;
        b2Body* b = world.CreateBody(&def);
        b->CreateFixture(&fd);
        runners.push_back(b);
    }
    void Step() {
        ++step;
        float d = Direction(step);
        for (b2Body* b : runners)
            b->SetLinearVelocity(b2Vec2(kRunSpeed * d, b->GetLinearVelocity().y));
        for (b2Body* b : movers)
            b->SetLinearVelocity(b2Vec2(kMoverSpeed * d, 0));
        world.Step(qx::Time::fixedDeltaTime, qx::PhysicsWorld::kVelocityIterations,
                   qx::PhysicsWorld::kPositionIterations);
    }
};

void BM_PhysicsLayerStep(benchmark::State& state) {
    OurLevel level;
    for (auto _ : state)
        level.engine.Step();
    state.SetItemsProcessed(state.iterations());
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PhysicsLayerStep)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
    BareLevel level;
    for (auto _ : state)
        level.Step();
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

// This thread's processor time: a busy machine does not count against either side.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Both worlds stepped in turn, so the ratio comes from one stretch of the same run. Returns ours' time
// over bare Box2D's.
template <class Ours, class Bare>
double StepInTurn(benchmark::State& state, Ours& ours, Bare& bare, int batch) {
    double oursSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        double t0 = CpuSeconds();
        for (int i = 0; i < batch; ++i)
            ours.engine.Step();
        double t1 = CpuSeconds();
        for (int i = 0; i < batch; ++i)
            bare.Step();
        double t2 = CpuSeconds();
        oursSeconds += t1 - t0;
        bareSeconds += t2 - t1;
    }
    double steps = static_cast<double>(state.iterations()) * batch;
    state.counters["ours_steps_per_s"] = steps / oursSeconds;
    state.counters["bare_steps_per_s"] = steps / bareSeconds;
    return oursSeconds / bareSeconds;
}

void BM_LayerOverBare(benchmark::State& state) {
    OurLevel ours;
    BareLevel bare;
    state.counters["ratio"] = StepInTurn(state, ours, bare, 60);
}
BENCHMARK(BM_LayerOverBare)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- growth with the level's size

// Static tiles on floors of 500, with 60 runners spread over the floors; ours against its bare twin,
// stepped in turn in one benchmark so the ratio comes from the same stretch.
constexpr int kGrowthFloorTiles = 500, kGrowthRunners = 60;

struct GrowthLevel {
    int floors;
    explicit GrowthLevel(int tiles) : floors(std::max(1, tiles / kGrowthFloorTiles)) {}
    float TileX(int t) const { return static_cast<float>(t % kGrowthFloorTiles) + 0.5f; }
    float TileY(int t) const { return FloorY(t / kGrowthFloorTiles) - 0.5f; }
    float RunnerXAt(int i) const { return 10.f + static_cast<float>((i / floors) * 40 % 480); }
    float RunnerYAt(int i) const { return FloorY(i % floors) + 0.42f; }
};

struct OurGrowth {
    qx::Engine engine;
    explicit OurGrowth(int tiles) {
        using namespace qx;
        GrowthLevel g(tiles);
        for (int t = 0; t < tiles; ++t) {
            GameObject* tile = engine.CreateGameObject("tile");
            tile->transform()->SetPosition({g.TileX(t), g.TileY(t)});
            tile->AddComponent<BoxCollider2D>();
        }
        for (int i = 0; i < kGrowthRunners; ++i) {
            GameObject* go = engine.CreateGameObject("runner");
            go->transform()->SetPosition({g.RunnerXAt(i), g.RunnerYAt(i)});
            go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetFreezeRotation(true);
            go->AddComponent<Runner>()->rb = rb;
        }
        engine.RunFrames(30);
    }
};

BareLevel::BareLevel(int tiles) {
    Listen();
    GrowthLevel g(tiles);
    for (int t = 0; t < tiles; ++t)
        StillBox(g.TileX(t), g.TileY(t), 0.5f, 0.5f, false);
    for (int i = 0; i < kGrowthRunners; ++i)
        Runner(g.RunnerXAt(i), g.RunnerYAt(i));
    for (int i = 0; i < 30; ++i)
        Step();
}

void BM_StaticTileGrowth(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    OurGrowth ours(tiles);
    BareLevel bare(tiles);
    state.counters["ratio"] = StepInTurn(state, ours, bare, 30);
}
BENCHMARK(BM_StaticTileGrowth)->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
