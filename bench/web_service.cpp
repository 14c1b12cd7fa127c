// Floor list and floor download of quorvex-web with 10,000 published floors, beside the same
// server's bare health handler (the HTTP floor under every request). Latency percentiles are
// reported as counters (microseconds).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <thread>

#include "Database.h"
#include "Security.h"
#include "WebService.h"
#include "platform/codecs/Deflate.h"

namespace {

constexpr int kFloors = 10000;

struct Service {
    std::filesystem::path dir;
    std::unique_ptr<qxweb::WebService> web;
    std::thread thread;
    int port = 0;

    Service() {
        dir = std::filesystem::temp_directory_path() / ("qx-web-bench-" + std::to_string(std::random_device{}()));
        qxweb::Settings s;
        s.port = 0;
        s.dataFolder = dir.string();
        web = std::make_unique<qxweb::WebService>(s);
        Seed((dir / "quorvex-web.sqlite").string());
        thread = std::thread([this] { web->Run(); });
        while (!web->Serving()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        port = web->BoundPort();
    }
    ~Service() {
        web->Stop();
        thread.join();
        web.reset();
        std::filesystem::remove_all(dir);
    }
    static void Seed(const std::string& file) {
        auto db = qxweb::OpenSqlite(file);
        const std::string map = "2;1;1;FFFFFFFF;15;;;;;1;0;\nI;1;2;3;\n";
        const qx::Bytes gz = qx::Deflate::CompressGZip(qx::AsBytes(map));
        qxweb::Transaction tx(*db);
        const std::string now = qxweb::NowText();
        db->Exec("INSERT INTO accounts (login, login_key, create_date, update_date) VALUES ('maker', 'maker', $1, $1)",
                 {now});
        std::mt19937 rng(7);
        for (int i = 1; i <= kFloors; ++i) {
            db->Exec("INSERT INTO floors (owner_id, name, status, created_at, updated_at, updated_epoch, likes_count, "
                     "downloads_count) VALUES (1, $1, 1, $2, $2, $3, $4, $5)",
                     {"Floor " + std::to_string(i), now, qxweb::NowSeconds() - int64_t(rng() % 5000000),
                      int64_t(rng() % 500), int64_t(rng() % 2000)});
            db->Exec("INSERT INTO floor_files (floor_id, bytes) VALUES ($1, $2)",
                     {int64_t(i), qxweb::Blob{std::string(gz.begin(), gz.end())}});
        }
        tx.Commit();
    }
};

Service& TheService() {
    static Service service;
    return service;
}

template <class Send> void Measure(benchmark::State& state, Send send) {
    httplib::Client client("127.0.0.1", TheService().port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> micros;
    micros.reserve(1 << 16);
    std::mt19937 rng(unsigned(state.thread_index()) + 1);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto res = send(client, rng);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (!res || res->status != 200) {
            state.SkipWithError("request failed");
            break;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = benchmark::Counter(micros[micros.size() / 2], benchmark::Counter::kAvgThreads);
    state.counters["p99_us"] = benchmark::Counter(micros[micros.size() * 99 / 100], benchmark::Counter::kAvgThreads);
}

const char* kForm = "application/x-www-form-urlencoded";

void BM_BareHandler(benchmark::State& state) {
    Measure(state, [](httplib::Client& c, std::mt19937&) { return c.Get("/health"); });
}

void BM_FloorList(benchmark::State& state) {
    Measure(state, [](httplib::Client& c, std::mt19937& rng) {
        const std::string body = "action=get_all_floors_by&from=" + std::to_string(rng() % 100) +
                                 "&how_much=10&sort_mode=" + std::to_string(rng() % 3) + "&time_mode=0&user_id=1";
        return c.Post("/game-dev/quorvex-db/userdb.php", body, kForm);
    });
}

void BM_FloorDownload(benchmark::State& state) {
    Measure(state, [](httplib::Client& c, std::mt19937& rng) {
        const std::string body =
            "file=file&action=level_download&filename=" + std::to_string(1 + rng() % kFloors) + ".qxmap";
        return c.Post("/game-dev/quorvex-db/LevelUpload.php", body, kForm);
    });
}

} // namespace

BENCHMARK(BM_BareHandler)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FloorList)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FloorDownload)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_MAIN();
