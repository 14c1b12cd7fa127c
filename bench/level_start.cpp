// Start-up of a level: the player's program run headless to the first step of the first sample
// level, against a bare process (a program that only starts and ends), each started the same way and
// timed from the start to its exit, in turn, in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Seconds from the start of `argv` to its exit; its output goes nowhere.
double Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return seconds;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartToFirstStep(benchmark::State& state) {
    // The data folder of a first start: nothing saved yet.
    const std::string data = "/tmp/qx-bench-startup-" + std::to_string(getpid());
    setenv("QUORVEX_DATA", data.c_str(), 1);
    const std::vector<std::string> game = {QX_GAME_PROGRAM, "--headless", "--map",
                                           std::string(QX_SOURCE_DIR) + "/content/maps/01-first-steps.qxmap",
                                           "--steps", "1"};
    const std::vector<std::string> bare = {QX_BARE_PROGRAM};
    std::vector<double> ours, baseline;
    for (auto _ : state) {
        const double g = Run(game), b = Run(bare);
        if (g < 0 || b < 0) {
            state.SkipWithError("a run failed");
            break;
        }
        ours.push_back(g);
        baseline.push_back(b);
        state.SetIterationTime(g);
    }
    const double ms = 1e3;
    state.counters["game_ms"] = Median(ours) * ms;
    state.counters["game_ms_min"] = *std::min_element(ours.begin(), ours.end()) * ms;
    state.counters["game_ms_max"] = *std::max_element(ours.begin(), ours.end()) * ms;
    state.counters["bare_ms"] = Median(baseline) * ms;
    state.counters["ratio"] = Median(ours) / Median(baseline);
    std::string rm = "rm -rf " + data;
    if (std::system(rm.c_str()) != 0) state.SkipWithError("could not clear the data folder");
}
BENCHMARK(BM_StartToFirstStep)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
