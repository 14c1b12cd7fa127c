// File to ready world: generated maps played in the "LoadMap" scene, headless.
#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::filesystem::path BenchFolder() { return BenchMaps::RunFolder("qx-bench-map-load"); }

void WriteMap(const std::string& name, const std::string& text) {
    qx::Storage::WriteFileAtomic(BenchFolder() / "maps" / (name + ".qxmap"),
                                 std::string(qx::AsText(MapFormat::WriteMapFile(text, "0;0;5"))));
}

void BM_MapLoad(benchmark::State& state) {
    qx::Log::SetQuiet(true);
    qx::Storage::OverrideDataFolder(BenchFolder());
    WriteMap("bench", BenchMaps::MakeMap(static_cast<int>(state.range(0))));
    SaveLoadMap::loadMap = "bench";
    qx::Engine engine;
    engine.LoadSceneNow("LoadMap"); // templates are parsed once per run
    for (auto _ : state) {
        state.PauseTiming(); // the previous world goes outside the timing
        const std::vector<qx::Transform*> roots = engine.Roots();
        for (qx::Transform* r : roots)
            engine.DestroyImmediate(r->gameObject());
        engine.Step();
        state.ResumeTiming();
        engine.LoadSceneNow("LoadMap");
        benchmark::DoNotOptimize(SaveLoadMap::instance->WorldList().size());
    }
    state.counters["records"] = static_cast<double>(SaveLoadMap::instance->WorldList().size());
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
    std::filesystem::remove_all(BenchFolder());
}

// Growth at constant density (the dense map's 2,000 records per 400 columns): the reported time is
// load + first step; the counters give it and the whole world's teardown per record.
void BM_MapLoadGrowth(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    qx::Log::SetQuiet(true);
    qx::Storage::OverrideDataFolder(BenchFolder());
    const int records = static_cast<int>(state.range(0));
    WriteMap("warm", BenchMaps::MakeMap(200));
    WriteMap("bench", BenchMaps::MakeMap(records, records / 5));
    {
        SaveLoadMap::loadMap = "warm"; // templates are parsed once per run
        qx::Engine warm;
        warm.LoadSceneNow("LoadMap");
        warm.Step();
    }
    SaveLoadMap::loadMap = "bench";
    // One untimed round first, so every size is timed on memory the process has held before, as
    // the smaller sizes' many rounds are: the largest size runs once, and that one cold round timed
    // the system's first provisioning of its pages (a quarter of it on a fresh machine). The cold
    // round is reported on its own.
    double firstLoad = 0;
    {
        auto engine = std::make_unique<qx::Engine>();
        const auto start = Clock::now();
        engine->LoadSceneNow("LoadMap");
        engine->Step();
        firstLoad = std::chrono::duration<double>(Clock::now() - start).count();
    }
    double loadSeconds = 0, teardownSeconds = 0, objects = 0, teardownBest = 0;
    for (auto _ : state) {
        auto engine = std::make_unique<qx::Engine>();
        const auto start = Clock::now();
        engine->LoadSceneNow("LoadMap");
        engine->Step();
        const auto loaded = Clock::now();
        objects = static_cast<double>(engine->ObjectCount());
        engine.reset();
        const auto gone = Clock::now();
        const double load = std::chrono::duration<double>(loaded - start).count();
        loadSeconds += load;
        const double teardown = std::chrono::duration<double>(gone - loaded).count();
        teardownSeconds += teardown;
        if (teardownBest == 0 || teardown < teardownBest) teardownBest = teardown;
        state.SetIterationTime(load);
    }
    const double perRecord = 1e6 / (static_cast<double>(records) * static_cast<double>(state.iterations()));
    state.counters["objects"] = objects;
    state.counters["first_load_s"] = firstLoad;
    state.counters["load_us_per_record"] = loadSeconds * perRecord;
    state.counters["teardown_us_per_record"] = teardownSeconds * perRecord;
    state.counters["teardown_per_load"] = teardownSeconds / loadSeconds;
    // The fastest teardown of the run: less swayed by other work on a shared machine.
    state.counters["teardown_best_us_per_record"] = teardownBest * 1e6 / static_cast<double>(records);
    std::filesystem::remove_all(BenchFolder());
}

} // namespace

BENCHMARK(BM_MapLoad)->Arg(2000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_MapLoadGrowth)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_MAIN();
