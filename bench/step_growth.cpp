// Levels of one density at four sizes, played headless: the step's processor time per record at each
// size against the smallest level's, measured first in the same run, and each level's load and first
// step. A step that costs the same per record at every size grows with the level, no faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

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

std::filesystem::path Folder() { return BenchMaps::RunFolder("qx-bench-step-growth"); }

// This thread's processor time: other work on a shared machine counts against neither size.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Memory the process holds now, in bytes.
double ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

constexpr int kBaseRecords = 4000;
constexpr int kStepsPerRound = 20;
double baseMicrosPerRecord = 0; // the smallest level's median, once it has run

void BM_StepGrowth(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    qx::Log::SetQuiet(true);
    qx::Time::Reset();
    qx::Storage::OverrideDataFolder(Folder());
    qx::Storage::WriteFileAtomic(Folder() / "maps" / "bench.qxmap",
                                 std::string(qx::AsText(MapFormat::WriteMapFile(BenchMaps::MakeLevel(records), "0;0;5"))));
    SaveLoadMap::loadMap = "bench";
    double loadSeconds = 0;
    std::vector<double> perRecord; // microseconds of processor time per record and step, per round
    {
        const double residentBefore = ResidentBytes();
        qx::Engine engine;
        const auto start = std::chrono::steady_clock::now();
        engine.LoadSceneNow("LoadMap");
        engine.Step();
        loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // What the level added to the process, per record, the first time a process loads a level:
        // later loads reuse what earlier ones freed (run one size per process for each figure).
        static double firstResident = 0;
        if (firstResident == 0) firstResident = (ResidentBytes() - residentBefore) / 1024.0 / records;
        state.counters["first_load_resident_kb_per_record"] = firstResident;
        engine.RunFrames(60); // crates and riders settle
        for (auto _ : state) {
            const double t0 = CpuSeconds();
            for (int i = 0; i < kStepsPerRound; ++i)
                engine.Step();
            const double seconds = CpuSeconds() - t0;
            state.SetIterationTime(seconds / kStepsPerRound);
            perRecord.push_back(seconds * 1e6 / (kStepsPerRound * static_cast<double>(records)));
        }
        state.counters["objects"] = static_cast<double>(engine.ObjectCount());
        state.counters["bodies"] = qx::PhysicsWorld::Get().BodyCount();
        PlayerGOscr::instance.reset();
    }
    const double median = Quantile(perRecord, 0.5);
    if (records == kBaseRecords) baseMicrosPerRecord = median;
    state.counters["records"] = records;
    state.counters["load_and_first_step_s"] = loadSeconds;
    state.counters["cpu_us_per_record"] = median;
    state.counters["cpu_us_per_record_p10"] = Quantile(perRecord, 0.1);
    state.counters["cpu_us_per_record_p90"] = Quantile(perRecord, 0.9);
    if (baseMicrosPerRecord > 0) state.counters["per_record_over_4k"] = median / baseMicrosPerRecord;
    std::filesystem::remove_all(Folder());
}

} // namespace

// The 4k level first: the others are given against it.
BENCHMARK(BM_StepGrowth)
    ->Arg(kBaseRecords)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

BENCHMARK_MAIN();
