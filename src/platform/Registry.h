#pragma once
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <stdexcept>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/GameObject.h"
#include "platform/JsonSteps.h"

namespace qx {

// Resolves object references inside a template or a cloned tree, and writes them back.
class RefContext {
public:
    virtual ~RefContext() = default;
    // A path string relative to the tree's root ("" is the root) or an encoded outside object.
    virtual GameObject* Resolve(const nlohmann::json& j) = 0;
    virtual nlohmann::json Encode(const GameObject* target) = 0;
    // Where a reference to `target` points in the tree being made; a copy maps its own objects.
    virtual GameObject* Map(const GameObject* target);
};

// A number from content or a peer into an arithmetic type. A value the type cannot hold (out of range,
// a fraction or NaN for an integer) is refused, never cast: such casts are undefined. Made once for
// every arithmetic type, in Registry.cpp.
template <class T>
    requires std::is_arithmetic_v<T>
T ReadNumber(const nlohmann::json& j);

// How a field type goes to and from content JSON. Numbers are range-checked; other plain types use
// nlohmann's conversions. The plain form is defined in platform/FieldCodecs.h and made once per type
// (QX_FIELD_TYPE there), so the files that only register fields never read the JSON library.
template <class T, class Enable = void>
struct FieldCodec {
    static constexpr bool kGeneric = true;  // no specialisation: a copy may assign plain values
    static void Read(T& value, const nlohmann::json& j, RefContext&);
    static void Write(const T& value, RefContext&, nlohmann::json& out);
};

template <class U>
struct FieldCodec<Ref<U>> {
    static void Read(Ref<U>& value, const nlohmann::json& j, RefContext& ctx) {
        value.reset();
        GameObject* go = jsonio::Resolve(ctx, j);
        if (!go) return;
        if constexpr (std::is_same_v<U, GameObject>) value = go;
        else if constexpr (std::is_same_v<U, Transform>) value = go->transform();
        else value = go->GetComponent<U>();
    }
    static void Write(const Ref<U>& value, RefContext& ctx, nlohmann::json& out) {
        U* p = value.get();
        if constexpr (std::is_same_v<U, GameObject>) {
            jsonio::Encode(ctx, p, out);
        } else {
            auto* c = dynamic_cast<Component*>(p);
            jsonio::Encode(ctx, c ? c->gameObject() : nullptr, out);
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& value, const nlohmann::json& j, RefContext& ctx) {
        value.clear();
        jsonio::ForEach(j, [&](const nlohmann::json& item) {
            value.emplace_back();
            FieldCodec<T>::Read(value.back(), item, ctx);
        });
    }
    static void Write(const std::vector<T>& value, RefContext& ctx, nlohmann::json& out) {
        jsonio::MakeArray(out);
        for (auto& item : value) FieldCodec<T>::Write(item, ctx, jsonio::Append(out));
    }
};

// Values copied by assignment: what content gives them does not depend on the tree they are in.
template <class T>
constexpr bool kPlainField = requires { FieldCodec<T>::kGeneric; } && std::is_default_constructible_v<T> &&
                             (std::is_trivially_copyable_v<T> || std::is_same_v<T, std::string>);

// How a field goes from one component to its copy. Plain values are assigned; references go through
// the copy's map; anything else is written and read back, as a copy through content would do.
template <class T, class Enable = void>
struct FieldCopy {
    static void Copy(T& to, const T& from, RefContext& ctx) {
        if constexpr (kPlainField<T>) {
            to = from;
        } else {
            jsonio::WithTemp([&](nlohmann::json& t) {
                FieldCodec<T>::Write(from, ctx, t);
                FieldCodec<T>::Read(to, t, ctx);
            });
        }
    }
};

template <class U>
struct FieldCopy<Ref<U>> {
    static void Copy(Ref<U>& to, const Ref<U>& from, RefContext& ctx) {
        to.reset();
        U* p = from.get();
        if (!p) return;
        const GameObject* target;
        if constexpr (std::is_same_v<U, GameObject>) {
            target = p;
        } else {
            auto* c = dynamic_cast<Component*>(p);
            if (!c) return;
            target = c->gameObject();
        }
        GameObject* go = ctx.Map(target);
        if (!go) return;
        if constexpr (std::is_same_v<U, GameObject>) to = go;
        else if constexpr (std::is_same_v<U, Transform>) to = go->transform();
        else to = go->GetComponent<U>();
    }
};

template <class T>
struct FieldCopy<std::vector<T>> {
    static void Copy(std::vector<T>& to, const std::vector<T>& from, RefContext& ctx) {
        if constexpr (kPlainField<T>) {
            to = from;
        } else {
            to.clear();
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) FieldCopy<T>::Copy(to[i], from[i], ctx);
        }
    }
};

// Sprites are shared: a copy draws with its source's, as every object naming a sprite does.
class Sprite;
template <>
struct FieldCopy<std::shared_ptr<Sprite>> {
    static void Copy(std::shared_ptr<Sprite>& to, const std::shared_ptr<Sprite>& from, RefContext&) { to = from; }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, RefContext&)> read;
    std::function<nlohmann::json(const Component&, RefContext&)> write;
    std::function<void(Component& to, const Component& from, RefContext&)> copy;
    // Plain fields only: a value read once (a template's) and assigned to every copy made from it.
    std::function<std::shared_ptr<const void>(const nlohmann::json&, RefContext&)> parse;
    std::function<void(Component&, const void*)> assign;
};

