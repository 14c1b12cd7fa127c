// Building object trees from content (templates, scenes).
#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

namespace qx {

using nlohmann::json;

// Where a node sits, for error messages. Spelled out only when an error needs it: a deep tree would
// otherwise keep a path as long as its depth for every node.
// The file a tree comes from; a template is kept by its name and spelled out only for errors.
struct SourceName {
    std::string_view text;
    bool isTemplate = false;

    std::string File() const {
        if (!isTemplate) return std::string(text);
        std::string file = "templates/";
        file.append(text).append(".json");
        return file;
    }
};

struct Engine::NodePlace {
    const NodePlace* up = nullptr;  // null at the top of a file's tree
    std::string name;               // the top's own path ("" or "/<root>")
    const SourceName* source = nullptr;
    const nlohmann::json* child = nullptr;  // below the top: the child's node, named only for errors

    std::string Where() const;
};

struct Engine::PendingFields {
    Component* component;
    const FieldInfo* field;
    const json* value;
    const void* parsed;  // the value read beforehand (a template's plain field), else null
    RefContext* ctx;
    const NodePlace* where;
};

// References inside one built tree: paths of child names from its root ("" is the root), child
// index paths {"$idx": [...]} for copies, outside objects {"$ext": n} through `outside`.
// In a scene the first path segment names a root object of the scene.
class Engine::TreeContext : public RefContext {
public:
    GameObject* root = nullptr;
    std::vector<GameObject*>* sceneRoots = nullptr;
    RefContext* outside = nullptr;

    GameObject* Resolve(const json& j) override {
        if (j.is_object() && j.contains("$ext")) return outside ? outside->Resolve(j) : nullptr;
        if (j.is_object() && j.contains("$idx")) {
            Transform* t = root->transform();
            for (auto& i : j.at("$idx")) {
                t = t ? t->GetChild(ReadNumber<int>(i)) : nullptr;
            }
            if (!t) throw ContentError("reference to a missing child");
            return t->gameObject();
        }
        std::string path = j.get<std::string>();
        if (sceneRoots) {
            std::string first = path.substr(0, path.find('/'));
            std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : "";
            for (GameObject* r : *sceneRoots)
                if (r->name == first)
                    if (Transform* t = r->transform()->Find(rest)) return t->gameObject();
            throw ContentError("no object '" + path + "' in the scene");
        }
        if (path.empty() || path == ".") return root;
        Transform* t = root->transform()->Find(path);
        if (!t) throw ContentError("no object '" + path + "' in the template");
        return t->gameObject();
    }
    json Encode(const GameObject*) override { return nullptr; }
};

namespace {

struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, json, PathHash, std::equal_to<>>& TemplateCache() {
    static std::unordered_map<std::string, json, PathHash, std::equal_to<>> cache;
    return cache;
}

Vector3 ReadVec3(const json& j, Vector3 fallback) {
    if (j.is_number()) return {fallback.x, fallback.y, ReadNumber<float>(j)};
    Vector3 v = fallback;
    if (j.size() > 0) v.x = ReadNumber<float>(j[0]);
    if (j.size() > 1) v.y = ReadNumber<float>(j[1]);
    if (j.size() > 2) v.z = ReadNumber<float>(j[2]);
    return v;
}

// A child's name in error paths, read without throwing.
std::string ChildLabel(const json& child) {
    if (!child.is_object()) return "?";
    for (const char* key : {"name", "template"})
        if (auto it = child.find(key); it != child.end() && it->is_string()) return it->get<std::string>();
    return "GameObject";
}

} // namespace

std::string Engine::NodePlace::Where() const {
    std::vector<const NodePlace*> chain;
    for (const NodePlace* p = this; p; p = p->up) chain.push_back(p);
    std::string path = chain.back()->name;
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) path.append("/").append(ChildLabel(*(*it)->child));
    return source->File() + ": " + (path.empty() ? "/" : path);
}

