// The floor browser against a quorvex-web holding 10,000 floors: a page of ten from the request to
// the filled list, beside the bare request (sent and decoded by the same client) in the same run;
// and the floor window's preview of 800 cells beside 800 bare objects made in the same run.
//
//   ./build/bench/bench_floor_browser
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "foundation/MyConst.h"
#include "menus/FloorPreview.h"
#include "menus/FloorSelectionWindow.h"
#include "menus/ListOfButtons.h"
#include "online/DBManager.h"
#include "online/WebServerProcess.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/codecs/Deflate.h"
#include "platform/http/HttpService.h"
#include "platform/secrets/CredentialStore.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFloors = 10000;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The game posts to its configured host; here that host is the benchmark's server.
class Redirect : public qx::HttpTransport {
public:
    Redirect(std::unique_ptr<qx::HttpTransport> real, std::string to) : real(std::move(real)), to(std::move(to)) {}
    void Start(const std::shared_ptr<qx::HttpCall>& call) override {
        if (call->url.starts_with(MyConst::WEB_HOST)) call->url = to + call->url.substr(MyConst::WEB_HOST.size());
        real->Start(call);
    }
    void Poll() override { real->Poll(); }

private:
    std::unique_ptr<qx::HttpTransport> real;
    std::string to;
};

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string what = error ? error : "sqlite";
        sqlite3_free(error);
        throw std::runtime_error(what);
    }
}

