/*
 * Holds the table of component classes and the lookups over it, plus the JSON helpers that let the
 * header work with only a forward declaration of the library. Registrations call Add and then fill
 * the returned ClassInfo with fields, methods and a base. Later lookups walk from a class up its
 * bases, nearest first. Much of this hands out pointers into those entries and their vectors, so
 * registration must be finished before they are kept.
 */
#include "platform/Registry.h"

#include "platform/FieldCodecs.h"
#include "platform/Math.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <nlohmann/json.hpp>

namespace qx {

namespace {
// With is_transparent here and std::equal_to<> in the map, a string_view is looked up without
// building a std::string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// byName owns the entries and byType points at the same ones. Each entry has its own allocation,
// so its address survives a rehash of either map.
struct Tables {
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, ClassInfo*> byType;
};
// Made on first call, because registrations run from static initialisers in other source files,
// whose order is not fixed.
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
    // The hash map's order is arbitrary; sorting by name gives callers a stable one.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

void Registry::SetOrder(std::string_view name, int order) {
    auto& t = T();
    auto it = t.byName.find(name);
    // A name that is not registered is ignored.
    if (it != t.byName.end()) it->second->order = order;
}

// Looked up on each call and not stored, so a class may be registered before its base. An
// unregistered base gives null, which ends the walks below.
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
    // Built on the first call and kept, so a field added afterwards would not be copied. The walk
    // starts at the class itself, so its own field gets in before a base's of the same name: own
    // fields b and a over a base's a and c give a, b, c, with a from the class.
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

// The default goes through the encoded form and back; a context that can map objects directly may
// override it.
GameObject* RefContext::Map(const GameObject* target) { return Resolve(Encode(target)); }

FieldInfo& AddField(ClassInfo& info, std::string name,
                    std::function<void(Component&, const nlohmann::json&, RefContext&)> read,
                    std::function<void(const Component&, RefContext&, nlohmann::json&)> writeTo,
                    std::function<void(Component& to, const Component& from, RefContext&)> copy) {
    // Wraps the fill-in-place writer into one that returns its value, so field types need not
    // handle a complete JSON object themselves.
    auto write = [w = std::move(writeTo)](const Component& c, RefContext& ctx) {
        nlohmann::json out;
        w(c, ctx, out);
        return out;
    };
    // The two empty slots are parse and assign, which ClassBuilder::field sets for plain types
    // through the returned reference. That reference holds only until the next field is added.
    info.fields.push_back({std::move(name), std::move(read), std::move(write), std::move(copy), {}, {}});
    return info.fields.back();
}

namespace jsonio {
bool IsNull(const nlohmann::json& j) { return j.is_null(); }
void ForEach(const nlohmann::json& j, const std::function<void(const nlohmann::json&)>& fn) {
    for (auto& item : j) fn(item);
}
void MakeArray(nlohmann::json& j) { j = nlohmann::json::array(); }
void MakeNull(nlohmann::json& j) { j = nullptr; }
// Adds a null and returns it for the caller to fill; the next Append may move the items, so fill
// it first.
nlohmann::json& Append(nlohmann::json& j) {
    j.push_back(nullptr);
    return j.back();
}
std::string GetString(const nlohmann::json& j) { return j.get<std::string>(); }
void SetString(nlohmann::json& j, std::string_view s) { j = s; }
void WithTemp(const std::function<void(nlohmann::json&)>& fn) {
    nlohmann::json t;
    fn(t);
}
size_t Count(const std::vector<nlohmann::json>& args) { return args.size(); }
// Does no bounds check: ClassBuilder::CallWith compares Count with the method's parameters first.
const nlohmann::json& At(const std::vector<nlohmann::json>& args, size_t i) { return args[i]; }
// A JSON null means no object and never reaches the context.
GameObject* Resolve(RefContext& ctx, const nlohmann::json& j) { return j.is_null() ? nullptr : ctx.Resolve(j); }
void Encode(RefContext& ctx, const GameObject* target, nlohmann::json& out) {
    if (target) out = ctx.Encode(target);
    else out = nullptr;
}
// Used for the arguments of named calls, which belong to no tree: an object reference among them
// reads as null.
RefContext& NoRefs() {
    struct None final : RefContext {
        GameObject* Resolve(const nlohmann::json&) override { return nullptr; }
        nlohmann::json Encode(const GameObject*) override { return nullptr; }
    };
    static None none;
    return none;
}
} // namespace jsonio

// The header only declares ReadNumber, so other source files link against the instances made here.
template bool ReadNumber<bool>(const nlohmann::json&);
template signed char ReadNumber<signed char>(const nlohmann::json&);
template unsigned char ReadNumber<unsigned char>(const nlohmann::json&);
template short ReadNumber<short>(const nlohmann::json&);
template unsigned short ReadNumber<unsigned short>(const nlohmann::json&);
template int ReadNumber<int>(const nlohmann::json&);
template unsigned ReadNumber<unsigned>(const nlohmann::json&);
template long ReadNumber<long>(const nlohmann::json&);
template unsigned long ReadNumber<unsigned long>(const nlohmann::json&);
template long long ReadNumber<long long>(const nlohmann::json&);
template unsigned long long ReadNumber<unsigned long long>(const nlohmann::json&);
template float ReadNumber<float>(const nlohmann::json&);
template double ReadNumber<double>(const nlohmann::json&);

} // namespace qx

// One line for each plain field type, outside the namespace and so with full names. A new plain
// type needs its own line in some source file, or the classes with such fields will not link.
QX_FIELD_TYPE(bool);
QX_FIELD_TYPE(signed char);
QX_FIELD_TYPE(unsigned char);
QX_FIELD_TYPE(short);
QX_FIELD_TYPE(unsigned short);
QX_FIELD_TYPE(int);
QX_FIELD_TYPE(unsigned);
QX_FIELD_TYPE(long);
QX_FIELD_TYPE(unsigned long);
QX_FIELD_TYPE(long long);
QX_FIELD_TYPE(unsigned long long);
QX_FIELD_TYPE(float);
QX_FIELD_TYPE(double);
QX_FIELD_TYPE(std::string);
QX_FIELD_TYPE(qx::Vector2);
QX_FIELD_TYPE(qx::Vector3);
QX_FIELD_TYPE(qx::Color);
QX_FIELD_TYPE(qx::RigidbodyType2D);
QX_FIELD_TYPE(qx::SortingLayer);
QX_FIELD_TYPE(qx::Material);
QX_FIELD_TYPE(std::shared_ptr<qx::Sprite>);
QX_FIELD_TYPE(std::shared_ptr<qx::AudioClip>);

QX_FIELD_TYPE(std::string_view);
