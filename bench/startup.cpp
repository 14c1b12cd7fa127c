// The game's start-up, as a player meets it: the process starts, the start-up scene loads the menu
// and the menu's first frame is done. Each run is timed beside a bare start of the same executable
// (it refuses an unknown option and ends), so the figure is what the game adds to a process start:
// counters "menu_ms", "bare_ms" and their ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the game with these arguments, its output thrown away; false when it could not run.
bool Run(const std::vector<std::string>& args, int& status) {
    std::vector<char*> argv;
    std::string exe = QX_GAME_BINARY;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return false;
    return waitpid(pid, &status, 0) == pid;
}

double Seconds(const std::vector<std::string>& args, bool& ok) {
    const auto t0 = std::chrono::steady_clock::now();
    int status = 0;
    ok = Run(args, status) && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A data folder of its own, set up by a first start so that the runs measured are later starts.
struct Setup {
    std::filesystem::path data;
    Setup() {
        data = std::filesystem::temp_directory_path() /
               ("qx-bench-start-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(data);
        setenv("QUORVEX_DATA", data.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        int status = 0;
        Run({"--headless", "--steps", "2"}, status);
    }
    ~Setup() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

void Measure(benchmark::State& state, const std::vector<std::string>& menuArgs) {
    static Setup setup;
    double bare = 0, menu = 0;
    bool ok = true;
    for (auto _ : state) {
        bare += Seconds({"--not-an-option"}, ok);
        const double m = Seconds(menuArgs, ok);
        menu += m;
        state.SetIterationTime(m);
    }
    if (!ok) state.SkipWithError("the game could not be started");
    const double n = static_cast<double>(state.iterations());
    state.counters["menu_ms"] = menu / n * 1e3;
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["ratio"] = bare > 0 ? menu / bare : 0;
}

// Headless: the start-up scene, then the menu's first frame (two frames in all).
void BM_MenuFirstFrameHeadless(benchmark::State& state) {
    Measure(state, {"--headless", "--steps", "2"});
}

// The window (offscreen here) draws the menu's first frame with the software renderer.
void BM_MenuFirstFrameSoftware(benchmark::State& state) {
    Measure(state, {"--frames", "2", "--renderer", "software"});
}

} // namespace

BENCHMARK(BM_MenuFirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MenuFirstFrameSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