// 10,000 published floors of one maker, written into the service's store while it is stopped.
void Seed(const std::filesystem::path& store) {
    sqlite3* db = nullptr;
    if (sqlite3_open(store.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + store.string());
    Exec(db, "BEGIN");
    Exec(db, "INSERT INTO accounts (login, login_key, create_date, update_date) VALUES ('maker', 'maker', "
             "'2026-01-01 00:00:00', '2026-01-01 00:00:00')");
    const qx::Bytes gz = qx::Deflate::CompressGZip(qx::AsBytes(std::string("2;1;1;FFFFFFFF;15;;;;;1;0;\n")));
    sqlite3_stmt* floor = nullptr;
    sqlite3_stmt* file = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO floors (owner_id, name, status, created_at, updated_at, updated_epoch, "
                       "likes_count, downloads_count) VALUES (1, ?1, 1, '2026-01-01 00:00:00', "
                       "'2026-01-01 00:00:00', ?2, ?3, ?4)",
                       -1, &floor, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO floor_files (floor_id, bytes) VALUES (?1, ?2)", -1, &file, nullptr);
    std::mt19937 rng(7);
    for (int i = 1; i <= kFloors; ++i) {
        const std::string name = "Floor " + std::to_string(i);
        sqlite3_bind_text(floor, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(floor, 2, 1767225600 - int64_t(rng() % 5000000));
        sqlite3_bind_int64(floor, 3, int64_t(rng() % 500));
        sqlite3_bind_int64(floor, 4, int64_t(rng() % 2000));
        sqlite3_step(floor);
        sqlite3_reset(floor);
        sqlite3_bind_int64(file, 1, i);
        sqlite3_bind_blob(file, 2, gz.data(), int(gz.size()), SQLITE_TRANSIENT);
        sqlite3_step(file);
        sqlite3_reset(file);
    }
    sqlite3_finalize(floor);
    sqlite3_finalize(file);
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

template <class Done> void StepUntil(qx::Engine& engine, Done done) {
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (!done() && Clock::now() < end) engine.Step();
    if (!done()) throw std::runtime_error("no reply in 20 s");
}

void BM_FloorPage(benchmark::State& state) {
    qx::Log::SetQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / ("qx-bench-floors-" + std::to_string(std::random_device{}()));
    qx::Storage::OverrideDataFolder(dir / "client");
    qx::CredentialStore::UseFileOnly(true);
    // The first start makes the store; the floors go in while the service is stopped.
    { WebServerProcess schema(dir / "server", ""); }
    Seed(dir / "server" / "quorvex-web.sqlite");
    WebServerProcess server(dir / "server", "");
    qx::Engine engine;
    qx::HttpService::Get().SetTransport(std::make_unique<Redirect>(qx::MakeCurlTransport(), server.base));
    qx::HttpService::Get().SetTimeout(20);
    engine.LoadSceneNow("Menu");
    engine.Step();
    qx::GameObject* lift = engine.Instantiate("menu/FloorLift");
    FloorSelectionWindow* window = lift->GetComponentInChildren<FloorSelectionWindow>(true);
    DBManager* db = DBManager::instance.get();
    if (!window || !db || !window->floorList) {
        state.SkipWithError("the menu has no floor browser");
        return;
    }
    // A first page warms the connection and the row template.
    window->RefreshFloorList();
    StepUntil(engine, [&] { return window->floorList->GetList().size() == 10; });
    std::mt19937 rng(3);
    double bare = 0, list = 0;
    bool listFirst = false;
    for (auto _ : state) {
        // Both ask for the same page; the service keeps a page it has just sent for two seconds,
        // so the one that asks second gets it kept: they take turns at going first.
        const FloorListPage page{.page = int(rng() % 900), .pageSize = 10, .sortMode = int(rng() % 2), .timeMode = 0};
        auto request = [&] {
            bool replied = false;
            const auto start = Clock::now();
            db->Post_RefreshAllFloorsBy(page, [&](const FloorsListResponse* r) { replied = r && r->floors; });
            StepUntil(engine, [&] { return replied; });
            return Since(start);
        };
        auto filledList = [&] {
            window->floorList->ClearList();
            window->page = page.page;
            window->mode = page.sortMode;
            const auto start = Clock::now();
            window->RefreshFloorList();
            StepUntil(engine, [&] { return window->floorList->GetList().size() == 10; });
            return Since(start);
        };
        double b = 0, l = 0;
        if (listFirst) {
            l = filledList();
            b = request();
        } else {
            b = request();
            l = filledList();
        }
        listFirst = !listFirst;
        bare += b;
        list += l;
        state.SetIterationTime(b + l);
    }
    const double n = double(state.iterations());
    state.counters["bare_request_ms"] = bare / n * 1e3;
    state.counters["filled_list_ms"] = list / n * 1e3;
    state.counters["list_per_bare"] = list / bare;
    qx::HttpService::Get().SetTransport(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_Preview800(benchmark::State& state) {
    qx::Log::SetQuiet(true);
    qx::Engine engine;
    qx::GameObject* area = engine.CreateGameObject("preview");
    auto* shower = area->AddComponent<FloorPreviewShower>();
    shower->body = area->transform();
    shower->bodyOfLevel = engine.CreateGameObject("level", area->transform());
    qx::GameObject* bare = engine.CreateGameObject("bare");
    // Every cell filled with the common tiles of a level: blocks, crates and spikes.
    const int codes[] = {0, 0, 0, 5, 12, 1, 0, 3};
    std::string text = "0;";
    for (int i = 0; i < FloorPreviewShower::MAX_CELLS; ++i) text += std::to_string(codes[i % 8]) + ";";
    shower->Show(text); // the template table is read once per window
    double preview = 0, objects = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        shower->Show(text);
        const double p = Since(start);
        start = Clock::now();
        for (int i = 0; i < FloorPreviewShower::MAX_CELLS; ++i) engine.CreateGameObject("cell", bare->transform());
        const double o = Since(start);
        for (qx::Transform* t : std::vector<qx::Transform*>(bare->transform()->Children()))
            engine.DestroyImmediate(t->gameObject());
        engine.Step();
        preview += p;
        objects += o;
        state.SetIterationTime(p);
    }
    const double n = double(state.iterations());
    state.counters["cells"] = double(shower->bodyOfLevel->transform()->Children().size());
    state.counters["preview_ms"] = preview / n * 1e3;
    state.counters["bare_objects_ms"] = objects / n * 1e3;
    state.counters["preview_per_bare_objects"] = preview / objects;
}

} // namespace

BENCHMARK(BM_FloorPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Preview800)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
