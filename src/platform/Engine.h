#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Time.h"

namespace qx {

// A fault in content (templates, scenes): names the file and the path inside it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Engine-wide services owned by the engine (physics world, render lists, ...), created on first use
// and destroyed after every object.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

struct Invocation;

// The object world and its frame loop. One engine is current at a time (tests make their own).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // True while the destructor tears the world down (services then hold back their callbacks).
    bool ShuttingDown() const { return shuttingDown; }

    // ---- objects
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds "content/templates/<path>.json" under parent. Throws ContentError when it is missing
    // or faulty.
    GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view templatePath, Vector3 position, Transform* parent = nullptr);
    // A copy of an existing object tree: registered fields are copied, references inside the tree
    // point into the copy, references outside stay.
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // Builds an object tree from a node in template form; `source` names it in error messages.
    GameObject* InstantiateJson(const nlohmann::json& node, std::string_view source, Transform* parent = nullptr);
    // Template form of an object tree (what Instantiate(original) copies).
    nlohmann::json Serialize(const GameObject* root) const;

    // Destroys at the end of the frame (or after `delay` scaled seconds).
    void Destroy(Object* obj, float delay = 0.f);
    // Destroys now: callbacks run and handles read null at once; memory goes at the frame's end.
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* go);

    const std::vector<Transform*>& Roots() const { return roots.Items(); }
    size_t ObjectCount() const { return liveObjects; }
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* r : Roots())
            if (T* t = r->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* r : Roots()) {
            auto part = r->gameObject()->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // ---- frames
    // One frame of real time: input, 0..n fixed steps, Update, routines, delayed calls,
    // LateUpdate, render, destroys, scene change.
    void Frame(float realDeltaTime);
    // Headless: one frame of exactly one fixed step (at time scale 1).
    void Step() { Frame(Time::fixedDeltaTime); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    int64_t FrameIndex() const { return Time::frameCount; }

    // ---- scenes ("content/scenes/<name>.json"; build order in "content/build.json")
    void LoadScene(std::string_view name);  // at the end of the current frame
    void LoadScene(int buildIndex);
    void LoadSceneNow(std::string_view name);
    const std::string& ActiveSceneName() const { return sceneName; }
    int ActiveSceneIndex() const;
    static std::vector<std::string> BuildOrder();
    // True while a scene change destroys the departing scene's objects all together (objects kept
    // across loads stay); ShuttingDown() is the same for the whole world.
    bool UnloadingScene() const { return unloadingScene; }
    // Number of templates directly inside "content/templates/<folder>".
    static int CountTemplates(std::string_view folder);
    static const nlohmann::json& LoadTemplate(std::string_view path);

    // ---- hooks set by platform services
    struct Hooks {
        std::function<void()> input;
        std::function<void()> network;  // delivers the networking service's events, after input
        std::function<void(float)> physicsStep;
        std::function<void()> contacts;
        std::function<void()> render;
        std::function<void(float)> audio;  // moves sound on by the unscaled frame time
    };
    Hooks hooks;

    template <class T>
    T& Module() {
        auto it = modules.find(typeid(T));
        if (it == modules.end()) it = modules.emplace(typeid(T), std::make_unique<T>(*this)).first;
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindModule() const {
        auto it = modules.find(typeid(T));
        return it == modules.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // ---- used by GameObject, Component and Transform
    void AttachRoot(Transform* t);
    void DetachRoot(Transform* t);
    void OnComponentAdded(Component* c);
    void RefreshActive(GameObject* go);
    void OnEnabledChanged(Component* c);
    void AddInvoke(Component* c, std::string_view method, float delay, float period, bool repeat);
    void CancelInvokes(const Component* c, std::string_view method, bool all);
    bool HasInvoke(const Component* c, std::string_view method, bool any) const;
    RoutineHandle StartRoutine(Component* host, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutinesOf(const Component* host);

    // Every engine callback goes through here: an escaping exception is logged and the frame goes on.
    template <class F>
    static void Guard(const Component* c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogFault(c, what, e.what());
        } catch (...) {
            LogFault(c, what, "unknown exception");
        }
    }
    static void LogFault(const Component* c, const char* what, const char* message);

private:
    friend class Transform;
    struct PendingFields;
    class TreeContext;
    struct NodePlace;
    struct BuildState;
    GameObject* NewObject(std::string name, Transform* parent);
    // Builds a node and its subtree (depth first, without recursion); `place` names it in errors.
    GameObject* BuildNode(const nlohmann::json& node, const NodePlace* place, Transform* parent, TreeContext& ctx,
                          BuildState& build);
    const nlohmann::json* ApplyNode(GameObject* go, const nlohmann::json& node, const NodePlace* place, bool fromTemplate,
                   TreeContext& ctx, BuildState& build);
    GameObject* BuildTree(const nlohmann::json& node, const std::string& source, Transform* parent,
                          RefContext* outside, const Vector3* worldPosition = nullptr);
    static void ApplyFields(std::vector<PendingFields>& fields);
    static void ClearBuilding(GameObject* g);
    static void Settle(GameObject* g, bool parentActive, std::vector<Component*>& created);
    // Template form of a tree, depth first, without recursion.
    nlohmann::json WriteTree(const GameObject* g, RefContext& ctx) const;
    nlohmann::json WriteNode(const GameObject* g, RefContext& ctx) const;
    void AwakenNew(std::vector<Component*>& created);
    void Awaken(Component* c);
    void CallOnEnable(Component* c);
    void CallOnDisable(Component* c);
    void QueueStart(Component* c);
    void RunStarts();
    void FixedStep();
    // The callback is a template argument, so each phase makes a plain virtual call.
    template <void (Component::*fn)()>
    void RunPhase(std::vector<Component*>& list, const char* what);
    void ResumeRoutines(RoutineState::Wait kind);
    void RunInvokes();
    void ProcessDestroys();
    void DestroyNow(GameObject* go) { DestroyTrees({go}, true); }
    // Destroys whole subtrees with one pass over routines and delayed calls; `detach` false leaves
    // the roots in the root list for the caller to drop all at once.
    void DestroyTrees(const std::vector<GameObject*>& tops, bool detach);
    void DestroyComponentNow(Component* c);
    void CollectGarbage();
    void UnloadScene();
    void ApplyPendingScene();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    TransformList roots;
    size_t liveObjects = 0;
    bool needsCompaction = false;

    std::vector<Component*> fixedList, updateList, lateList;
    std::vector<Component*> pendingStart;
    // The start batch being run, and those of it started so far (merged into the lists at its end).
    std::vector<Component*> startBatch;
    std::vector<Component*> startedFixed, startedUpdate, startedLate;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<std::shared_ptr<Invocation>> invokes;
    uint64_t invokeSeq = 0;
    std::vector<Ref<Object>> pendingDestroy;
    struct TimedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys;

    std::string sceneName;
    std::string pendingScene;
    bool hasPendingScene = false;

    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules;
    Engine* previous = nullptr;
    bool shuttingDown = false;
    bool unloadingScene = false;
};

// Shorthands over the current engine, for game code.
inline GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr) {
    return Engine::Current()->Instantiate(templatePath, parent);
}
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr) {
    return Engine::Current()->Instantiate(original, parent);
}
inline void Destroy(Object* obj, float delay = 0.f) {
    if (obj) Engine::Current()->Destroy(obj, delay);
}
inline void DestroyImmediate(Object* obj) {
    if (obj) Engine::Current()->DestroyImmediate(obj);
}
inline void DontDestroyOnLoad(GameObject* go) { Engine::Current()->DontDestroyOnLoad(go); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current()->FindObjectOfType<T>(includeInactive);
}

} // namespace qx
