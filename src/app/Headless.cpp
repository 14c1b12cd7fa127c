#include "app/Headless.h"

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/HookScr.h"
#include "gameplay/PlayerGOscr.h"
#include "foundation/MyConst.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/MenuScr.h"
#include "platform/PlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/http/HttpService.h"
#include "platform/net/NetModule.h"
#include "platform/physics/Rigidbody2D.h"

using nlohmann::json;

namespace {
// The local hero as a replay sees it at the end.
json HeroState() {
    PlayerGOscr* p = PlayerGOscr::instance.get();
    if (!p) return nullptr;
    const qx::Vector3 at = p->GetPos();
    json hero{{"position", {at.x, at.y}}, {"dead", p->isDead}, {"stage", p->getStage()}, {"win", p->isWin}};
    if (HeroScr* body = p->hs.get())
        if (auto* rb = body->gameObject()->GetComponent<qx::Rigidbody2D>()) {
            const qx::Vector2 v = rb->velocity();
            hero["velocity"] = {v.x, v.y};
        }
    if (HeroMoveScr* move = p->hms.get()) {
        hero["onGround"] = move->onGround;
        hero["form"] = move->state; // walking, flying, frozen
        hero["hanging"] = move->isHang;
        hero["hookOut"] = move->hook && move->hook->isLaunched;
    }
    return hero;
}

std::string GameStateName(GameState s) {
    static constexpr const char* names[] = {"Hard_level", "Story", "Floor", "Custom_map", "Lift", "Menu"};
    const auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : "?";
}

// The editor open on a map, once its file has been read (off the main thread) and built.
void OpenEditor(qx::Engine& engine, const std::string& name) {
    if (!SaveLoadMap::IsSafeMapName(name)) throw std::invalid_argument("map name refused: " + name);
    ConstructionScr::loadMap = name;
    SaveLoadMap::loadMap = name;
    engine.LoadSceneNow("Constructor");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (SaveLoadMap::instance && SaveLoadMap::instance->Loading() && std::chrono::steady_clock::now() < deadline) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The script's clock starts with the map open.
    qx::Input::Reset();
}

// What the editor holds at the end of a run.
json EditorSummary() {
    json placed = json::array();
    if (ConstructionScr* cs = ConstructionScr::instance.get())
        for (const auto& c : cs->cosList)
            if (c) placed.push_back(c->getInfo());
    return json{{"scene", "Constructor"},
                {"map", ConstructionScr::loadMap},
                {"mode", static_cast<int>(ConstructionScr::mode)},
                {"objects", placed}};
}

using Clock = std::chrono::steady_clock;

// Runs the steps, feeding each recorded press just before the frame of its step.
void Run(qx::Engine& engine, const HeadlessOptions& options, InputScript* script,
         const std::function<void()>& afterStep = {}) {
    int64_t steps = options.steps;
    if (script && steps <= 0) steps = script->LastStep() + 1;
    const Clock::time_point start = Clock::now();
    // A wait in the script holds the run as long as it holds the script.
    for (int64_t i = 0; i < steps + (script ? script->Held() : 0); ++i) {
        if (script) script->Feed(i);
        engine.Step();
        if (afterStep) afterStep();
        if (options.realTime)
            std::this_thread::sleep_until(start + std::chrono::microseconds((i + 1) * 1000000 / 60));
    }
    // What the run asked of the web service reaches it before the run ends (a play registered in the
    // last frames, say); every call gives up after the service's time-out.
    if (auto* http = engine.FindModule<qx::HttpService>()) http->Settle(http->Timeout() + 1);
}

// The other players whose heroes this client holds now.
std::vector<int> OtherHeroes(const qx::NetService& net) {
    std::vector<int> out;
    if (GameScr* gs = GameScr::instance.get())
        for (const auto& p : gs->playerList)
            if (p && p->player != net.LocalPlayer().actor && p->hero && p->hero->activeInHierarchy())
                out.push_back(p->player);
    return out;
}

// When the run reached the room server and entered a room, in seconds of the run, and every other
// player whose hero it held at some step.
struct RoomTimes : qx::NetCallbacks {
    Clock::time_point start = Clock::now();
    double connected = -1, joined = -1;
    std::set<int> met;
    double Now() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    void OnConnectedToMaster() override {
        if (connected < 0) connected = Now();
    }
    void OnJoinedRoom() override {
        if (joined < 0) joined = Now();
    }
};

// What the run saw of its room: the other players' heroes it holds and when it got there.
json RoomSummary(qx::NetService& net, const RoomTimes& times) {
    json out{{"connected", net.IsConnected()}, {"inRoom", net.InRoom()}};
    if (times.connected >= 0) out["connectedAt"] = times.connected;
    if (times.joined >= 0) out["joinedAt"] = times.joined;
    if (const qx::NetRoom* room = net.CurrentRoom()) {
        out["room"] = room->name;
        out["players"] = net.Players().size();
    }
    out["otherHeroes"] = OtherHeroes(net);
    out["metHeroes"] = times.met;
    return out;
}
} // namespace

