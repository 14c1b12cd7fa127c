#include "platform/Engine.h"

#include <utility>
#include "platform/input/WorldPointer.h"

#include <algorithm>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Prefetch.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

namespace qx {

struct Invocation {
    Component* target;
    LifeHold life;
    std::string method;
    double due;
    float period;
    bool repeat;
    int64_t frameMade;
    uint64_t seq;
    bool finished = false;
};

namespace {
Engine* currentEngine = nullptr;
// Counts additions to and removals from objects' component lists, so a teardown walking a flat copy
// of them can tell when a callback changed one.
thread_local uint64_t componentListEdits = 0;

bool Before(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->InstanceId() < b->InstanceId();
}

// Frees objects in list order with each one's memory, components and their tokens fetched a few
// objects ahead: a large world otherwise stalls on every one of them in turn.
void FreeObjects(std::vector<std::unique_ptr<GameObject>>& list) {
    constexpr size_t step = 4;
    const size_t n = list.size();
    auto peek = [&](size_t i) -> const GameObject* { return i < n ? list[i].get() : nullptr; };
    for (size_t i = 0; i < n; ++i) {
        if (const GameObject* g = peek(i + 3 * step)) PrefetchLinesForWrite(g, sizeof(GameObject));
        if (const GameObject* g = peek(i + 2 * step)) Prefetch(g->Components().data());
        if (const GameObject* g = peek(i + step)) {
            PrefetchLinesForWrite(g->transform(), sizeof(Transform));
            for (auto& c : g->Components()) PrefetchForWrite(c.get());
        }
        // Each component's class, on the line fetched above, says how far the rest of it reaches: its
        // destructor reads members all through it.
        if (const GameObject* g = peek(i + step / 2))
            for (auto& c : g->Components())
                if (const ClassInfo* k = c->Class(); k && c.get() != g->transform() && k->size > 64)
                    PrefetchLinesForWrite(reinterpret_cast<const char*>(c.get()) + 64, k->size - 64);
        if (const GameObject* g = peek(i + 1))
            for (auto& c : g->Components()) PrefetchForWrite(c->LifeIfMade());
        list[i].reset();
    }
    list.clear();
}

// DestroyTrees' working lists, kept from one teardown to the next: fresh ones for a large world
// land on fresh pages, which the system zeroes first. A teardown started inside another's callback
// takes lists of its own.
struct TreeScratch {
    struct Lists {
        std::vector<GameObject*> subtree;
        std::vector<Transform*> stack;
        // Every component of a tree in order, transforms tagged in the low bit; where each object's end.
        std::vector<uintptr_t> all;
        std::vector<size_t> ends;
        // The same for the components the callback passes call.
        std::vector<uintptr_t> calls;
        std::vector<size_t> callEnds;
    };
    // Lists far larger than any teardown has needed lately are given back.
    static constexpr size_t kKeepBytes = size_t{1} << 20;

    class Use {
    public:
        // Only a teardown of many trees (a scene's, a world's) trims: one object's must not drop
        // what the next scene change needs.
        explicit Use(bool mayTrim) : lists(shared.busy ? own : shared.lists), outer(!shared.busy), trim(mayTrim) {
            shared.busy = true;
        }
        ~Use() {
            if (!outer) return;
            shared.busy = false;
            if (!trim) return;
            Trim(lists.subtree, peak.subtree);
            Trim(lists.stack, peak.subtree);
            Trim(lists.all, peak.all);
            Trim(lists.ends, peak.ends);
            Trim(lists.calls, peak.calls);
            Trim(lists.callEnds, peak.ends);
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        // Called after each tree, while the lists hold it.
        void Note() {
            peak.subtree = std::max(peak.subtree, lists.subtree.size());
            peak.all = std::max(peak.all, lists.all.size());
            peak.ends = std::max(peak.ends, lists.ends.size());
            peak.calls = std::max(peak.calls, lists.calls.size());
        }
        Lists& lists;

    private:
        template <class V>
        static void Trim(V& v, size_t used) {
            if (v.capacity() * sizeof(v[0]) > kKeepBytes && v.capacity() > 8 * used) V().swap(v);
        }
        struct {
            size_t subtree = 0, all = 0, ends = 0, calls = 0;
        } peak;
        Lists own;
        bool outer, trim;
    };