namespace {

// Reads and parses a content file; faults name the file.
json ParseContent(const std::string& rel, const std::string& missing) {
    auto text = Content::ReadText(rel);
    if (!text) throw ContentError(missing);
    try {
        return json::parse(*text);
    } catch (const std::exception& e) {
        throw ContentError(rel + ": " + e.what());
    }
}

} // namespace

namespace {
// A template by name, loaded on first use; the entry stays as long as the program.
const std::pair<const std::string, json>& TemplateEntry(std::string_view path) {
    auto& cache = TemplateCache();
    auto it = cache.find(path);
    if (it != cache.end()) return *it;
    json j = ParseContent("templates/" + std::string(path) + ".json", "Template not found: " + std::string(path));
    return *cache.emplace(std::string(path), std::move(j)).first;
}
// A scene file parsed, reused while its text stays the same: replaying a level or reloading a map
// does not parse its scene again.
std::shared_ptr<const json> ParseScene(const std::string& rel, const std::string& missing) {
    static std::unordered_map<std::string, std::pair<std::string, std::shared_ptr<const json>>> cache;
    auto text = Content::ReadText(rel);
    if (!text) throw ContentError(missing);
    auto& [seen, parsed] = cache[rel];
    if (!parsed || seen != *text) {
        json j;
        try {
            j = json::parse(*text);
        } catch (const std::exception& e) {
            throw ContentError(rel + ": " + e.what());
        }
        parsed = std::make_shared<const json>(std::move(j));
        seen = std::move(*text);
    }
    return parsed;
}
} // namespace

const json& Engine::LoadTemplate(std::string_view path) { return TemplateEntry(path).second; }

int Engine::CountTemplates(std::string_view folder) {
    std::error_code ec;
    auto dir = Content::Root() / "templates" / std::string(folder);
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") ++n;
    return n;
}

std::vector<std::string> Engine::BuildOrder() {
    auto text = Content::ReadText("build.json");
    if (!text) return {};
    try {
        return json::parse(*text).get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        Log::Error(std::string("build.json: ") + e.what());
        return {};
    }
}

// Templates being expanded around a node: one that contains itself would never end.
struct TemplateLink {
    std::string_view name;  // the template cache's own key
    const TemplateLink* up;
};

// Build states are reused (see Lease): a map load builds thousands of small trees, and the
// containers of a fresh state cost more allocations than the tree itself.
struct Engine::BuildState {
    std::vector<PendingFields> fields;
    std::vector<std::unique_ptr<TreeContext>> contexts;
    size_t contextsUsed = 0;
    std::deque<NodePlace> places;
    std::deque<SourceName> sources;
    std::deque<TemplateLink> links;
    std::deque<GameObject*> templateRoots;
    std::vector<Component*> created;
    GameObject* first = nullptr;  // the first object made: the top of a tree left partial by an error

    TreeContext& NewContext() {
        if (contextsUsed == contexts.size()) contexts.push_back(std::make_unique<TreeContext>());
        TreeContext& c = *contexts[contextsUsed++];
        c.root = nullptr;
        c.sceneRoots = nullptr;
        c.outside = nullptr;
        return c;
    }
    const SourceName* Source(std::string_view text, bool isTemplate = false) {
        return &sources.emplace_back(SourceName{text, isTemplate});
    }
    const NodePlace* Place(const NodePlace* up, std::string name, const SourceName* source) {
        return &places.emplace_back(NodePlace{up, std::move(name), source, nullptr});
    }
    const NodePlace* ChildPlace(const NodePlace* up, const json& child) {
        return &places.emplace_back(NodePlace{up, {}, up->source, &child});
    }

