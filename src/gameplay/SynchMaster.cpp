/*
 * Records the level's stateful objects in Awake and then puts those lists to two uses. For a
 * respawn, refresh() rebuilds the optional recreate object, calls Refresh on what IRList holds and
 * destroys what was queued in destroyOnRefresh. For a late joiner, COSSync on the master packs the
 * state of COSlist into "goSyncCOS", and goSyncCOS on the receiving side checks it and hands it to
 * ApplySync. The two sides pair objects by index alone, so COSlist must come out in the same order
 * for both, and destroyed objects keep their slots.
 */
#include "gameplay/SynchMaster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/IRefresh.h"
#include "gameplay/GameScr.h"
#include "platform/ComponentCast.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefetch.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "world/CommonObjScr.h"
#include "world/GroundRefreshScr.h"
#include "world/MoveGO.h"

QX_COMPONENT(SynchMaster) {
    r.field("recreate", &SynchMaster::recreate).order(-300);
}

void SynchMaster::Awake() {
    instance = this;
    GameScr* gs = GameScr::instance.get();
    if (gs && gs->worldGo) {
        qx::Transform* root = gs->worldGo->transform();
        // The level controller's walk, when nothing was made or destroyed since.
        std::shared_ptr<WorldCensus> census = gs->TakeCensus();
        if (!census || census->root != root || census->frame != qx::Time::frameCount ||
            census->objects != gameObject()->engine()->ObjectCount())
            census = std::make_shared<WorldCensus>(Census(root));
        Register(*census);
    }
    // Made after the walk, so the copy's own objects are not part of the census registered above.
    if (recreate) MakeRecreate();
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    // Subscribed last: by now COSlist is filled, and both the sending and the receiving of
    // "goSyncCOS" depend on it.
    viewSub = net.RegisterView(VIEW_ID, *this);
    roomSub = net.Subscribe(*this);
}