    Lists lists;
    bool busy = false;
    static thread_local TreeScratch shared;
};
thread_local TreeScratch TreeScratch::shared;

void LoadExecutionOrder() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    auto text = Content::ReadText("execution_order.json");
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto& [name, value] : j.items()) Registry::SetOrder(name, ReadNumber<int>(value));
    } catch (const std::exception& e) {
        Log::Error(std::string("execution_order.json: ") + e.what());
    }
}
} // namespace

Engine::Engine() {
    previous = currentEngine;
    currentEngine = this;
    Time::Reset();
    LoadExecutionOrder();
}

Engine::~Engine() {
    // Tear down without callbacks into half-destroyed state: objects first, then modules.
    shuttingDown = true;
    routines.clear();
    invokes.clear();
    std::vector<GameObject*> tops;
    for (Transform* r : roots.Items()) tops.push_back(r->gameObject());
    DestroyTrees(tops, false);
    roots.Clear();
    // Everything goes: the lists are dropped whole instead of being searched for the dead.
    fixedList.clear();
    updateList.clear();
    lateList.clear();
    pendingStart.clear();
    FreeObjects(objects);
    deadComponents.clear();
    modules.clear();
    PlayerPrefs::Save();
    if (currentEngine == this) currentEngine = previous;
}

Engine* Engine::Current() { return currentEngine; }

void Engine::LogFault(const Component* c, const char* what, const char* message) {
    std::string text = "Exception in ";
    if (c) {
        text += std::string(c->ClassName()) + "." + what;
        if (c->gameObject()) text += " on '" + c->gameObject()->name + "'";
    } else {
        text += what;
    }
    text += ": ";
    text += message;
    Log::Error(text);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::NewObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name = std::move(name);
    raw->eng = this;
    auto tr = std::make_unique<Transform>();
    Transform* t = tr.get();
    tr->owner = raw;
    static const ClassInfo* const transformClass = Registry::Find(std::type_index(typeid(Transform)));
    tr->classInfo = transformClass;
    tr->awakened = true;
    raw->tr = t;
    raw->components.push_back(std::move(tr));
    objects.push_back(std::move(go));
    ++liveObjects;
    if (parent) {
        t->parentTr = parent;
        parent->children.PushBack(t);
        raw->SetHierarchyActive(parent->gameObject()->activeInHierarchy());
    } else {
        AttachRoot(t);
    }
    return raw;
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) { return NewObject(std::move(name), parent); }

void Engine::AttachRoot(Transform* t) { roots.PushBack(t); }

void Engine::DetachRoot(Transform* t) { roots.Remove(t); }

void Engine::OnComponentAdded(Component* c) {
    ++componentListEdits;
    GameObject* go = c->gameObject();
    if (go->building) return;  // the tree builder awakens after fields are set
    if (go->activeInHierarchy()) {
        Awaken(c);
        if (c->enabled()) CallOnEnable(c);
    }
}

void Engine::Awaken(Component* c) {
    if (c->awakened || c->destroying) return;
    c->awakened = true;
    Guard(c, "Awake", [&] { c->Awake(); });
}

void Engine::CallOnEnable(Component* c) {
    if (c->enabledCalled || c->destroying) return;
    c->enabledCalled = true;
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
    if (!c->started) QueueStart(c);
}