    // A cleared state for one build, back to this thread's spares when the lease ends (builds nest:
    // an Awake may instantiate).
    class Lease {
    public:
        Lease() {
            auto& spare = Spares();
            if (spare.empty()) {
                state = std::make_unique<BuildState>();
            } else {
                state = std::move(spare.back());
                spare.pop_back();
            }
        }
        ~Lease() {
            BuildState& b = *state;
            b.fields.clear();
            b.contextsUsed = 0;
            b.places.clear();
            b.sources.clear();
            b.links.clear();
            b.templateRoots.clear();
            b.created.clear();
            b.first = nullptr;
            auto& spare = Spares();
            if (spare.size() < kMaxSpares) spare.push_back(std::move(state));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        BuildState& operator*() const { return *state; }

    private:
        static constexpr size_t kMaxSpares = 8;
        static std::vector<std::unique_ptr<BuildState>>& Spares() {
            thread_local std::vector<std::unique_ptr<BuildState>> spare;
            return spare;
        }
        std::unique_ptr<BuildState> state;
    };
};

GameObject* Engine::BuildNode(const json& node, const NodePlace* place, Transform* parent, TreeContext& ctx,
                              BuildState& build) {
    struct Task {
        const json* node;
        const NodePlace* place;
        Transform* parent;
        TreeContext* ctx;
        const TemplateLink* templates;
        GameObject** made;          // receives the node's object
        GameObject** templateRoot;  // set: the node's template is built; its own keys and children follow
    };
    std::deque<TemplateLink>& links = build.links;
    std::deque<GameObject*>& templateRoots = build.templateRoots;
    GameObject* top = nullptr;
    std::vector<Task> stack{{&node, place, parent, &ctx, nullptr, &top, nullptr}};
    while (!stack.empty()) {
        const Task task = stack.back();
        stack.pop_back();
        const json& n = *task.node;
        auto fault = [&](const std::string& what) { return ContentError(task.place->Where() + ": " + what); };
        GameObject* go;
        const json* children;
        if (task.templateRoot) {
            go = *task.templateRoot;
            children = ApplyNode(go, n, task.place, true, *task.ctx, build);
        } else {
            if (!n.is_object()) throw fault("an object node must be a JSON object");
            auto tmpl = n.find("template");
            if (tmpl != n.end()) {
                if (!tmpl->is_string()) throw fault("a template reference must be a string");
                const std::string& tname = tmpl->get_ref<const std::string&>();
                for (const TemplateLink* l = task.templates; l; l = l->up)
                    if (l->name == tname) throw fault("template '" + tname + "' contains itself");
                if (n.contains("components")) throw fault("a template reference cannot add components");
                const auto& [key, t] = TemplateEntry(tname);
                links.push_back({key, task.templates});
                const SourceName* source = build.Source(links.back().name, true);
                GameObject*& made = templateRoots.emplace_back(nullptr);
                Task rest = task;
                rest.templateRoot = &made;
                stack.push_back(rest);
                stack.push_back({&t, build.Place(nullptr, "", source), task.parent, &build.NewContext(), &links.back(),
                                 &made, nullptr});
                continue;
            }
            go = NewObject({}, task.parent);
            go->building = true;
            if (!build.first) build.first = go;
            children = ApplyNode(go, n, task.place, false, *task.ctx, build);
        }
        if (task.made) *task.made = go;
        if (!children) continue;
        // Pushed last to first so they are built first to last.
        for (auto it = children->rbegin(); it != children->rend(); ++it)
            stack.push_back({&*it, build.ChildPlace(task.place, *it), go->transform(),
                             task.ctx, task.templates, nullptr, nullptr});
    }
    return top;
}

namespace {

// A component node of content with its class and fields looked up.
struct PlannedField {
    const FieldInfo* field;
    const json* value;
    std::shared_ptr<const void> parsed;  // a template's plain value, read once for all its copies
};
struct ComponentPlan {
    const ClassInfo* info;
    bool enabled;
    std::vector<PlannedField> fields;
};

// Keyed by the "components" node of a loaded template (templates are never unloaded).
std::unordered_map<const json*, std::vector<ComponentPlan>>& TemplatePlans() {
    static std::unordered_map<const json*, std::vector<ComponentPlan>> plans;
    return plans;
}

template <class Fault>
std::vector<ComponentPlan> ReadPlan(const json& components, const Fault& fault, RefContext* parseWith) {
    std::vector<ComponentPlan> plan;
    for (auto& c : components) {
        std::string type = c.value("type", "");
        const ClassInfo* info = Registry::Find(type);
        if (!info || !info->factory || type == "Transform") throw fault("unknown component '" + type + "'");
        ComponentPlan& p = plan.emplace_back(ComponentPlan{info, c.value("enabled", true), {}});
        for (auto& [key, value] : c.items()) {
            if (key == "type" || key == "enabled") continue;
            const FieldInfo* f = info->FindField(key);
            if (!f) throw fault(type + " has no field '" + key + "'");
            std::shared_ptr<const void> parsed;
            if (parseWith && f->parse) {
                try {
                    parsed = f->parse(value, *parseWith);
                } catch (const std::exception&) {
                    // Read again for each copy, which reports the fault with its place.
                }
            }
            p.fields.push_back({f, &value, std::move(parsed)});
        }
    }
    return plan;
}

} // namespace

// The node's own keys onto its object; returns its children, built next by the caller.
const json* Engine::ApplyNode(GameObject* go, const json& node, const NodePlace* place, bool fromTemplate,
                              TreeContext& ctx, BuildState& build) {
    auto fault = [&](const std::string& what) { return ContentError(place->Where() + ": " + what); };
    // One pass over the keys: this runs for every object a map builds.
    const json *name = nullptr, *tag = nullptr, *layerJ = nullptr, *active = nullptr, *position = nullptr,
               *rotation = nullptr, *scale = nullptr, *components = nullptr, *children = nullptr;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const json* v = &*it;
        if (key == "name") name = v;
        else if (key == "components") components = v;
        else if (key == "children") children = v;
        else if (key == "position") position = v;
        else if (key == "scale") scale = v;
        else if (key == "rotation") rotation = v;
        else if (key == "layer") layerJ = v;
        else if (key == "tag") tag = v;
        else if (key == "active") active = v;
        else if (key != "template") throw fault("unknown key '" + key + "'");
    }
    if (!ctx.root) ctx.root = go;
    try {
        if (name) go->name = name->get<std::string>();
        else if (!fromTemplate) go->name = "GameObject";
        if (tag) go->tag = tag->get<std::string>();
        if (layerJ) {
            const json& l = *layerJ;
            int layer = l.is_string() ? Layers::NameToLayer(l.get<std::string>()) : ReadNumber<int>(l);
            if (layer < 0 || layer >= Layers::kMaxLayers) throw fault("unknown layer " + l.dump());
            go->layer = layer;
        }
        if (active) go->selfActive = active->get<bool>();
        Transform* t = go->transform();
        if (position) t->localPos = ReadVec3(*position, t->localPos);
        if (rotation) t->localEuler = ReadVec3(*rotation, t->localEuler);
        if (scale) {
            const json& s = *scale;
            t->localScl = s.is_number() ? Vector3{ReadNumber<float>(s), ReadNumber<float>(s), 1} : ReadVec3(s, t->localScl);
        }
        t->MarkDirty();

        if (components) {
            // A template stays loaded, so its components are resolved once for all its copies.
            std::vector<ComponentPlan> local;
            const std::vector<ComponentPlan>* plan = &local;
            if (place->source->isTemplate) {
                auto& plans = TemplatePlans();
                auto it = plans.find(components);
                if (it == plans.end()) it = plans.emplace(components, ReadPlan(*components, fault, &ctx)).first;
                plan = &it->second;
            } else {
                local = ReadPlan(*components, fault, nullptr);
            }
            // One allocation for the object's list rather than one per doubling.
            go->components.reserve(go->components.size() + plan->size());
            for (const ComponentPlan& c : *plan) {
                auto comp = c.info->factory();
                Component* raw = comp.get();
                go->AttachComponent(std::move(comp), c.info, c.info->callbacks);
                raw->isEnabled = c.enabled;
                for (const PlannedField& f : c.fields)
                    build.fields.push_back({raw, f.field, f.value, f.parsed.get(), &ctx, place});
            }
        }
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw fault(e.what());
    }
    return children;
}

