// The editor's multi-selection over a busy map: a rectangle catching 2,000 placed objects and the
// group moving them all, beside moving one object, in the same run.
#include <benchmark/benchmark.h>

#include "BenchMaps.h"
#include "editor/ConstructionScr.h"
#include "editor/SuperParentScr.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int OBJECTS = 2000;

// Blocks on a grid of 50 columns, one unit apart.
std::string Grid() {
    std::string text = "2;1;1;808080FF;15;;;;;1;0;\n";
    for (int i = 0; i < OBJECTS; ++i)
        text += "0;" + std::to_string(i) + ";" + std::to_string(i % 50) + ";" + std::to_string(i / 50) + ";1;1;;\n";
    return text;
}

// One editor open on the map for the whole run.
struct Editor {
    Editor() {
        qx::Log::SetQuiet(true);
        const auto folder = BenchMaps::RunFolder("qx-bench-multi-selection");
        qx::Storage::OverrideDataFolder(folder);
        qx::Storage::WriteFileAtomic(folder / "maps" / "multi.qxmap",
                                     std::string(qx::AsText(MapFormat::WriteMapFile(Grid(), "0;0;7"))));
        SaveLoadMap::loadMap = ConstructionScr::loadMap = "multi";
        engine.LoadSceneNow("Constructor");
        while (SaveLoadMap::instance->Loading())
            engine.Step();
        engine.Step();
        if (ConstructionScr::instance->cosList.size() != OBJECTS) throw std::runtime_error("the map did not open whole");
        ConstructionScr::mode = ConstructorMode::Edit;
        ConstructionScr::selectMode = 1;
        group = SuperParentScr::instance.get();
        group->SetActive(true, true, false);
    }
    qx::Engine engine;
    SuperParentScr* group = nullptr;
};

Editor& Shared() {
    static auto editor = std::make_unique<Editor>();
    return *editor;
}

// Baseline: one placed object moved by a step and back.
void BM_MoveOne(benchmark::State& state) {
    Shared();
    ConstructorObjScr* one = ConstructionScr::instance->cosList.front().get();
    for (auto _ : state) {
        one->addPos({1, 0, 0});
        one->addPos({-1, 0, 0});
    }
}
BENCHMARK(BM_MoveOne);

// The rectangle's release over the whole map: every object tested, every one caught.
void BM_CatchRectangle(benchmark::State& state) {
    SuperParentScr* group = Shared().group;
    for (auto _ : state)
        group->CatchObjects({-1, -1}, {51, OBJECTS / 50 + 1});
    state.counters["members"] = static_cast<double>(group->cosList.size());
}
BENCHMARK(BM_CatchRectangle)->Unit(benchmark::kMillisecond);

// The caught group moved by a step and back: two moves of 2,000 objects an iteration. Beside it, in
// the same run, one object moved the same way: "per_member_vs_one" is a member's share of a group
// move over one object's move (1: the group costs nothing beyond its members).
void BM_MoveGroup(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    SuperParentScr* group = Shared().group;
    group->CatchObjects({-1, -1}, {51, OBJECTS / 50 + 1});
    ConstructorObjScr* one = group->cosList.front().get();
    double groupTime = 0, oneTime = 0;
    int64_t ones = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        group->addPos({1, 0, 0});
        group->addPos({-1, 0, 0});
        const auto b = Clock::now();
        for (int i = 0; i < 20; ++i) {
            one->addPos({1, 0, 0});
            one->addPos({-1, 0, 0});
        }
        const auto c = Clock::now();
        groupTime += std::chrono::duration<double>(b - a).count();
        oneTime += std::chrono::duration<double>(c - b).count();
        ones += 20;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["members"] = static_cast<double>(group->cosList.size());
    state.counters["group_move_ms"] = groupTime / n / 2 * 1e3;
    state.counters["per_member_vs_one"] =
        (groupTime / n / static_cast<double>(group->cosList.size())) / (oneTime / static_cast<double>(ones));
}
BENCHMARK(BM_MoveGroup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
