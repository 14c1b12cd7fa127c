// quorvex-web with 10,000 published floors, on SQLite and on PostgreSQL (a throw-away cluster,
// listed first right after its bulk load), beside a bare cpp-httplib handler that returns the very
// bytes of a floor list: the floor list, a floor download, and the health check alone and with 1,000
// idle and 100 slow connections open. Latency percentiles are counters (microseconds); after the run
// the medians of the repetitions, their spread and the ratios against the bare handler are printed.
// The list keeps whole pages for two seconds; the uncached list asks as a new viewer each time, so
// every page comes from the store.
//
//   ./build/bench/bench_web_service --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "Database.h"
#include "Security.h"
#include "WebService.h"
#include "platform/codecs/Deflate.h"
#include "support/PostgresCluster.h"

namespace {

// Seed() makes this many floors and Download() draws its ids from 1 to this number, so both must
// use the same constant.
constexpr int kFloors = 10000;
const char* kForm = "application/x-www-form-urlencoded";

// Fills an empty store whose tables already exist. The rows count on fresh ids: owner 1 is the
// account inserted here, and the i-th floor is taken to have id i, which the floor_files rows and
// Download() both rely on.
void Seed(qxweb::Connection& db) {
    const std::string map = "2;1;1;FFFFFFFF;15;;;;;1;0;\nI;1;2;3;\n";
    // Compressed once: every floor stores the same bytes, so a download has the same size
    // whichever floor is drawn.
    const qx::Bytes gz = qx::Deflate::CompressGZip(qx::AsBytes(map));
    // One transaction holds all 20,001 inserts: a commit for each row would slow the load, and
    // other connections see either no floors or all of them.
    qxweb::Transaction tx(db);
    const std::string now = qxweb::NowText();
    db.Exec("INSERT INTO accounts (login, login_key, create_date, update_date) VALUES ('maker', 'maker', $1, $1)",
            {now});
    // The fixed seed gives both stores the same likes, downloads and ages, so SQLite and
    // PostgreSQL sort equal data. Ages spread over 5,000,000 seconds, about 58 days.
    std::mt19937 rng(7);
    for (int i = 1; i <= kFloors; ++i) {
        db.Exec("INSERT INTO floors (owner_id, name, status, created_at, updated_at, updated_epoch, likes_count, "
                "downloads_count) VALUES (1, $1, 1, $2, $2, $3, $4, $5)",
                {"Floor " + std::to_string(i), now, qxweb::NowSeconds() - int64_t(rng() % 5000000),
                 int64_t(rng() % 500), int64_t(rng() % 2000)});
        db.Exec("INSERT INTO floor_files (floor_id, bytes) VALUES ($1, $2)",
                {int64_t(i), qxweb::Blob{std::string(gz.begin(), gz.end())}});
    }
    tx.Commit();
}

// One running service. PostgreSQL's floors are loaded while it serves, as a bulk load would be.
struct Service {
    std::filesystem::path dir;
    std::unique_ptr<PostgresCluster> cluster;
    std::unique_ptr<qxweb::WebService> web;
    std::thread thread;
    int port = 0;

