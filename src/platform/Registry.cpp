#include "platform/Registry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace qx {

namespace {
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Tables {
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, ClassInfo*> byType;
};
Tables& T() {
    static Tables t;
    return t;
}
} // namespace

ClassInfo& Registry::Add(std::string name, std::type_index type) {
    auto& t = T();
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = type;
    ClassInfo* raw = info.get();
    t.byName[name] = std::move(info);
    t.byType[type] = raw;
    return *raw;
}

const ClassInfo* Registry::Find(std::string_view name) {
    auto& t = T();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::Find(std::type_index type) {
    auto& t = T();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Registry::All() {
    std::vector<const ClassInfo*> out;
    for (auto& [name, info] : T().byName) out.push_back(info.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

void Registry::SetOrder(std::string_view name, int order) {
    auto& t = T();
    auto it = t.byName.find(name);
    if (it != t.byName.end()) it->second->order = order;
}

const ClassInfo* ClassInfo::Base() const { return base ? Registry::Find(*base) : nullptr; }

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->Base())
        for (auto& f : c->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view method) const {
    for (const ClassInfo* c = this; c; c = c->Base())
        for (auto& m : c->methods)
            if (m.name == method) return &m;
    return nullptr;
}

const std::vector<const FieldInfo*>& ClassInfo::CopiedFields() const {
    std::call_once(copiedOnce, [this] {
        for (const ClassInfo* c = this; c; c = c->Base())
            for (auto& f : c->fields)
                if (std::none_of(copied.begin(), copied.end(), [&](const FieldInfo* g) { return g->name == f.name; }))
                    copied.push_back(&f);
        // In the order a copy through content reads them.
        std::sort(copied.begin(), copied.end(), [](const FieldInfo* a, const FieldInfo* b) { return a->name < b->name; });
    });
    return copied;
}

bool ClassInfo::IsA(std::string_view className) const {
    for (const ClassInfo* c = this; c; c = c->Base())
        if (c->name == className) return true;
    return false;
}

} // namespace qx
