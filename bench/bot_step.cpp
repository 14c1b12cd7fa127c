// A played level of five long floors stepped headless, with 200 bots walking to and fro between
// arrows (jumping at every turn) beside the same level without the bots: the cost of the bots per
// game step, as a ratio within one run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchMaps.h"
#include "gameplay/PlayerGOscr.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr int kFloors = 5;

std::string Num(float v) {
    return std::to_string(v);
}

std::string MakeLevel(int bots) {
    std::string text = "2;1;1;336699FF;15;;;;;1;0;\n";
    int id = 1;
    auto line = [&](const std::string& code, const std::string& rest) {
        text.append(code).append(";").append(std::to_string(id++)).append(";").append(rest).append("\n");
    };
    line("2", "2;0.5;1;1;;");
    const int perFloor = bots / kFloors;
    for (int f = 0; f < kFloors; ++f) {
        const float y = 12.f * static_cast<float>(f);
        line("0", Num(100) + ";" + Num(y - 0.5f) + ";220;1;;");
        for (int b = 0; b < perFloor; ++b) {
            const float x = 6.f + 5.f * static_cast<float>(b);
            line("48", Num(x) + ";" + Num(y + 0.4f) + ";1;1;;¶;5;11;¶;");
            // Right at the start, left and up three units on, bots only.
            line("49", Num(x - 0.5f) + ";" + Num(y + 0.4f) + ";1;1;;¶;5;0;1;¶;");
            line("49", Num(x + 3.f) + ";" + Num(y + 0.4f) + ";1;1;;¶;4;0;1;¶;");
        }
    }
    line("2", "215;0.5;1;1;;");
    return text;
}

std::filesystem::path Folder() { return BenchMaps::RunFolder("qx-bench-bot-step"); }

struct Level {
    qx::Engine engine;
    explicit Level(int bots) {
        qx::Log::SetQuiet(true);
        qx::Time::Reset();
        qx::Storage::OverrideDataFolder(Folder());
        qx::Storage::WriteFileAtomic(Folder() / "maps" / "bench.qxmap",
                                     std::string(qx::AsText(MapFormat::WriteMapFile(MakeLevel(bots), "0;0;5"))));
        SaveLoadMap::loadMap = "bench";
        engine.LoadSceneNow("LoadMap");
        engine.RunFrames(30);
    }
    ~Level() {
        PlayerGOscr::instance.reset();
        std::filesystem::remove_all(Folder());
    }
};

void BM_LevelStep(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    int64_t step = 0;
    for (auto _ : state) {
        level.engine.Step();
        ++step;
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(step), benchmark::Counter::kIsRate);
    state.counters["objects"] = static_cast<double>(level.engine.ObjectCount());
    state.counters["bodies"] = qx::PhysicsWorld::Get().BodyCount();
}

// 0: the level alone, the baseline; 200: the same floors with the bots and their arrows.
BENCHMARK(BM_LevelStep)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