void Engine::CallOnDisable(Component* c) {
    if (!c->enabledCalled) return;
    c->enabledCalled = false;
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

void Engine::QueueStart(Component* c) {
    if (c->startQueued || c->started) return;
    c->startQueued = true;
    pendingStart.push_back(c);
}

void Engine::AwakenNew(std::vector<Component*>& created) {
    auto byOrder = [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    };
    // Most small trees come in order already; sorting them would take a buffer each time.
    if (!std::is_sorted(created.begin(), created.end(), byOrder))
        std::stable_sort(created.begin(), created.end(), byOrder);
    // Awake then OnEnable per component, skipping what an earlier Awake destroyed or deactivated.
    for (Component* c : created) {
        if (c->destroying || !c->gameObject()->activeInHierarchy()) continue;
        Awaken(c);
        if (c->enabled() && c->gameObject()->activeInHierarchy()) CallOnEnable(c);
    }
}

void Engine::RefreshActive(GameObject* go) {
    Transform* parent = go->transform()->parent();
    bool should = go->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
    if (should == go->activeInHierarchy()) return;
    // Top-down in depth-first order; a subtree whose state holds is not entered.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        Transform* p = g->transform()->parent();
        bool now = g->activeSelf() && (!p || p->gameObject()->activeInHierarchy());
        if (now == g->hierarchyActive) continue;
        g->SetHierarchyActive(now);
        changed.push_back(g);
        const auto& kids = g->transform()->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    if (go->building) return;
    for (GameObject* g : changed) {
        std::vector<Component*> list;
        for (auto& c : g->components) list.push_back(c.get());
        for (Component* c : list) {
            if (c->destroying) continue;
            if (should) {
                if (!g->activeInHierarchy()) break;
                Awaken(c);
                if (c->enabled() && g->activeInHierarchy()) CallOnEnable(c);
            } else {
                CallOnDisable(c);
                StopRoutinesOf(c);
            }
        }
    }
}

void Engine::OnEnabledChanged(Component* c) {
    if (!c->awakened || !c->gameObject()->activeInHierarchy()) return;
    if (c->enabled()) CallOnEnable(c);
    else CallOnDisable(c);
}

void Engine::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    if (delay > 0.f) {
        timedDestroys.push_back({Ref<Object>(obj), Time::time + delay});
        return;
    }
    pendingDestroy.push_back(Ref<Object>(obj));
}

void Engine::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(c);
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    go->transform()->root()->gameObject()->dontDestroyOnLoad = true;
}

