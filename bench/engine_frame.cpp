// Frame overhead of the object model: N objects with one updating component each, no physics, against
// a bare loop over N objects of their own allocation calling the same two virtual methods, stepped in
// turn in one run. The bare loop lives in a file of its own, as the engine's does: in this file the
// compiler saw the one kind it called and inlined the calls away, leaving a loop of increments.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "bare/frame_loop.h"

namespace {
class Ticker : public qx::Component {
public:
    int ticks = 0;
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
};

// The bare twin's behaviour: the same work as Ticker, called by a loop that sees only its base class.
struct BareTicker final : bare::Behaviour {
    int ticks = 0;
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
};

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
} // namespace
QX_COMPONENT(Ticker) {}

static void BM_FrameWithObjects(benchmark::State& state) {
    qx::Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.CreateGameObject("o")->AddComponent<Ticker>();
    engine.Step();
    bare::FrameLoop bare;
    for (int i = 0; i < n; ++i) bare.objects.push_back(std::make_unique<BareTicker>());
    constexpr int kBatch = 20;
    double oursSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double t0 = CpuSeconds();
        for (int i = 0; i < kBatch; ++i) engine.Step();
        const double t1 = CpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            bare.Frame();
            benchmark::ClobberMemory();
        }
        const double t2 = CpuSeconds();
        oursSeconds += t1 - t0;
        bareSeconds += t2 - t1;
    }
    const double perObject = 1e9 / (static_cast<double>(state.iterations()) * kBatch * n);
    state.counters["ns_per_object"] = oursSeconds * perObject;
    state.counters["bare_ns_per_object"] = bareSeconds * perObject;
    state.counters["ratio"] = oursSeconds / bareSeconds;
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