struct MethodInfo {
    std::string name;
    size_t arity = 0;
    std::function<void(Component&, const MethodArgs&)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract classes
    uint32_t callbacks = 0;
    int order = 0;
    size_t size = 0;  // of an instance, for fetching one whole ahead of its use
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::optional<std::type_index> base;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    const ClassInfo* Base() const;
    bool IsA(std::string_view className) const;
    // The fields a copy carries over: each name once (a class's own field hides a base's), by name.
    const std::vector<const FieldInfo*>& CopiedFields() const;

private:
    mutable std::once_flag copiedOnce;
    mutable std::vector<const FieldInfo*> copied;
};

// Appends a field whose value is written into a given JSON value; its `write` returns that value.
FieldInfo& AddField(ClassInfo& info, std::string name,
                    std::function<void(Component&, const nlohmann::json&, RefContext&)> read,
                    std::function<void(const Component&, RefContext&, nlohmann::json&)> writeTo,
                    std::function<void(Component& to, const Component& from, RefContext&)> copy);

// The table of component classes, filled by registrations at start-up.
class Registry {
public:
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(std::type_index type);
    static std::vector<const ClassInfo*> All();
    // Execution order values from content (class name → value) override registered ones.
    static void SetOrder(std::string_view name, int order);
    static ClassInfo& Add(std::string name, std::type_index type);
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& i) : info(i) {}

    template <class F>
    ClassBuilder& field(std::string name, F T::*member) {
        FieldInfo& f = AddField(
            info, std::move(name),
            [member](Component& c, const nlohmann::json& j, RefContext& ctx) {
                FieldCodec<F>::Read(static_cast<T&>(c).*member, j, ctx);
            },
            [member](const Component& c, RefContext& ctx, nlohmann::json& out) {
                FieldCodec<F>::Write(static_cast<const T&>(c).*member, ctx, out);
            },
            [member](Component& to, const Component& from, RefContext& ctx) {
                FieldCopy<F>::Copy(static_cast<T&>(to).*member, static_cast<const T&>(from).*member, ctx);
            });
        if constexpr (kPlainField<F>) {
            f.parse = [](const nlohmann::json& j, RefContext& ctx) -> std::shared_ptr<const void> {
                auto value = std::make_shared<F>();
                FieldCodec<F>::Read(*value, j, ctx);
                return value;
            };
            f.assign = [member](Component& c, const void* value) {
                static_cast<T&>(c).*member = *static_cast<const F*>(value);
            };
        }
        return *this;
    }

    // A field the class has from a base class.
    template <class F, class B>
        requires(!std::is_same_v<B, T> && std::is_base_of_v<B, T>)
    ClassBuilder& field(std::string name, F B::*member) {
        return field(std::move(name), static_cast<F T::*>(member));
    }

    template <class... A>
    ClassBuilder& method(std::string name, void (T::*fn)(A...)) {
        info.methods.push_back({std::move(name), sizeof...(A), [fn](Component& c, const MethodArgs& args) {
                                    CallWith(static_cast<T&>(c), fn, args, std::index_sequence_for<A...>{});
                                }});
        return *this;
    }

    // A method the class has from a base class.
    template <class B, class... A>
        requires(!std::is_same_v<B, T> && std::is_base_of_v<B, T>)
    ClassBuilder& method(std::string name, void (B::*fn)(A...)) {
        return method(std::move(name), static_cast<void (T::*)(A...)>(fn));
    }

    template <class B>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info.base = std::type_index(typeid(B));
        return *this;
    }

    ClassBuilder& order(int value) {
        info.order = value;
        return *this;
    }

private:
    template <class... A, size_t... I>
    static void CallWith(T& obj, void (T::*fn)(A...), const MethodArgs& args, std::index_sequence<I...>) {
        if (jsonio::Count(args) < sizeof...(A)) throw std::invalid_argument("too few arguments for a named call");
        (obj.*fn)(ArgAs<std::decay_t<A>>(jsonio::At(args, I))...);
    }
    template <class A>
    static A ArgAs(const nlohmann::json& j) {
        A value{};
        FieldCodec<A>::Read(value, j, jsonio::NoRefs());
        return value;
    }
    ClassInfo& info;
};

template <class T>
bool RegisterClass(const char* name, void (*describe)(ClassBuilder<T>&)) {
    ClassInfo& info = Registry::Add(name, typeid(T));
    info.callbacks = CallbackMaskOf<T>();
    info.size = sizeof(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    ClassBuilder<T> b(info);
    describe(b);
    return true;
}

} // namespace qx

// Registers a component class with its fields and named methods, e.g. in the class's .cpp:
//   QX_COMPONENT(JumperScr) { r.field("power", &JumperScr::power).method("Jump", &JumperScr::Jump); }
#define QX_COMPONENT(T)                                                                          \
    static void qxDescribe_##T(::qx::ClassBuilder<T>& r);                                         \
    [[maybe_unused]] static const bool qxRegistered_##T = ::qx::RegisterClass<T>(#T, &qxDescribe_##T); \
    static void qxDescribe_##T([[maybe_unused]] ::qx::ClassBuilder<T>& r)
