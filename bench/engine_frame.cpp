// Frame overhead of the object model: N objects with one updating component each, no physics.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Registry.h"

namespace {
class Ticker : public qx::Component {
public:
    int ticks = 0;
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
};
} // namespace
QX_COMPONENT(Ticker) {}

static void BM_FrameWithObjects(benchmark::State& state) {
    qx::Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.CreateGameObject("o")->AddComponent<Ticker>();
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