void Engine::DestroyTrees(const std::vector<GameObject*>& tops, bool detach) {
    // Routines and delayed calls by host, gathered once: stopping them per component by scanning
    // every list would make a large teardown quadratic.
    std::unordered_map<const Component*, std::vector<RoutineState*>> routinesOf;
    std::unordered_map<const Component*, std::vector<Invocation*>> invokesOf;
    for (auto& r : routines)
        if (!r->stopped && !r->done && r->hostLife->alive) routinesOf[r->host].push_back(r.get());
    for (auto& inv : invokes)
        if (!inv->finished && inv->life->alive) invokesOf[inv->target].push_back(inv.get());
    const bool anyHosted = !routinesOf.empty() || !invokesOf.empty();
    auto disable = [&](Component* c) {
        CallOnDisable(c);
        if (!anyHosted) return;
        if (auto it = routinesOf.find(c); it != routinesOf.end())
            for (RoutineState* r : it->second) r->stopped = true;
        if (auto it = invokesOf.find(c); it != invokesOf.end())
            for (Invocation* inv : it->second) inv->finished = true;
    };
    // A large tree does not fit the cache: every pass walks a flat list and fetches a few entries
    // ahead, so it does not stall on each object and component in turn.
    constexpr size_t ahead = 8;
    // Most components' callbacks are empty or short: the loops that call them fetch further ahead.
    constexpr size_t callAhead = 2 * ahead;
    auto fetch = [](const void* p) {
        PrefetchForWrite(p);
        PrefetchForWrite(static_cast<const char*>(p) + 63);  // the flags may sit on the next line
    };
    TreeScratch::Use use(tops.size() > 1);
    auto& subtree = use.lists.subtree;
    auto& stack = use.lists.stack;
    auto& all = use.lists.all;
    auto& ends = use.lists.ends;
    auto& called = use.lists.calls;
    auto& callEnds = use.lists.callEnds;
    auto call = [&](size_t i) { return reinterpret_cast<Component*>(called[i] & ~uintptr_t{1}); };
    auto at = [&](size_t i) { return reinterpret_cast<Component*>(all[i] & ~uintptr_t{1}); };
    auto gather = [&] {
        all.clear();
        ends.clear();
        called.clear();
        callEnds.clear();
        // A level's objects average over four components: no regrowth on first use.
        all.reserve(subtree.size() * 6);
        called.reserve(subtree.size() * 3);
        for (size_t i = 0; i < subtree.size(); ++i) {
            if (i + 2 * ahead < subtree.size()) PrefetchLinesForWrite(subtree[i + 2 * ahead], sizeof(GameObject));
            if (i + ahead < subtree.size()) Prefetch(subtree[i + ahead]->components.data());
            GameObject* g = subtree[i];
            g->destroying = true;  // again, after a callback edited a list: a no-op then
            const auto& list = g->components;
            for (size_t k = 0; k < list.size(); ++k) {
                const uintptr_t entry = reinterpret_cast<uintptr_t>(list[k].get()) | (list[k].get() == g->tr ? 1 : 0);
                all.push_back(entry);
                if (g->CalledInTeardown(k)) called.push_back(entry);
            }
            ends.push_back(all.size());
            callEnds.push_back(called.size());
        }
    };
    for (GameObject* go : tops) {
        if (go->destroying) continue;
        subtree.clear();
        // The walk reads transforms only (owner and child list); the objects and their component
        // lists then come in one flat pass, each fetched a fixed distance ahead.
        stack.assign(1, go->tr);
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            const size_t n = stack.size();
            if (n >= 2 * ahead) {
                const Transform* u = stack[n - 2 * ahead];
                Prefetch(&u->owner);
                Prefetch(&u->children);
            }
            if (n >= ahead) Prefetch(stack[n - ahead]->children.Slots().data());
            subtree.push_back(t->owner);
            const auto& kids = t->children.Slots();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if (Transform* k = *it) {
                    // Pushed last, popped first: the next few pops are these.
                    Prefetch(&k->owner);
                    Prefetch(&k->children);
                    stack.push_back(k);
                }
        }
        gather();
        const uint64_t edits = componentListEdits;
        size_t done = 0;
        for (; done < called.size() && componentListEdits == edits; ++done) {
            if (done + callAhead < called.size()) fetch(call(done + callAhead));
            disable(call(done));
        }
        if (componentListEdits != edits) {
            // An OnDisable added or removed a component (rare): the rest goes object by object,
            // over each list as it is now, and the later passes take the lists anew. Where the last
            // one called has left its list, its object's list is gone over again: a second OnDisable
            // call is a no-op.
            size_t j = static_cast<size_t>(std::upper_bound(callEnds.begin(), callEnds.end(), done - 1) -
                                           callEnds.begin());
            auto& own = subtree[j]->components;
            const Component* last = call(done - 1);
            size_t k = 0;
            if (auto it = std::find_if(own.begin(), own.end(), [&](auto& c) { return c.get() == last; });
                it != own.end())
                k = static_cast<size_t>(it - own.begin()) + 1;
            for (; j < subtree.size(); ++j, k = 0) {
                GameObject* g = subtree[j];
                for (; k < g->components.size(); ++k)
                    if (g->CalledInTeardown(k)) disable(g->components[k].get());
            }
            gather();
        }
        for (size_t i = 0; i < called.size(); ++i) {
            if (i + callAhead < called.size()) fetch(call(i + callAhead));
            Component* c = call(i);
            // One destroyed on its own by an earlier callback has had its OnDestroy.
            if (c->destroying) continue;
            c->destroying = true;
            if (c->awakened && !(called[i] & 1)) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        if (detach) go->transform()->DetachFromParent();
        // Gone only now, all together: handles into the tree read alive in every callback above.
        // One destroyed on its own by a callback has left the lists and is marked already.
        // One pass, object by object: each component's line is fetched far ahead, its token (when it
        // has one) nearer, once the line is there to say where the token is.
        constexpr size_t far = 3 * ahead;
        for (size_t j = 0, i = 0; j < subtree.size(); ++j) {
            if (j + ahead < subtree.size()) PrefetchForWrite(subtree[j + ahead]);
            if (j + ahead / 2 < subtree.size())
                if (LifeToken* l = subtree[j + ahead / 2]->LifeIfMade()) PrefetchForWrite(l);
            subtree[j]->MarkDead();
            for (; i < ends[j]; ++i) {
                if (i + far < all.size()) PrefetchForWrite(at(i + far));
                if (i + ahead < all.size())
                    if (LifeToken* l = at(i + ahead)->LifeIfMade()) PrefetchForWrite(l);
                Component* c = at(i);
                c->destroying = true;  // those no callback pass called, too
                c->MarkDead();
            }
        }
        liveObjects -= subtree.size();
        use.Note();
    }
    // What the callbacks above started on the dying hosts ends with them.
    for (auto& r : routines)
        if (!r->hostLife->alive) r->stopped = true;
    for (auto& inv : invokes)
        if (!inv->life->alive) inv->finished = true;
    needsCompaction = true;
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroying) return;
    if (c == c->gameObject()->transform()) {
        Log::Warning("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    CallOnDisable(c);
    StopRoutinesOf(c);
    CancelInvokes(c, {}, true);
    c->destroying = true;
    if (c->awakened) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->MarkDead();
    ++componentListEdits;
    auto& list = c->gameObject()->components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            const auto index = static_cast<size_t>(it - list.begin());
            deadComponents.push_back(std::move(*it));
            list.erase(it);
            c->gameObject()->ComponentErased(index);
            break;
        }
    needsCompaction = true;
}