nlohmann::json RunHeadless(qx::Engine& engine, const HeadlessOptions& options) {
    // Unless asked to keep them, the run's changes to the preferences end with it.
    struct KeepPrefs {
        bool save;
        bool was = qx::PlayerPrefs::SetInMemoryOnly(!save);
        ~KeepPrefs() {
            qx::PlayerPrefs::SetInMemoryOnly(was);
            if (!save) qx::PlayerPrefs::Reload();
        }
    } keep{options.saveProgress};
    qx::Random::Seed(options.seed);
    std::optional<InputScript> script;
    if (!options.input.empty()) {
        script = InputScript::Load(options.input);
    }
    InputScript* replay = script ? &*script : nullptr;
    qx::Input::Reset();
    std::string scene = options.scene;
    if (!options.map.empty()) {
        qx::NetService& net = qx::NetModule::Of(engine);
        RoomTimes times;
        qx::NetSubscription watch = net.Subscribe(times);
        SaveLoadMap::PlayMapFile(engine, options.map);
        Run(engine, options, replay, [&] {
            if (net.InRoom())
                for (int actor : OtherHeroes(net)) times.met.insert(actor);
        });
        json summary = SaveLoadMap::instance ? SaveLoadMap::instance->Summary() : json::object();
        if (!net.IsOfflineMode()) summary["net"] = RoomSummary(net, times);
        summary["steps"] = qx::Time::fixedStepCount;
        if (GameScr::instance) summary["level"] = GameScr::instance->Summary();
        if (replay) {
            summary["input"] = {{"events", replay->Events().size()}};
            summary["hero"] = HeroState();
        }
        return summary;
    }
    if (!options.edit.empty()) {
        OpenEditor(engine, options.edit);
        Run(engine, options, replay);
        return EditorSummary();
    }
    if (scene.empty()) {
        auto order = qx::Engine::BuildOrder();
        if (!order.empty()) scene = order.front();
    }
    engine.LoadSceneNow(scene);
    Run(engine, options, replay);

    json roots = json::array();
    std::function<json(qx::Transform*)> describe = [&](qx::Transform* t) {
        auto p = t->position();
        json node{{"name", t->gameObject()->name},
                  {"active", t->gameObject()->activeInHierarchy()},
                  {"position", {p.x, p.y}},
                  {"rotation", t->eulerAngles().z}};
        json comps = json::array();
        for (auto& c : t->gameObject()->Components())
            if (c.get() != t) comps.push_back(std::string(c->ClassName()));
        if (!comps.empty()) node["components"] = comps;
        json children = json::array();
        for (auto* c : t->Children())
            children.push_back(describe(c));
        if (!children.empty()) node["children"] = children;
        return node;
    };
    for (auto* r : engine.Roots())
        roots.push_back(describe(r));
    json summary{{"scene", engine.ActiveSceneName()}, {"steps", qx::Time::fixedStepCount},
                 {"frames", qx::Time::frameCount},    {"time", qx::Time::time},
                 {"objects", engine.ObjectCount()},   {"roots", roots},
                 {"gameState", GameStateName(MyConst::gameState)}, {"mode", GameScr::mode}};
    // A run through the menu tells where it ended: the window shown, or the level being played.
    if (MenuScr* menu = MenuScr::instance.get()) summary["window"] = menu->OpenWindowName();
    if (GameScr::instance) summary["level"] = GameScr::instance->Summary();
    if (replay) summary["input"] = {{"events", replay->Events().size()}};
    return summary;
}