    explicit Service(bool postgres) {
        dir = std::filesystem::temp_directory_path() / ("qx-web-bench-" + std::to_string(std::random_device{}()));
        qxweb::Settings s;
        s.port = 0;
        s.dataFolder = dir.string();
        s.connectionsPerAddress = 0;  // every client of the benchmark is on this machine
        if (postgres) {
            cluster = std::make_unique<PostgresCluster>();
            // Without a cluster there is no service: web stays null, and the destructor then skips
            // the stop and the join.
            if (!cluster->ok) return;
            s.postgres = cluster->NewDatabase();
        }
        web = std::make_unique<qxweb::WebService>(s);
        thread = std::thread([this] { web->Run(); });
        while (!web->Serving()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Port 0 in the settings lets the system pick a free port, which is known only once the
        // service is bound; hence the wait for Serving() first.
        port = web->BoundPort();
        auto db = postgres ? qxweb::OpenPostgres(s.postgres) : qxweb::OpenSqlite((dir / "quorvex-web.sqlite").string());
        Seed(*db);
    }
    ~Service() {
        // The other thread is inside web->Run(), so it must be stopped and joined before web is
        // freed. The cluster goes after the service that talks to it, and the folder last.
        if (web) {
            web->Stop();
            thread.join();
            web.reset();
        }
        cluster.reset();
        std::filesystem::remove_all(dir);
    }
};

Service& Sqlite() {
    // Built and seeded by the first caller; benchmark threads that arrive meanwhile wait for it.
    // It lives until the process exits.
    static Service s(false);
    return s;
}
Service* Postgres() {
    static Service s(PostgresCluster::Installed());
    return s.web ? &s : nullptr;
}

// 100 offsets times 3 sort modes make 300 different bodies, so a run soon asks again for a page it
// has had. user_id must stay last, because ListUncached() appends digits to it.
std::string ListBody(std::mt19937& rng) {
    return "action=get_all_floors_by&from=" + std::to_string(rng() % 100) + "&how_much=10&sort_mode=" +
           std::to_string(rng() % 3) + "&time_mode=0&user_id=1";
}

// A bare cpp-httplib server answering every post with the bytes of one floor list page.
struct Bare {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string reply;
    Bare() {
        // The page is fetched once and then answered from memory, which leaves the baseline with
        // the cost of HTTP alone. Calling Sqlite() here also means that service is built before
        // this one and destroyed after it.
        httplib::Client c("127.0.0.1", Sqlite().port);
        std::mt19937 rng(1);
        auto r = c.Post("/game-dev/quorvex-db/userdb.php", ListBody(rng), kForm);
        reply = r ? r->body : "";
        server.new_task_queue = [] { return new httplib::ThreadPool(8); };
        server.set_tcp_nodelay(true);
        server.Post(".*", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(reply, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Bare() {
        // stop() makes listen_after_bind() return, without which the join would never end.
        server.stop();
        thread.join();
    }
};

Bare& TheBare() {
    static Bare b;
    return b;
}

// Sockets that sit open (1,000) or trickle a header byte now and then (100).
struct Crowd {
    std::vector<int> idle, slow;
    std::atomic<bool> done{false};
    std::thread trickle;
    explicit Crowd(int port) {
        rlimit files{};
        // About 1,100 sockets here, and their accepted ends in the service, which runs in this
        // same process, come to some 2,200 descriptors, more than the common soft limit of 1,024.
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
            files.rlim_cur = files.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &files);
        }
        auto open = [&] {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(uint16_t(port));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            return fd;
        };
        for (int i = 0; i < 1000; ++i) idle.push_back(open());
        // The header is never finished: no blank line follows, and each trickled byte only
        // lengthens the X-Slow value, so the request stays incomplete.
        const std::string start = "POST /game-dev/quorvex-db/userdb.php HTTP/1.1\r\nHost: x\r\nX-Slow: ";
        for (int i = 0; i < 100; ++i) {
            slow.push_back(open());
            [[maybe_unused]] auto n = ::send(slow.back(), start.data(), start.size(), MSG_NOSIGNAL);
        }
        // Started after slow is filled, since the thread reads that vector without a lock. With
        // MSG_NOSIGNAL a send to a socket the service has closed just fails; SIGPIPE would end the
        // whole benchmark.
        trickle = std::thread([this] {
            while (!done) {
                for (int fd : slow) [[maybe_unused]] auto n = ::send(fd, "a", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });
    }
    ~Crowd() {
        // The thread is joined before the sockets close, or it could write to a descriptor number
        // already reused for something else. The join may wait out the 500 ms sleep.
        done = true;
        trickle.join();
        for (int fd : idle) ::close(fd);
        for (int fd : slow) ::close(fd);
    }
};

// Runs in each benchmark thread with a client, a random sequence and samples of its own; send
// makes one blocking request. What callers evaluate as arguments, such as a first Sqlite() with
// its seeding, happens before the loop and is not timed.
template <class Send> void Measure(benchmark::State& state, int port, Send send) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> micros;
    // Room for 65,536 samples up front keeps most vector growth out of the measured loop.
    micros.reserve(1 << 16);
    // A sequence of its own for every run and thread: a repetition never finds its pages kept
    // from the one before.
    static std::atomic<unsigned> runs{0};
    std::mt19937 rng(++runs);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto res = send(client, rng);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        // SkipWithError only marks the run as failed, so the break is needed to leave the loop.
        // Figures then keeps the run out of the medians.
        if (!res || res->status != 200) {
            state.SkipWithError("request failed");
            break;
        }
    }
    // One item is one request. The library turns this into items_per_second, the rate that Figures
    // collects.
    state.SetItemsProcessed(int64_t(state.iterations()));
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = benchmark::Counter(micros[micros.size() / 2], benchmark::Counter::kAvgThreads);
    // With 1,000 samples this takes index 990. Each thread ranks its own samples and kAvgThreads
    // averages the results, so with 4 threads the figure is the mean of four p99s, not the p99 of
    // all requests together.
    state.counters["p99_us"] = benchmark::Counter(micros[micros.size() * 99 / 100], benchmark::Counter::kAvgThreads);
}

auto List() {
    return [](httplib::Client& c, std::mt19937& rng) { return c.Post("/game-dev/quorvex-db/userdb.php", ListBody(rng), kForm); };
}
auto Download() {
    return [](httplib::Client& c, std::mt19937& rng) {
        const std::string body =
            "file=file&action=level_download&filename=" + std::to_string(1 + rng() % kFloors) + ".qxmap";
        return c.Post("/game-dev/quorvex-db/LevelUpload.php", body, kForm);
    };
}
auto Health() {
    return [](httplib::Client& c, std::mt19937&) { return c.Get("/health"); };
}

void BM_BareList(benchmark::State& state) { Measure(state, TheBare().port, List()); }
void BM_FloorList_Sqlite(benchmark::State& state) { Measure(state, Sqlite().port, List()); }
void BM_FloorList_PostgresAfterBulkLoad(benchmark::State& state) {
    if (!Postgres()) return state.SkipWithError("PostgreSQL 15 is not installed");
    Measure(state, Postgres()->port, List());
}
// The same work as BM_FloorList_PostgresAfterBulkLoad; only the later place in the registration
// order sets them apart.
void BM_FloorList_Postgres(benchmark::State& state) {
    if (!Postgres()) return state.SkipWithError("PostgreSQL 15 is not installed");
    Measure(state, Postgres()->port, List());
}
// Every request from a viewer of its own: no page is ever reused, each one is read from the store.
auto ListUncached() {
    return [](httplib::Client& c, std::mt19937& rng) {
        std::string body = ListBody(rng);
        // The digits extend the trailing user_id=1, so 234 gives user_id=1234. The largest
        // possible id, 1999999999, still fits a signed 32-bit integer.
        body += std::to_string(rng() % 1000000000);
        return c.Post("/game-dev/quorvex-db/userdb.php", body, kForm);
    };
}
void BM_FloorListUncached_Sqlite(benchmark::State& state) { Measure(state, Sqlite().port, ListUncached()); }
void BM_FloorListUncached_Postgres(benchmark::State& state) {
    if (!Postgres()) return state.SkipWithError("PostgreSQL 15 is not installed");
    Measure(state, Postgres()->port, ListUncached());
}
void BM_FloorDownload_Sqlite(benchmark::State& state) { Measure(state, Sqlite().port, Download()); }
void BM_FloorDownload_Postgres(benchmark::State& state) {
    if (!Postgres()) return state.SkipWithError("PostgreSQL 15 is not installed");
    Measure(state, Postgres()->port, Download());
}
void BM_Health(benchmark::State& state) { Measure(state, Sqlite().port, Health()); }
void BM_HealthAmongIdleAndSlow(benchmark::State& state) {
    // Static, so the sockets open on the first call and stay open through every repetition until
    // exit. This benchmark is registered last for that reason: one that ran after it would share
    // the service with the crowd.
    static Crowd crowd(Sqlite().port);
    Measure(state, Sqlite().port, Health());
}

// Items per second and p99 of every repetition, by run name.
struct Figures : benchmark::ConsoleReporter {
    std::map<std::string, std::vector<double>> rate, p99;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Means, medians and deviations over the repetitions arrive here as runs too; only the
            // measured ones may enter the figures.
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const std::string name = r.benchmark_name();
            if (auto it = r.counters.find("items_per_second"); it != r.counters.end())
                rate[name].push_back(it->second.value);
            if (auto it = r.counters.find("p99_us"); it != r.counters.end()) p99[name].push_back(it->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // An even count takes the upper of the two middle values: index 2 for four values as well as
    // for five.
    return v[v.size() / 2];
}

} // namespace

// Listed in the order they run: the PostgreSQL list first, right after its floors were loaded.
BENCHMARK(BM_FloorList_PostgresAfterBulkLoad)->Threads(1)->Threads(4)->UseRealTime();
// Real time is needed because the server's threads do the work: rates based on the client thread's
// processor time would leave out its waiting.
BENCHMARK(BM_BareList)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FloorList_Sqlite)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FloorList_Postgres)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FloorListUncached_Sqlite)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FloorListUncached_Postgres)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FloorDownload_Sqlite)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FloorDownload_Postgres)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_Health)->Threads(1)->UseRealTime();
BENCHMARK(BM_HealthAmongIdleAndSlow)->Threads(1)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Postgres();  // loaded before anything runs, so the first list is right after the load
    Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    auto line = [&](const std::string& what, const std::string& a, const std::string& b) {
        // A benchmark that was filtered out or skipped gets an empty entry here, and its line is
        // left out. Adding b does not move a's entry, so the first reference stays valid.
        const auto& ra = figures.rate[a];
        const auto& rb = figures.rate[b];
        if (ra.empty() || rb.empty()) return;
        // A ratio above 1 means a served more requests per second than b; the range and the p99 in
        // brackets are a's alone.
        std::printf("%-44s %8.0f / %8.0f req/s = %.2fx  (%s: %.0f..%.0f, p99 %.2f ms)\n", what.c_str(), Median(ra),
                    Median(rb), Median(ra) / Median(rb), a.c_str(), *std::min_element(ra.begin(), ra.end()),
                    *std::max_element(ra.begin(), ra.end()), Median(figures.p99[a]) / 1000);
    };
    std::printf("\nMedians of the repetitions, ours against the baseline:\n");
    for (const char* t : {"1", "4"}) {
        // This must match the name the library builds from UseRealTime() and Threads(). A thread
        // count changed in the registrations but not here makes its lines vanish without a
        // message.
        const std::string suffix = std::string("/real_time/threads:") + t;
        line(std::string("floor list, SQLite, clients ") + t, "BM_FloorList_Sqlite" + suffix, "BM_BareList" + suffix);
        line(std::string("floor list, PostgreSQL, clients ") + t, "BM_FloorList_Postgres" + suffix,
             "BM_BareList" + suffix);
        line(std::string("  after bulk load, clients ") + t, "BM_FloorList_PostgresAfterBulkLoad" + suffix,
             "BM_BareList" + suffix);
        line(std::string("floor list, PostgreSQL over SQLite, clients ") + t, "BM_FloorList_Postgres" + suffix,
             "BM_FloorList_Sqlite" + suffix);
        line(std::string("floor list read from the store, SQLite, clients ") + t,
             "BM_FloorListUncached_Sqlite" + suffix, "BM_BareList" + suffix);
        line(std::string("  PostgreSQL over SQLite, clients ") + t, "BM_FloorListUncached_Postgres" + suffix,
             "BM_FloorListUncached_Sqlite" + suffix);
        line(std::string("download, PostgreSQL over SQLite, clients ") + t, "BM_FloorDownload_Postgres" + suffix,
             "BM_FloorDownload_Sqlite" + suffix);
    }
    line("health among 1,000 idle and 100 slow sockets", "BM_HealthAmongIdleAndSlow/real_time/threads:1",
         "BM_Health/real_time/threads:1");
    benchmark::Shutdown();
    return 0;
}