void Engine::ProcessDestroys() {
    for (size_t i = 0; i < timedDestroys.size();) {
        if (!timedDestroys[i].target) {
            timedDestroys.erase(timedDestroys.begin() + static_cast<long>(i));
        } else if (Time::time >= timedDestroys[i].due) {
            pendingDestroy.push_back(timedDestroys[i].target);
            timedDestroys.erase(timedDestroys.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more: keep going until nothing is left.
    while (!pendingDestroy.empty()) {
        auto batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        for (auto& r : batch)
            if (Object* o = r.get()) DestroyImmediate(o);
    }
}

void Engine::CollectGarbage() {
    if (!needsCompaction) return;
    needsCompaction = false;
    auto deadComp = [](Component* c) { return c->destroying; };
    std::erase_if(fixedList, deadComp);
    std::erase_if(updateList, deadComp);
    std::erase_if(lateList, deadComp);
    std::erase_if(pendingStart, deadComp);
    std::erase_if(startedFixed, deadComp);
    std::erase_if(startedUpdate, deadComp);
    std::erase_if(startedLate, deadComp);
    for (Component*& c : startBatch)
        if (c && c->destroying) c = nullptr;
    for (auto& o : objects)
        if (o->destroying) deadObjects.push_back(std::move(o));
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
    FreeObjects(deadObjects);
    deadComponents.clear();
}

GameObject* Engine::Find(std::string_view name) const {
    for (auto& o : objects)
        if (o && !o->destroying && o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (auto& o : objects)
        if (o && !o->destroying && o->activeInHierarchy() && o->tag == tag) return o.get();
    return nullptr;
}

// ---------------------------------------------------------------- frame loop

namespace {
// Appends a sorted run to a sorted list and merges the two: one move per entry, where inserting
// each at its place shifted the list once per entry.
void MergeStarted(std::vector<Component*>& list, std::vector<Component*>& started) {
    if (started.empty()) return;
    const auto mid = static_cast<std::ptrdiff_t>(list.size());
    list.insert(list.end(), started.begin(), started.end());
    started.clear();
    if (mid > 0 && Before(list[static_cast<size_t>(mid)], list[static_cast<size_t>(mid) - 1]))
        std::inplace_merge(list.begin(), list.begin() + mid, list.end(), Before);
}

// The Start queue in (execution order, instance id) order: a map queues hundreds of thousands at
// once. Few classes share a batch, so entries are dealt into one run per order value.
struct StartKey {
    int order;
    uint64_t id;
    Component* c;
};
void SortStarts(std::vector<Component*>& batch) {
    constexpr size_t ahead = 16;
    std::vector<StartKey> keys;
    keys.reserve(batch.size());
    std::vector<int> orders;  // the distinct order values, ascending
    for (size_t i = 0; i < batch.size(); ++i) {
        if (i + ahead < batch.size()) Prefetch(batch[i + ahead]);
        Component* c = batch[i];
        const int order = c->ExecutionOrder();
        keys.push_back({order, c->InstanceId(), c});
        if (orders.empty() || orders.back() != order) {
            auto at = std::lower_bound(orders.begin(), orders.end(), order);
            if (at == orders.end() || *at != order) orders.insert(at, order);
        }
    }
    if (keys.size() < 256) {
        std::sort(keys.begin(), keys.end(),
                  [](const StartKey& a, const StartKey& b) { return a.order != b.order ? a.order < b.order : a.id < b.id; });
        for (size_t i = 0; i < keys.size(); ++i) batch[i] = keys[i].c;
        return;
    }
    std::vector<size_t> start(orders.size() + 1, 0);
    std::vector<uint32_t> run(keys.size());
    size_t last = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (orders[last] != keys[i].order)
            last = static_cast<size_t>(std::lower_bound(orders.begin(), orders.end(), keys[i].order) - orders.begin());
        run[i] = static_cast<uint32_t>(last);
        ++start[last + 1];
    }
    for (size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
    std::vector<StartKey> sorted(keys.size());
    std::vector<size_t> next(start.begin(), start.end() - 1);
    // Ids are unique and a batch's lie close together: dealt in id order through a table indexed by
    // id, each run comes out sorted with no comparisons. Spread-out ids sort each run instead.
    uint64_t low = UINT64_MAX, high = 0;
    for (const StartKey& k : keys) {
        low = std::min(low, k.id);
        high = std::max(high, k.id);
    }
    if (high - low < 4 * keys.size()) {
        std::vector<uint32_t> byId(high - low + 1, 0);  // index into keys + 1; 0 for none
        for (size_t i = 0; i < keys.size(); ++i) byId[keys[i].id - low] = static_cast<uint32_t>(i + 1);
        for (uint32_t k : byId)
            if (k) sorted[next[run[k - 1]]++] = keys[k - 1];
    } else {
        for (size_t i = 0; i < keys.size(); ++i) sorted[next[run[i]]++] = keys[i];
        auto byId = [](const StartKey& a, const StartKey& b) { return a.id < b.id; };
        for (size_t r = 0; r + 1 < start.size(); ++r) {
            auto b = sorted.begin() + static_cast<std::ptrdiff_t>(start[r]);
            auto e = sorted.begin() + static_cast<std::ptrdiff_t>(start[r + 1]);
            if (!std::is_sorted(b, e, byId)) std::sort(b, e, byId);
        }
    }
    for (size_t i = 0; i < sorted.size(); ++i) batch[i] = sorted[i].c;
}
} // namespace

void Engine::RunStarts() {
    // A Start that steps the engine leaves the new queue to the next step.
    if (pendingStart.empty() || !startBatch.empty()) return;
    startBatch = std::move(pendingStart);
    pendingStart.clear();
    SortStarts(startBatch);
    // The started join their lists in one merge at the end; a Start that frees dead components
    // (a scene loaded now) clears their entries here first.
    for (size_t i = 0; i < startBatch.size(); ++i) {
        if (i + 8 < startBatch.size() && startBatch[i + 8]) PrefetchForWrite(startBatch[i + 8]);
        Component* c = startBatch[i];
        if (!c) continue;
        c->startQueued = false;
        if (c->destroying || c->started || !c->isActiveAndEnabled()) continue;
        c->started = true;
        Guard(c, "Start", [&] { c->Start(); });
        if (c->destroying) continue;
        if (c->callbacks & kCallFixedUpdate) startedFixed.push_back(c);
        if (c->callbacks & kCallUpdate) startedUpdate.push_back(c);
        if (c->callbacks & kCallLateUpdate) startedLate.push_back(c);
    }
    startBatch.clear();
    MergeStarted(fixedList, startedFixed);
    MergeStarted(updateList, startedUpdate);
    MergeStarted(lateList, startedLate);
}

template <void (Component::*fn)()>
void Engine::RunPhase(std::vector<Component*>& list, const char* what) {
    // Entries are only added between phases (in RunStarts), so indices stay valid.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->destroying || !c->isEnabled || !c->ownerActive) continue;
        Guard(c, what, [&] { (c->*fn)(); });
    }
}

void Engine::FixedStep() {
    ++Time::fixedStepCount;
    Time::fixedTime += Time::fixedDeltaTime;
    float frameDelta = Time::deltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    RunStarts();
    RunPhase<&Component::FixedUpdate>(fixedList, "FixedUpdate");
    ResumeRoutines(RoutineState::Wait::Step);
    if (hooks.physicsStep) hooks.physicsStep(Time::fixedDeltaTime);
    if (hooks.contacts) hooks.contacts();
    Time::inFixedTimeStep = false;
    Time::deltaTime = frameDelta;
}

void Engine::Frame(float realDeltaTime) {
    // What runs inside the frame reaches this engine through Current(), when a process has several.
    struct Scope {
        Engine* saved;
        ~Scope() { currentEngine = saved; }
    } scope{std::exchange(currentEngine, this)};
    ++Time::frameCount;
    Time::unscaledDeltaTime = realDeltaTime;
    Time::unscaledTime += realDeltaTime;
    // The backend feeds this frame's events, then the input state turns them into downs and ups.
    if (hooks.input) hooks.input();
    Input::BeginFrame();
    if (hooks.network) hooks.network();
    if (auto* pointer = FindModule<WorldPointer>()) pointer->Dispatch();

    float dt = std::min(realDeltaTime, Time::maximumDeltaTime) * std::max(Time::timeScale, 0.f);
    Time::deltaTime = dt;
    Time::time += dt;
    // Fixed steps catch up with scaled time; a tiny tolerance keeps one-step-per-frame runs exact.
    constexpr int kMaxSteps = 8;
    int steps = 0;
    while (Time::fixedTime + Time::fixedDeltaTime <= Time::time + 1e-6 && steps < kMaxSteps) {
        FixedStep();
        ++steps;
    }
    if (steps == kMaxSteps && Time::fixedTime + Time::fixedDeltaTime <= Time::time) Time::fixedTime = Time::time;

    RunStarts();
    RunPhase<&Component::Update>(updateList, "Update");
    ResumeRoutines(RoutineState::Wait::Frame);
    RunInvokes();
    RunPhase<&Component::LateUpdate>(lateList, "LateUpdate");
    if (hooks.render) hooks.render();
    if (hooks.audio) hooks.audio(realDeltaTime);
    ProcessDestroys();
    CollectGarbage();
    ApplyPendingScene();
    PlayerPrefs::Save();
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* host, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    if (host->destroying || !host->gameObject()->activeInHierarchy()) {
        handle.destroy();
        Log::Warning(std::string("Routine not started: ") + std::string(host->ClassName()) + " on '" +
                     host->gameObject()->name + "' is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->root = handle;
    state->current = handle;
    state->host = host;
    state->hostLife = host->Life();
    host->gameObject()->CallInTeardown(host);
    handle.promise().state = state.get();
    routines.push_back(state);
    // The first step runs inside the starting call.
    handle.resume();
    if (state->done && handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            LogFault(host, "routine", e.what());
        } catch (...) {
            LogFault(host, "routine", "unknown exception");
        }
    }
    return RoutineHandle(state);
}

void Engine::StopRoutine(const RoutineHandle& h) {
    if (auto s = h.State().lock()) s->stopped = true;
}

void Engine::StopRoutinesOf(const Component* host) {
    for (auto& s : routines)
        if (s->host == host) s->stopped = true;
}

void Engine::ResumeRoutines(RoutineState::Wait kind) {
    size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto s = routines[i];  // keep alive while it runs
        if (s->done || s->stopped) continue;
        if (!s->hostLife->alive) {
            s->stopped = true;
            continue;
        }
        bool ready = false;
        switch (s->wait) {
        case RoutineState::Wait::Step:
            ready = kind == RoutineState::Wait::Step && s->stamp < Time::fixedStepCount;
            break;
        case RoutineState::Wait::Frame:
            ready = kind == RoutineState::Wait::Frame && s->stamp < Time::frameCount;
            break;
        case RoutineState::Wait::Seconds:
            ready = kind == RoutineState::Wait::Frame && s->stamp < Time::frameCount && Time::time >= s->until;
            break;
        case RoutineState::Wait::Until:
            if (kind == RoutineState::Wait::Frame && s->stamp < Time::frameCount) {
                Guard(s->host, "routine condition", [&] { ready = s->predicate(); });
            }
            break;
        case RoutineState::Wait::None:
            break;
        }
        if (!ready) continue;
        s->wait = RoutineState::Wait::None;
        s->current.resume();
        if (s->done) {
            auto& p = Routine::Handle::from_address(s->root.address()).promise();
            if (p.error) {
                try {
                    std::rethrow_exception(p.error);
                } catch (const std::exception& e) {
                    LogFault(s->host, "routine", e.what());
                } catch (...) {
                    LogFault(s->host, "routine", "unknown exception");
                }
            }
        }
    }
    std::erase_if(routines, [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Component* c, std::string_view method, float delay, float period, bool repeat) {
    if (!c->Class() || !c->Class()->FindMethod(method)) {
        Log::Warning(std::string("Trying to Invoke method: ") + std::string(c->ClassName()) + "." +
                     std::string(method) + " couldn't be called.");
        return;
    }
    auto inv = std::make_shared<Invocation>();
    inv->target = c;
    inv->life = c->Life();
    if (GameObject* g = c->gameObject()) g->CallInTeardown(c);
    inv->method = std::string(method);
    inv->due = Time::time + std::max(delay, 0.f);
    inv->period = period;
    inv->repeat = repeat;
    inv->frameMade = Time::frameCount;
    inv->seq = ++invokeSeq;
    invokes.push_back(std::move(inv));
}

void Engine::CancelInvokes(const Component* c, std::string_view method, bool all) {
    for (auto& inv : invokes)
        if (inv->target == c && (all || inv->method == method)) inv->finished = true;
}

bool Engine::HasInvoke(const Component* c, std::string_view method, bool any) const {
    for (auto& inv : invokes)
        if (!inv->finished && inv->target == c && inv->life->alive && (any || inv->method == method)) return true;
    return false;
}

void Engine::RunInvokes() {
    std::vector<std::shared_ptr<Invocation>> due;
    for (auto& inv : invokes)
        if (!inv->finished && inv->life->alive && inv->frameMade < Time::frameCount && Time::time >= inv->due)
            due.push_back(inv);
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (auto& inv : due) {
        if (inv->finished || !inv->life->alive) continue;
        if (inv->repeat) {
            if (inv->period > 0.f) inv->due += inv->period;
            else inv->due = Time::time;
            inv->frameMade = Time::frameCount;
        } else {
            inv->finished = true;
        }
        Component* c = inv->target;
        Guard(c, inv->method.c_str(), [&] { c->CallMethod(inv->method); });
    }
    std::erase_if(invokes, [](auto& inv) { return inv->finished || !inv->life->alive; });
}

} // namespace qx
