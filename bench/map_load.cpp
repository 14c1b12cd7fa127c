// File to ready world: a 2,000-record map played in the "LoadMap" scene, headless.
#include <benchmark/benchmark.h>

#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Blocks, tiles, cells, hazards, pickups, push blocks, shift tiles, logic blocks; about a third are
// children of an earlier record, some have paths, rotations, colours, parameters and expressions.
std::string MakeMap(int records) {
    std::mt19937 rng(7);
    const int kinds[] = {0, 0, 0, 1, 3, 4, 5, 6, 8, 10, 12, 13, 14, 21, 37, 44, 70, 2};
    std::string text = "2;1;1;336699FF;15;;;;;1;0;\n";
    for (int id = 1; id <= records; ++id) {
        const int type = kinds[rng() % std::size(kinds)];
        const float x = static_cast<float>(rng() % 400), y = static_cast<float>(rng() % 60);
        std::string line = std::to_string(type) + ";" + std::to_string(id) + ";" + std::to_string(x) + ";" +
                           std::to_string(y) + ";";
        line += type == 4 ? "2;1;" : "1;1;"; // cells: two each
        line += id > 10 && rng() % 3 == 0 ? std::to_string(1 + rng() % (id - 1)) + ";" : ";";
        if (type == 14) line += "¶;" + std::to_string(rng() % 8) + ";4;¶;";
        if (rng() % 8 == 0)
            line += "M;1;3;" + std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(x + 4) +
                    ";" + std::to_string(y) + ";M;";
        if (rng() % 10 == 0) line += "R;45;R;";
        if (rng() % 6 == 0) line += "C;FF8800FF;" + std::to_string(rng() % 5) + ";C;";
        if (type == 14 && rng() % 4 == 0) line += "×;2;THIS/10;×;";
        text += line + "\n";
    }
    return text;
}

void BM_MapLoad(benchmark::State& state) {
    qx::Log::SetQuiet(true);
    const auto folder = std::filesystem::temp_directory_path() / "qx-bench-map-load";
    qx::Storage::OverrideDataFolder(folder);
    const std::string text = MakeMap(static_cast<int>(state.range(0)));
    qx::Storage::WriteFileAtomic(folder / "maps" / "bench.qxmap",
                                 std::string(qx::AsText(MapFormat::WriteMapFile(text, "0;0;5"))));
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
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_MapLoad)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