void Engine::ApplyFields(std::vector<PendingFields>& fields) {
    for (auto& pf : fields) {
        try {
            if (pf.parsed) pf.field->assign(*pf.component, pf.parsed);
            else pf.field->read(*pf.component, *pf.value, *pf.ctx);
        } catch (const std::exception& e) {
            throw ContentError(pf.where->Where() + ": " + std::string(pf.component->ClassName()) + "." +
                               pf.field->name + ": " + e.what());
        }
    }
}

void Engine::ClearBuilding(GameObject* g) {
    std::vector<GameObject*> stack{g};
    while (!stack.empty()) {
        GameObject* x = stack.back();
        stack.pop_back();
        x->building = false;
        for (Transform* c : x->transform()->Children()) stack.push_back(c->gameObject());
    }
}

// Settles active states top-down and collects the components to wake, depth first.
void Engine::Settle(GameObject* g, bool parentActive, std::vector<Component*>& created) {
    thread_local std::vector<std::pair<GameObject*, bool>> stack;
    stack.assign(1, {g, parentActive});
    while (!stack.empty()) {
        auto [x, above] = stack.back();
        stack.pop_back();
        x->building = false;
        x->SetHierarchyActive(above && x->selfActive);
        if (x->hierarchyActive)
            for (auto& c : x->components)
                if (c.get() != x->tr) created.push_back(c.get());
        const auto& kids = x->transform()->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.emplace_back((*it)->gameObject(), x->hierarchyActive);
    }
}

