// The editor's open and save of a map against the play load of the same map, in one run.
#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "editor/ConstructionScr.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path BenchFolder() { return BenchMaps::RunFolder("qx-bench-editor-map"); }

void Clear(qx::Engine& engine) {
    const std::vector<qx::Transform*> roots = engine.Roots();
    for (qx::Transform* r : roots)
        engine.DestroyImmediate(r->gameObject());
    engine.Step();
}

double PlayLoad(qx::Engine& engine) {
    Clear(engine);
    const auto start = Clock::now();
    engine.LoadSceneNow("LoadMap");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Until the objects are built: the read arrives on a later frame.
double EditorLoad(qx::Engine& engine) {
    Clear(engine);
    const auto start = Clock::now();
    engine.LoadSceneNow("Constructor");
    while (SaveLoadMap::instance->Loading())
        engine.Step();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double EditorSave() {
    const auto start = Clock::now();
    if (!SaveLoadMap::instance->Save()) throw std::runtime_error("the benchmark's save failed");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration times the play load, the editor load and the editor save of one map; the counters
// are the editor's times over the play load's, summed over the run.
void BM_EditorAgainstPlay(benchmark::State& state) {
    qx::Log::SetQuiet(true);
    qx::Storage::OverrideDataFolder(BenchFolder());
    const std::string text = BenchMaps::MakeMap(static_cast<int>(state.range(0)));
    qx::Storage::WriteFileAtomic(BenchFolder() / "maps" / "bench.qxmap",
                                 std::string(qx::AsText(MapFormat::WriteMapFile(text, "0;0;7"))));
    SaveLoadMap::loadMap = "bench";
    ConstructionScr::loadMap = "bench";
    qx::Engine engine;
    PlayLoad(engine); // templates are parsed once per run
    EditorLoad(engine);
    double play = 0, load = 0, save = 0;
    size_t records = 0;
    for (auto _ : state) {
        const double p = PlayLoad(engine);
        const double l = EditorLoad(engine);
        records = ConstructionScr::instance->cosList.size();
        const double s = EditorSave();
        play += p;
        load += l;
        save += s;
        state.SetIterationTime(p + l + s);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["records"] = static_cast<double>(records);
    state.counters["play_load_ms"] = play / n * 1e3;
    state.counters["editor_load_ms"] = load / n * 1e3;
    state.counters["editor_save_ms"] = save / n * 1e3;
    state.counters["editor_load_per_play_load"] = load / play;
    state.counters["editor_save_per_play_load"] = save / play;
    SaveLoadMap::loadMap.clear();
    ConstructionScr::loadMap.clear();
    std::filesystem::remove_all(BenchFolder());
}

} // namespace

BENCHMARK(BM_EditorAgainstPlay)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
