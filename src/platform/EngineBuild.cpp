// Building object trees from content (templates, scenes) and copying trees.
#include <filesystem>
#include <deque>
#include <functional>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

namespace qx {

using nlohmann::json;

struct Engine::PendingFields {
    Component* component;
    const FieldInfo* field;
    const json* value;
    RefContext* ctx;
    const std::string* where;  // "file: path" of the node, for error messages
};

// References inside one built tree: paths of child names from its root ("" is the root), child
// index paths {"$idx": [...]} for copies, outside objects {"$ext": n} through `outside`.
// In a scene the first path segment names a root object of the scene.
class Engine::TreeContext : public RefContext {
public:
    GameObject* root = nullptr;
    std::vector<GameObject*>* sceneRoots = nullptr;
    RefContext* outside = nullptr;
    std::deque<std::string> wheres;  // stable storage for PendingFields::where

    GameObject* Resolve(const json& j) override {
        if (j.is_object() && j.contains("$ext")) return outside ? outside->Resolve(j) : nullptr;
        if (j.is_object() && j.contains("$idx")) {
            Transform* t = root->transform();
            for (auto& i : j.at("$idx")) {
                t = t ? t->GetChild(i.get<int>()) : nullptr;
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

// Encodes references while a tree is written out for copying.
class CopyContext : public RefContext {
public:
    explicit CopyContext(const GameObject* r) : root(r) {}
    const GameObject* root;
    std::vector<Ref<GameObject>> outside;

    json Encode(const GameObject* target) override {
        std::vector<int> path;
        for (const Transform* t = target->transform(); t; t = t->parent()) {
            if (t == root->transform()) {
                std::reverse(path.begin(), path.end());
                return json{{"$idx", path}};
            }
            path.push_back(t->GetSiblingIndex());
        }
        outside.emplace_back(const_cast<GameObject*>(target));
        return json{{"$ext", outside.size() - 1}};
    }
    GameObject* Resolve(const json& j) override {
        size_t i = j.at("$ext").get<size_t>();
        return i < outside.size() ? outside[i].get() : nullptr;
    }
};

struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, json, PathHash, std::equal_to<>>& TemplateCache() {
    static std::unordered_map<std::string, json, PathHash, std::equal_to<>> cache;
    return cache;
}

Vector3 ReadVec3(const json& j, Vector3 fallback) {
    if (j.is_number()) return {fallback.x, fallback.y, j.get<float>()};
    Vector3 v = fallback;
    if (j.size() > 0) v.x = j[0].get<float>();
    if (j.size() > 1) v.y = j[1].get<float>();
    if (j.size() > 2) v.z = j[2].get<float>();
    return v;
}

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

const json& Engine::LoadTemplate(std::string_view path) {
    auto& cache = TemplateCache();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    json j = ParseContent("templates/" + std::string(path) + ".json", "Template not found: " + std::string(path));
    return cache.emplace(std::string(path), std::move(j)).first->second;
}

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

GameObject* Engine::BuildNode(const json& node, const std::string& source, const std::string& path,
                              Transform* parent, TreeContext& ctx, std::vector<PendingFields>& fields,
                              std::vector<std::unique_ptr<TreeContext>>& contexts) {
    auto where = [&](const std::string& what) { return source + ": " + (path.empty() ? "/" : path) + ": " + what; };
    if (!node.is_object()) throw ContentError(where("an object node must be a JSON object"));
    // One pass over the keys: this runs for every object a map builds.
    const json *name = nullptr, *tag = nullptr, *layerJ = nullptr, *active = nullptr, *position = nullptr,
               *rotation = nullptr, *scale = nullptr, *components = nullptr, *children = nullptr, *tmpl = nullptr;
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
        else if (key == "template") tmpl = v;
        else throw ContentError(where("unknown key '" + key + "'"));
    }

    GameObject* go;
    if (tmpl) {
        std::string tname = tmpl->get<std::string>();
        const json& t = LoadTemplate(tname);
        auto sub = std::make_unique<TreeContext>();
        TreeContext& subCtx = *sub;
        contexts.push_back(std::move(sub));
        go = BuildNode(t, "templates/" + tname + ".json", "", parent, subCtx, fields, contexts);
        if (components) throw ContentError(where("a template reference cannot add components"));
    } else {
        go = NewObject(name ? name->get<std::string>() : "GameObject", parent);
        go->building = true;
    }
    if (!ctx.root) ctx.root = go;
    if (name && tmpl) go->name = name->get<std::string>();
    if (tag) go->tag = tag->get<std::string>();
    if (layerJ) {
        const json& l = *layerJ;
        int layer = l.is_string() ? Layers::NameToLayer(l.get<std::string>()) : l.get<int>();
        if (layer < 0 || layer >= Layers::kMaxLayers) throw ContentError(where("unknown layer " + l.dump()));
        go->layer = layer;
    }
    if (active) go->selfActive = active->get<bool>();
    Transform* t = go->transform();
    if (position) t->localPos = ReadVec3(*position, t->localPos);
    if (rotation) t->localEuler = ReadVec3(*rotation, t->localEuler);
    if (scale) {
        const json& s = *scale;
        t->localScl = s.is_number() ? Vector3{s.get<float>(), s.get<float>(), 1} : ReadVec3(s, t->localScl);
    }
    t->MarkDirty();

    if (components) {
        const std::string* nodeWhere = nullptr;
        for (auto& c : *components) {
            std::string type = c.value("type", "");
            const ClassInfo* info = Registry::Find(type);
            if (!info || !info->factory || type == "Transform")
                throw ContentError(where("unknown component '" + type + "'"));
            auto comp = info->factory();
            Component* raw = comp.get();
            go->AttachComponent(std::move(comp), info, info->callbacks);
            raw->isEnabled = c.value("enabled", true);
            for (auto& [key, value] : c.items()) {
                if (key == "type" || key == "enabled") continue;
                const FieldInfo* f = info->FindField(key);
                if (!f) throw ContentError(where(type + " has no field '" + key + "'"));
                if (!nodeWhere) nodeWhere = &ctx.wheres.emplace_back(source + ": " + (path.empty() ? "/" : path));
                fields.push_back({raw, f, &value, &ctx, nodeWhere});
            }
        }
    }
    if (children) {
        for (auto& child : *children) {
            std::string childName = child.is_object() ? child.value("name", child.value("template", "GameObject")) : "?";
            BuildNode(child, source, path + "/" + childName, t, ctx, fields, contexts);
        }
    }
    return go;
}

void Engine::ApplyFields(std::vector<PendingFields>& fields) {
    for (auto& pf : fields) {
        try {
            pf.field->read(*pf.component, *pf.value, *pf.ctx);
        } catch (const std::exception& e) {
            throw ContentError(*pf.where + ": " + std::string(pf.component->ClassName()) + "." + pf.field->name +
                               ": " + e.what());
        }
    }
}

void Engine::ClearBuilding(GameObject* g) {
    g->building = false;
    for (Transform* c : g->transform()->Children()) ClearBuilding(c->gameObject());
}

// Settles active states top-down and collects the components to wake.
void Engine::Settle(GameObject* g, bool parentActive, std::vector<Component*>& created) {
    g->building = false;
    g->hierarchyActive = parentActive && g->selfActive;
    if (g->hierarchyActive)
        for (auto& c : g->components)
            if (c.get() != g->tr) created.push_back(c.get());
    for (Transform* c : g->transform()->Children()) Settle(c->gameObject(), g->hierarchyActive, created);
}

GameObject* Engine::BuildTree(const json& node, const std::string& source, Transform* parent, RefContext* outside,
                              const Vector3* worldPosition) {
    std::vector<PendingFields> fields;
    std::vector<std::unique_ptr<TreeContext>> contexts;
    auto top = std::make_unique<TreeContext>();
    top->outside = outside;
    TreeContext& ctx = *top;
    contexts.push_back(std::move(top));
    GameObject* root = nullptr;
    try {
        root = BuildNode(node, source, "", parent, ctx, fields, contexts);
        // Placed before waking, so Awake sees the final position.
        if (worldPosition) root->transform()->SetPosition(*worldPosition);
        ApplyFields(fields);
    } catch (...) {
        // Nothing woke yet: the partial tree goes without callbacks.
        if (GameObject* partial = root ? root : ctx.root) {
            ClearBuilding(partial);
            DestroyNow(partial);
        }
        throw;
    }
    std::vector<Component*> created;
    Settle(root, !parent || parent->gameObject()->activeInHierarchy(), created);
    AwakenNew(created);
    return root;
}

GameObject* Engine::InstantiateJson(const json& node, std::string_view source, Transform* parent) {
    return BuildTree(node, std::string(source), parent, nullptr);
}

GameObject* Engine::Instantiate(std::string_view templatePath, Transform* parent) {
    const json& t = LoadTemplate(templatePath);
    return BuildTree(t, "templates/" + std::string(templatePath) + ".json", parent, nullptr);
}

GameObject* Engine::Instantiate(std::string_view templatePath, Vector3 position, Transform* parent) {
    const json& t = LoadTemplate(templatePath);
    return BuildTree(t, "templates/" + std::string(templatePath) + ".json", parent, nullptr, &position);
}

json Engine::WriteTree(const GameObject* g, RefContext& ctx) const {
    const Transform* t = g->transform();
    json node{{"name", g->name},
              {"tag", g->tag},
              {"layer", g->layer},
              {"active", g->activeSelf()},
              {"position", t->localPosition()},
              {"rotation", t->localEulerAngles()},
              {"scale", t->localScale()}};
    json comps = json::array();
    for (auto& c : g->Components()) {
        if (c.get() == t || c->destroying) continue;
        const ClassInfo* info = c->Class();
        if (!info || !info->factory) {
            Log::Warning("Not copied: " + std::string(c->ClassName()) + " is not registered");
            continue;
        }
        json cj{{"type", info->name}, {"enabled", c->enabled()}};
        for (const ClassInfo* ci = info; ci; ci = ci->Base())
            for (auto& f : ci->fields)
                if (!cj.contains(f.name)) cj[f.name] = f.write(*c, ctx);
        comps.push_back(std::move(cj));
    }
    node["components"] = std::move(comps);
    json children = json::array();
    for (Transform* ch : t->Children())
        if (!ch->gameObject()->destroying) children.push_back(WriteTree(ch->gameObject(), ctx));
    node["children"] = std::move(children);
    return node;
}

json Engine::Serialize(const GameObject* root) const {
    CopyContext ctx(root);
    return WriteTree(root, ctx);
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) throw std::invalid_argument("Instantiate of a null object");
    // The writer files outside references in ctx; the builder resolves them through it.
    CopyContext ctx(original);
    json node = WriteTree(original, ctx);
    return BuildTree(node, "copy of '" + original->name + "'", parent, &ctx);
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
    std::vector<Transform*> all = roots;
    for (Transform* r : all)
        if (!r->gameObject()->dontDestroyOnLoad) DestroyNow(r->gameObject());
    ProcessDestroys();
    CollectGarbage();
}

void Engine::LoadSceneNow(std::string_view name) {
    std::string rel = "scenes/" + std::string(name) + ".json";
    json scene = ParseContent(rel, "Scene not found: " + std::string(name));
    UnloadScene();
    sceneName = std::string(name);
    // Paths in a scene start with a root object's name.
    std::vector<PendingFields> fields;
    std::vector<std::unique_ptr<TreeContext>> contexts;
    std::vector<GameObject*> sceneRoots;
    auto ctx = std::make_unique<TreeContext>();
    ctx->sceneRoots = &sceneRoots;
    TreeContext& sc = *ctx;
    contexts.push_back(std::move(ctx));
    if (!scene.contains("objects")) scene["objects"] = json::array();
    const json& objectNodes = scene.at("objects");  // pending fields point into it
    try {
        for (auto& node : objectNodes) {
            std::string nm = node.is_object() ? node.value("name", node.value("template", "GameObject")) : "?";
            GameObject* r = BuildNode(node, rel, "/" + nm, nullptr, sc, fields, contexts);
            sc.root = nullptr;
            sceneRoots.push_back(r);
        }
        ApplyFields(fields);
    } catch (...) {
        if (sc.root) sceneRoots.push_back(sc.root);  // the root that was being built
        for (GameObject* r : sceneRoots) {
            ClearBuilding(r);
            DestroyNow(r);
        }
        throw;
    }
    std::vector<Component*> created;
    for (GameObject* r : sceneRoots) Settle(r, true, created);
    AwakenNew(created);
}

} // namespace qx