GameObject* Engine::BuildTree(const json& node, const std::string& source, Transform* parent, RefContext* outside,
                              const Vector3* worldPosition) {
    // A loaded template is named by its name alone (see Instantiate), spelled out as a file for errors.
    const auto cached = TemplateCache().find(source);
    const bool fromTemplate = cached != TemplateCache().end() && &cached->second == &node;
    const BuildState::Lease lease;
    BuildState& build = *lease;
    TreeContext& ctx = build.NewContext();
    ctx.outside = outside;
    GameObject* root = nullptr;
    try {
        const NodePlace* top = build.Place(nullptr, "", build.Source(source, fromTemplate));
        root = BuildNode(node, top, parent, ctx, build);
        // Placed before waking, so Awake sees the final position.
        if (worldPosition) root->transform()->SetPosition(*worldPosition);
        ApplyFields(build.fields);
    } catch (...) {
        // Nothing woke yet: the partial tree goes without callbacks.
        if (build.first) {
            ClearBuilding(build.first);
            DestroyNow(build.first);
        }
        throw;
    }
    std::vector<Component*>& created = build.created;
    Settle(root, !parent || parent->gameObject()->activeInHierarchy(), created);
    AwakenNew(created);
    return root;
}

GameObject* Engine::InstantiateJson(const json& node, std::string_view source, Transform* parent) {
    return BuildTree(node, std::string(source), parent, nullptr);
}

GameObject* Engine::Instantiate(std::string_view templatePath, Transform* parent) {
    const auto& [name, t] = TemplateEntry(templatePath);
    return BuildTree(t, name, parent, nullptr);
}

GameObject* Engine::Instantiate(std::string_view templatePath, Vector3 position, Transform* parent) {
    const auto& [name, t] = TemplateEntry(templatePath);
    return BuildTree(t, name, parent, nullptr, &position);
}

// ---------------------------------------------------------------- scenes

int Engine::ActiveSceneIndex() const {
    auto order = BuildOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == sceneName) return static_cast<int>(i);
    return -1;
}

void Engine::LoadScene(std::string_view name) {
    pendingScene = std::string(name);
    hasPendingScene = true;
}

void Engine::LoadScene(int buildIndex) {
    auto order = BuildOrder();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build order");
        return;
    }
    LoadScene(order[static_cast<size_t>(buildIndex)]);
}

void Engine::ApplyPendingScene() {
    if (!hasPendingScene) return;
    hasPendingScene = false;
    std::string name = std::move(pendingScene);
    try {
        LoadSceneNow(name);
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene load failed: ") + e.what());
    }
}

void Engine::UnloadScene() {
    // The departing roots go together and leave the root list in one pass.
    std::vector<GameObject*> leaving;
    for (Transform* r : roots.Items())
        if (!r->gameObject()->dontDestroyOnLoad) leaving.push_back(r->gameObject());
    unloadingScene = true;
    DestroyTrees(leaving, false);
    unloadingScene = false;
    roots.RemoveIf([](Transform* t) { return t->gameObject()->destroying; });
    ProcessDestroys();
    CollectGarbage();
}

