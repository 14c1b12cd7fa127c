#pragma once
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

namespace qx {

// Resolves object references inside a template or a cloned tree, and writes them back.
class RefContext {
public:
    virtual ~RefContext() = default;
    // A path string relative to the tree's root ("" is the root) or an encoded outside object.
    virtual GameObject* Resolve(const nlohmann::json& j) = 0;
    virtual nlohmann::json Encode(const GameObject* target) = 0;
};

// A number from content or a peer into an arithmetic type. A value the type cannot hold (out of range,
// a fraction or NaN for an integer) is refused, never cast: such casts are undefined.
template <class T>
    requires std::is_arithmetic_v<T>
T ReadNumber(const nlohmann::json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        return j.get<bool>();
    } else {
        if (!j.is_number()) throw std::invalid_argument("expected a number, got " + j.dump());
        using L = std::numeric_limits<T>;
        if constexpr (std::is_integral_v<T>) {
            auto refuse = [&]() -> T {
                throw std::out_of_range("expected a whole number from " + std::to_string(L::min()) + " to " +
                                        std::to_string(L::max()) + ", got " + j.dump());
            };
            if (j.is_number_unsigned()) {
                const auto u = j.get<uint64_t>();
                return std::cmp_less_equal(u, L::max()) ? static_cast<T>(u) : refuse();
            }
            if (j.is_number_integer()) {
                const auto i = j.get<int64_t>();
                return std::in_range<T>(i) ? static_cast<T>(i) : refuse();
            }
            const double d = j.get<double>();
            // 2^digits is exact in a double; the lowest value of a signed type is -2^digits.
            const double limit = std::ldexp(1.0, L::digits);
            if (!(d == std::trunc(d) && d < limit && d >= (L::is_signed ? -limit : 0.0))) return refuse();
            return static_cast<T>(d);
        } else {
            const double d = j.get<double>();
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(L::max()))
                throw std::out_of_range("number out of range: " + j.dump());
            return static_cast<T>(d);
        }
    }
}

// How a field type goes to and from content JSON. Numbers are range-checked; other plain types use
// nlohmann's conversions.
template <class T, class Enable = void>
struct FieldCodec {
    static void Read(T& value, const nlohmann::json& j, RefContext&) {
        if constexpr (std::is_arithmetic_v<T>) value = ReadNumber<T>(j);
        else value = j.get<T>();
    }
    static nlohmann::json Write(const T& value, RefContext&) { return nlohmann::json(value); }
};

template <class U>
struct FieldCodec<Ref<U>> {
    static void Read(Ref<U>& value, const nlohmann::json& j, RefContext& ctx) {
        value.reset();
        if (j.is_null()) return;
        GameObject* go = ctx.Resolve(j);
        if (!go) return;
        if constexpr (std::is_same_v<U, GameObject>) value = go;
        else if constexpr (std::is_same_v<U, Transform>) value = go->transform();
        else value = go->GetComponent<U>();
    }
    static nlohmann::json Write(const Ref<U>& value, RefContext& ctx) {
        U* p = value.get();
        if (!p) return nullptr;
        if constexpr (std::is_same_v<U, GameObject>) return ctx.Encode(p);
        else {
            auto* c = dynamic_cast<Component*>(p);
            return c ? ctx.Encode(c->gameObject()) : nlohmann::json(nullptr);
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& value, const nlohmann::json& j, RefContext& ctx) {
        value.clear();
        for (auto& item : j) {
            value.emplace_back();
            FieldCodec<T>::Read(value.back(), item, ctx);
        }
    }
    static nlohmann::json Write(const std::vector<T>& value, RefContext& ctx) {
        auto out = nlohmann::json::array();
        for (auto& item : value) out.push_back(FieldCodec<T>::Write(item, ctx));
        return out;
    }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, RefContext&)> read;
    std::function<nlohmann::json(const Component&, RefContext&)> write;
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
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::optional<std::type_index> base;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    const ClassInfo* Base() const;
    bool IsA(std::string_view className) const;
};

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
        info.fields.push_back(
            {std::move(name),
             [member](Component& c, const nlohmann::json& j, RefContext& ctx) {
                 FieldCodec<F>::Read(static_cast<T&>(c).*member, j, ctx);
             },
             [member](const Component& c, RefContext& ctx) {
                 return FieldCodec<F>::Write(static_cast<const T&>(c).*member, ctx);
             }});
        return *this;
    }

    template <class... A>
    ClassBuilder& method(std::string name, void (T::*fn)(A...)) {
        info.methods.push_back({std::move(name), sizeof...(A), [fn](Component& c, const MethodArgs& args) {
                                    CallWith(static_cast<T&>(c), fn, args, std::index_sequence_for<A...>{});
                                }});
        return *this;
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
        if (args.size() < sizeof...(A)) throw std::invalid_argument("too few arguments for a named call");
        (obj.*fn)(ArgAs<std::decay_t<A>>(args[I])...);
    }
    template <class A>
    static A ArgAs(const nlohmann::json& j) {
        if constexpr (std::is_arithmetic_v<A>) return ReadNumber<A>(j);
        else return j.template get<A>();
    }
    ClassInfo& info;
};

template <class T>
bool RegisterClass(const char* name, void (*describe)(ClassBuilder<T>&)) {
    ClassInfo& info = Registry::Add(name, typeid(T));
    info.callbacks = CallbackMaskOf<T>();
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