WorldCensus SynchMaster::Census(qx::Transform* root) {
    WorldCensus census;
    census.root = root;
    census.frame = qx::Time::frameCount;
    census.objects = root->gameObject()->engine()->ObjectCount();
    // The tree order first, from the transforms alone; an explicit stack: maps nest objects deeper
    // than the call stack should go.
    constexpr size_t ahead = 8;
    std::vector<qx::GameObject*> order;
    order.reserve(census.objects);
    std::vector<qx::Transform*> stack{root};
    while (!stack.empty()) {
        qx::Transform* t = stack.back();
        stack.pop_back();
        // The entry eight below the top will be popped soon, so its memory is requested early.
        // This changes speed only, never the order.
        if (stack.size() >= ahead) qx::Prefetch(stack[stack.size() - ahead]);
        order.push_back(t->gameObject());
        const auto& children = t->Children();
        // Pushed in reverse so that the first child is popped first: for children A and B, A and
        // its whole subtree come before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    // Then every component of every object: a map's objects and components lie all over memory, so
    // the ones a few steps on are fetched while this one is read (object, its list, its components).
    const size_t n = order.size();
    for (size_t i = 0; i < n; ++i) {
        // With ahead at 8, this step requests object i + 16, the component list of object i + 8
        // and the components of object i + 4. Each stage reads what the one before it requested,
        // so the distances must keep this order.
        if (i + 2 * ahead < n) qx::Prefetch(order[i + 2 * ahead]);
        if (i + ahead < n) qx::Prefetch(order[i + ahead]->Components().data());
        if (i + ahead / 2 < n)
            for (const auto& c : order[i + ahead / 2]->Components()) qx::Prefetch(c.get());
        qx::GameObject* go = order[i];
        const bool active = go->activeInHierarchy();
        // One pass over the components: this runs for every object of the map.
        bool mover = false, common = false;
        for (auto& c : go->Components()) {
            mover = mover || qx::ComponentCast<MoveGO>(c.get());
            // activeCommons takes every match on an active object, whereas commons below takes at
            // most one per object and ignores whether it is active.
            if (auto* cos = qx::ComponentCast<CommonObjScr>(c.get())) {
                common = true;
                if (active) census.activeCommons.push_back(cos);
            }
            // The component is stored beside the interface because only the component reference
            // can tell later that the object is gone.
            if (auto* ir = qx::ComponentCast<IRefresh>(c.get())) census.refreshers.push_back({c.get(), ir});
        }
        if (auto* m = mover ? go->GetComponent<MoveGO>() : nullptr) census.movers.emplace_back(m);
        // Appended in tree order, which becomes the order of COSlist and so the index that
        // "goSyncCOS" relies on.
        if (auto* cos = common ? go->GetComponent<CommonObjScr>() : nullptr) census.commons.emplace_back(cos);
    }
    return census;
}

// Movers and commons are moved out of the census, so its lists of them are spent afterwards; the
// refresher entries are copied.
void SynchMaster::Register(WorldCensus& census) {
    // What went away since the walk is not listed.
    for (auto& m : census.movers)
        if (m) PMSlist.push_back(std::move(m));
    for (auto& cos : census.commons)
        if (cos) COSlist.push_back(std::move(cos));
    for (auto& e : census.refreshers) {
        if (!e.owner) continue;
        IRList.push_back(e);
        // Check runs while the level is still in its starting state; Refresh later returns the
        // object to what was remembered here.
        e.ir->Check();
    }
}

void SynchMaster::MakeRecreate() {
    oldRecreate = gameObject()->engine()->Instantiate(recreate.get());
    if (oldRecreate) oldRecreate->SetActive(true);
}

void SynchMaster::AddRefreshTile(IRefresh* obj, bool checkForDouble) {
    if (!obj) return;
    if (checkForDouble &&
        std::any_of(IRList.begin(), IRList.end(), [obj](const RefreshEntry& e) { return e.ir == obj; }))
        return;
    // The cross cast finds the component behind the interface. It becomes the owner, and refresh()
    // skips an entry whose owner is empty.
    IRList.push_back({dynamic_cast<qx::Component*>(obj), obj});
}

void SynchMaster::RemoveRefreshTile(IRefresh* obj) {
    // A level torn down whole takes this list with it: no search through it for every crate.
    const qx::Engine* engine = gameObject()->engine();
    // An object under a root marked dontDestroyOnLoad outlives a scene unload, and so does its
    // list, which is why that case still removes the entry.
    if (engine->ShuttingDown() ||
        (engine->UnloadingScene() && !transform()->root()->gameObject()->dontDestroyOnLoad))
        return;
    // Only the first match goes; an object added twice without checkForDouble keeps its other
    // entry.
    auto it = std::find_if(IRList.begin(), IRList.end(), [obj](const RefreshEntry& e) { return e.ir == obj; });
    if (it != IRList.end()) IRList.erase(it);
}

void SynchMaster::AddToGroundList(GroundRefreshScr* obj) {
    grsList.emplace_back(obj);
}

void SynchMaster::GroundRefresh() {
    // A refresh may queue pickups again; those wait for the next landing.
    std::vector<qx::Ref<GroundRefreshScr>> queued;
    queued.swap(grsList);
    for (auto& g : queued)
        if (g) g->Refresh();
}

void SynchMaster::refresh() {
    if (recreate) {
        // The old copy is handed to Destroy before MakeRecreate overwrites oldRecreate, the only
        // reference kept to it here.
        if (oldRecreate) gameObject()->engine()->Destroy(oldRecreate.get());
        MakeRecreate();
    }
    // Entries registered during a refresh are restored from the next one on.
    const size_t count = IRList.size();
    // count leaves out entries added during the loop, and the second test stops in time if a
    // Refresh removes some.
    for (size_t i = 0; i < count && i < IRList.size(); ++i) {
        // Copied, not referenced: a Refresh that registers another object can reallocate IRList
        // and leave a reference dangling.
        RefreshEntry e = IRList[i];
        if (!e.owner) {
            qx::Log::Warning("refresh null");
            continue;
        }
        // A standard exception from one object is logged and the loop goes on, so the others are
        // still restored.
        try {
            e.ir->Refresh();
        } catch (const std::exception& ex) {
            qx::Log::Warning(std::string("refresh null: ") + ex.what());
        }
    }
    std::vector<qx::Ref<qx::GameObject>> doomed;
    // Emptied before anything is destroyed, so an object queued meanwhile waits for the next
    // refresh.
    doomed.swap(destroyOnRefresh);
    for (auto& go : doomed)
        if (go) gameObject()->engine()->Destroy(go.get());
}

// Returns four parallel arrays, each as long as COSlist; a destroyed object contributes a default
// position and -1 for the other three.
SynchMaster::SyncState SynchMaster::CollectSync() const {
    SyncState s;
    for (const auto& cos : COSlist) {
        // A destroyed object keeps its place so that indices still match.
        s.positions.push_back(cos ? cos->transform()->position() : qx::Vector3{});
        s.actIds.push_back(cos ? cos->act_id : -1);
        s.states.push_back(cos ? cos->state : -1);
        s.players.push_back(cos ? cos->player : -1);
    }
    return s;
}

void SynchMaster::ApplySync(const SyncState& s) {
    // Bounded by the shortest input, so with 50 listed objects and 48 positions only indices 0 to
    // 47 are applied.
    const size_t n = std::min({COSlist.size(), s.positions.size(), s.actIds.size(), s.states.size(),
                               s.players.size()});
    for (size_t i = 0; i < n; ++i)
        if (COSlist[i]) COSlist[i]->Sync(s.positions[i], s.actIds[i], s.states[i], s.players[i]);
}

void SynchMaster::OnPlayerEnteredRoom(const qx::NetPlayer& entered) {
    qx::Log::Debug("OnPlayerEnteredRoom");
    COSSync(entered.actor);
}

void SynchMaster::COSSync(int actor) {
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    if (!net.IsMasterClient() || GameScr::mode != 1 || COSlist.empty()) return;
    const SyncState s = CollectSync();
    qx::NetValue::List positions, actIds, states, players;
    for (size_t i = 0; i < COSlist.size(); ++i) {
        positions.emplace_back(s.positions[i]);
        actIds.emplace_back(s.actIds[i]);
        states.emplace_back(s.states[i]);
        players.emplace_back(s.players[i]);
    }
    // The argument order is a contract with goSyncCOS, whose kinds table and indices expect
    // positions, act ids, states and players. Only the given actor receives the call.
    net.Rpc(VIEW_ID, "goSyncCOS", qx::NetTarget::Player(actor),
            {qx::NetValue(positions), qx::NetValue(actIds), qx::NetValue(states), qx::NetValue(players)});
}

void SynchMaster::OnRemoteCall(const qx::NetCall& call) {
    if (call.method == "goSyncCOS") {
        goSyncCOS(call.args, call.sender);
        return;
    }
    qx::Log::Warning("SynchMaster: refused \"" + call.method + "\" from " + std::to_string(call.sender) +
                     ": no such call");
}

// Checks the whole message before applying any of it, so a refused call leaves every object as it
// was.
void SynchMaster::goSyncCOS(const qx::NetArgs& args, int sender) {
    auto refuse = [&](const std::string& why) {
        qx::Log::Warning("SynchMaster: refused \"goSyncCOS\" from " + std::to_string(sender) + ": " + why);
    };
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    if (sender != net.MasterActor()) return refuse("not from the master");
    using Kind = qx::NetValue::Kind;
    // The required element kind for each argument, by position: vectors first, then three lists of
    // integers.
    const Kind kinds[] = {Kind::Vec3, Kind::Int, Kind::Int, Kind::Int};
    if (args.size() != 4) return refuse("wrong arguments");
    size_t n = COSlist.size();
    bool sameLength = true;
    for (size_t a = 0; a < 4; ++a) {
        if (!args[a].is(Kind::List)) return refuse("wrong arguments");
        const auto& list = args[a].asList();
        for (const qx::NetValue& v : list) {
            if (!v.is(kinds[a])) return refuse("wrong arguments");
            if (a == 0) {
                // NaN or infinity has the right kind but would still end up in an object's
                // position, so each coordinate is tested.
                const qx::Vector3 p = v.asVec3();
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                    return refuse("a position that is not finite");
            }
        }
        // Against 12 listed objects, lists of 12, 12, 10 and 12 entries give n = 10 and clear
        // sameLength.
        n = std::min(n, list.size());
        sameLength = sameLength && list.size() == COSlist.size();
    }
    // Lists of another length than this level's apply to the objects both have.
    if (!sameLength)
        qx::Log::Debug("SynchMaster: late-join state from " + std::to_string(sender) + " applied to " +
                      std::to_string(n) + " of " + std::to_string(COSlist.size()) + " objects");
    SyncState s;
    // n is no larger than any of the four lists, so each index here is in range.
    for (size_t i = 0; i < n; ++i) {
        s.positions.push_back(args[0].asList()[i].asVec3());
        s.actIds.push_back(args[1].asList()[i].asInt());
        s.states.push_back(args[2].asList()[i].asInt());
        s.players.push_back(args[3].asList()[i].asInt());
    }
    ApplySync(s);
}