namespace {
// A root marked "merge" adds to the base scene's root of the same name: a component of a type the root
// already has takes the given fields over its own, other components and the children are added.
void MergeRoot(json& objects, const json& node, const std::string& rel) {
    const std::string name = node.value("name", std::string());
    auto root = std::find_if(objects.begin(), objects.end(),
                             [&](const json& o) { return o.is_object() && o.value("name", std::string()) == name; });
    if (root == objects.end()) throw ContentError(rel + ": no root \"" + name + "\" in the base scene to merge into");
    json& into = *root;
    for (const json& c : node.value("components", json::array())) {
        json& list = into["components"];
        if (!list.is_array()) list = json::array();
        const std::string type = c.value("type", std::string());
        auto same = std::find_if(list.begin(), list.end(),
                                 [&](const json& own) { return own.value("type", std::string()) == type; });
        if (same == list.end()) list.push_back(c);
        else
            for (const auto& [key, value] : c.items()) (*same)[key] = value;
    }
    for (const json& child : node.value("children", json::array())) {
        json& list = into["children"];
        if (!list.is_array()) list = json::array();
        list.push_back(child);
    }
}
} // namespace

void Engine::LoadSceneNow(std::string_view name) {
    std::string rel = "scenes/" + std::string(name) + ".json";
    // Held while the scene builds: a load started from an Awake may parse the file anew.
    const std::shared_ptr<const json> parsed = ParseScene(rel, "Scene not found: " + std::string(name));
    const json* built = parsed.get();
    json scene; // a scene that extends another, or names no objects, is put together in a copy
    if (built->contains("extends") || !built->contains("objects")) {
        scene = *parsed;
        built = &scene;
    }
    // A scene may build on another: the other's objects first, then its own (a play scene with extra
    // controls stays one scene to keep up).
    for (int depth = 0; scene.contains("extends"); ++depth) {
        const std::string base = scene.at("extends").get<std::string>();
        if (depth >= 4 || base == name) throw ContentError(rel + ": scenes extend each other in a loop");
        json parent = ParseContent("scenes/" + base + ".json", "Scene not found: " + base);
        json objects = parent.value("objects", json::array());
        for (auto& o : scene.value("objects", json::array()))
            if (!o.value("merge", false)) objects.push_back(o);
            else MergeRoot(objects, o, rel);
        parent["objects"] = std::move(objects);
        scene.erase("extends");
        if (parent.contains("extends")) scene["extends"] = parent.at("extends");
        scene["objects"] = std::move(parent["objects"]);
    }
    UnloadScene();
    sceneName = std::string(name);
    // Paths in a scene start with a root object's name.
    const BuildState::Lease lease;
    BuildState& build = *lease;
    std::vector<GameObject*> sceneRoots;
    TreeContext& sc = build.NewContext();
    sc.sceneRoots = &sceneRoots;
    const SourceName* source = build.Source(rel);
    if (built == &scene && !scene.contains("objects")) scene["objects"] = json::array();
    const json& objectNodes = built->at("objects");  // pending fields point into it
    try {
        for (auto& node : objectNodes) {
            build.first = nullptr;
            std::string label = "/";
            label.append(ChildLabel(node));
            GameObject* r = BuildNode(node, build.Place(nullptr, std::move(label), source), nullptr, sc, build);
            sc.root = nullptr;
            build.first = nullptr;
            sceneRoots.push_back(r);
        }
        ApplyFields(build.fields);
    } catch (...) {
        if (build.first) sceneRoots.push_back(build.first);  // the root that was being built
        for (GameObject* r : sceneRoots) {
            ClearBuilding(r);
            DestroyNow(r);
        }
        throw;
    }
    std::vector<Component*>& created = build.created;
    for (GameObject* r : sceneRoots) Settle(r, true, created);
    AwakenNew(created);
}

} // namespace qx
