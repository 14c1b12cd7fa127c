// Copying object trees: their content form, and copies made object by object.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"

namespace qx {

using nlohmann::json;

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
        size_t i = ReadNumber<size_t>(j.at("$ext"));
        return i < outside.size() ? outside[i].get() : nullptr;
    }
};

// The class a copy of c is made of; null, with a warning, when copies cannot make one.
const ClassInfo* CopyableClass(const Component& c) {
    const ClassInfo* info = c.Class();
    if (info && info->factory) return info;
    Log::Warning("Not copied: " + std::string(c.ClassName()) + " is not registered");
    return nullptr;
}

} // namespace

json Engine::WriteNode(const GameObject* g, RefContext& ctx) const {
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
        const ClassInfo* info = CopyableClass(*c);
        if (!info) continue;
        json cj{{"type", info->name}, {"enabled", c->enabled()}};
        for (const ClassInfo* ci = info; ci; ci = ci->Base())
            for (auto& f : ci->fields)
                if (!cj.contains(f.name)) cj[f.name] = f.write(*c, ctx);
        comps.push_back(std::move(cj));
    }
    node["components"] = std::move(comps);
    node["children"] = json::array();
    return node;
}

json Engine::WriteTree(const GameObject* g, RefContext& ctx) const {
    // Nodes are written in depth-first order, then each is moved into its parent's list from the
    // last one back, so every node is complete before it moves.
    struct Written {
        json node;
        size_t parent;  // index into `written`
        size_t slot;    // place among the parent's children
    };
    std::vector<Written> written;
    std::vector<std::pair<const GameObject*, size_t>> stack{{g, SIZE_MAX}};
    while (!stack.empty()) {
        auto [x, parent] = stack.back();
        stack.pop_back();
        size_t slot = 0;
        if (parent != SIZE_MAX) {
            json& list = written[parent].node["children"];
            slot = list.size();
            list.push_back(nullptr);
        }
        written.push_back({WriteNode(x, ctx), parent, slot});
        const size_t self = written.size() - 1;
        const auto& kids = x->transform()->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (!(*it)->gameObject()->destroying) stack.emplace_back((*it)->gameObject(), self);
    }
    for (size_t i = written.size(); i-- > 1;)
        written[written[i].parent].node["children"][written[i].slot] = std::move(written[i].node);
    return std::move(written[0].node);
}

json Engine::Serialize(const GameObject* root) const {
    CopyContext ctx(root);
    return WriteTree(root, ctx);
}

namespace {

// References while a tree is copied object by object: objects of the source map to their copies,
// objects outside it stay; fields that cannot be assigned pass their references through Encode.
class CloneContext : public RefContext {
public:
    explicit CloneContext(const GameObject* r) : root(r) {}
    const GameObject* root;
    std::vector<GameObject*> encoded;

    void Add(const GameObject* from, GameObject* to) {
        pairs.emplace_back(from, to);
        // Most copies are an object or two, looked up faster in a list than in a table.
        if (pairs.size() == kListed + 1)
            for (auto& [f, t] : pairs) index.emplace(f, t);
        else if (pairs.size() > kListed)
            index.emplace(from, to);
    }
    GameObject* Map(const GameObject* target) override {
        if (pairs.size() <= kListed) {
            for (auto& [f, t] : pairs)
                if (f == target) return t;
        } else if (auto it = index.find(target); it != index.end()) {
            return it->second;
        }
        // Inside the source but not copied (going away): nothing in the copy to point to.
        for (const Transform* t = target->transform(); t; t = t->parent())
            if (t == root->transform()) return nullptr;
        return const_cast<GameObject*>(target);
    }
    json Encode(const GameObject* target) override {
        encoded.push_back(Map(target));
        return json{{"$ext", encoded.size() - 1}};
    }
    GameObject* Resolve(const json& j) override {
        // Anything but what Encode gave (a call whose target is gone) points nowhere.
        if (!j.is_object() || !j.contains("$ext")) return nullptr;
        size_t i = ReadNumber<size_t>(j.at("$ext"));
        return i < encoded.size() ? encoded[i] : nullptr;
    }

private:
    static constexpr size_t kListed = 16;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    std::unordered_map<const GameObject*, GameObject*> index;
};

} // namespace

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) throw std::invalid_argument("Instantiate of a null object");
    // What a copy through Serialize and InstantiateJson makes, without the text in between: objects
    // first (depth first), then the registered fields, then waking.
    CloneContext ctx(original);
    // The source is listed before anything is made: a copy may go under the source itself.
    struct Source {
        const GameObject* object;
        size_t parent;  // index into `sources`; SIZE_MAX for the top
    };
    std::vector<Source> sources;
    std::vector<Source> stack{{original, SIZE_MAX}};
    while (!stack.empty()) {
        Source s = stack.back();
        stack.pop_back();
        sources.push_back(s);
        const auto& kids = s.object->transform()->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (!(*it)->gameObject()->destroying) stack.push_back({(*it)->gameObject(), sources.size() - 1});
    }
    std::vector<GameObject*> made;
    made.reserve(sources.size());
    std::vector<std::pair<const Component*, Component*>> comps;
    GameObject* root = nullptr;
    try {
        for (const Source& s : sources) {
            const GameObject* from = s.object;
            GameObject* go = NewObject(from->name, s.parent == SIZE_MAX ? parent : made[s.parent]->transform());
            go->building = true;
            if (!root) root = go;
            made.push_back(go);
            ctx.Add(from, go);
            go->tag = from->tag;
            go->layer = from->layer;
            go->selfActive = from->activeSelf();
            const Transform* ft = from->transform();
            Transform* t = go->transform();
            t->localPos = ft->localPosition();
            t->localEuler = ft->localEulerAngles();
            t->localScl = ft->localScale();
            t->MarkDirty();
            go->components.reserve(from->Components().size());
            for (auto& c : from->Components()) {
                if (c.get() == ft || c->destroying) continue;
                const ClassInfo* info = CopyableClass(*c);
                if (!info) continue;
                auto comp = info->factory();
                Component* raw = comp.get();
                go->AttachComponent(std::move(comp), info, info->callbacks);
                raw->isEnabled = c->enabled();
                comps.emplace_back(c.get(), raw);
            }
        }
        for (auto [from, to] : comps)
            for (const FieldInfo* f : from->Class()->CopiedFields()) {
                try {
                    f->copy(*to, *from, ctx);
                } catch (const std::exception& e) {
                    std::string what = "copy of '";
                    what.append(original->name).append("': ").append(from->ClassName()).append(".");
                    throw ContentError(what.append(f->name).append(": ").append(e.what()));
                }
            }
    } catch (...) {
        if (root) {
            ClearBuilding(root);
            DestroyNow(root);
        }
        throw;
    }
    std::vector<Component*> created;
    Settle(root, !parent || parent->gameObject()->activeInHierarchy(), created);
    AwakenNew(created);
    return root;
}

} // namespace qx
