#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include <vector>

#include "platform/GameObject.h"

namespace qx {

namespace detail {
// A remembered cast: where the `to` inside an object of dynamic type `from` sits.
struct CastSlot {
    const std::type_info* from = nullptr; // null: a free slot
    const std::type_info* to = nullptr;
    std::ptrdiff_t offset = 0;
};
constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
// The slot that holds the pair, or the free one where it goes; null when this thread's table is full.
CastSlot* CastSlotFor(const std::type_info& from, const std::type_info& to);
} // namespace detail

// c as a T, or null, like a dynamic_cast. Where the T sits inside a component depends only on the
// component's dynamic type, so one dynamic_cast per pair of types is remembered: walks over a whole
// map test every component of thousands of objects, and a dynamic_cast each time (it compares type
// names) was most of their cost.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        const std::type_info& type = typeid(*c);
        if constexpr (std::is_final_v<T>)
            if (&type == &typeid(T)) return static_cast<T*>(c);
        detail::CastSlot* s = detail::CastSlotFor(type, typeid(T));
        if (s && s->from)
            return s->offset == detail::kNotA ? nullptr
                                              : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s->offset);
        T* t = dynamic_cast<T*>(c);
        if (s) {
            s->from = &type;
            s->to = &typeid(T);
            s->offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::kNotA;
        }
        return t;
    }
}

// go->GetComponent<T>(), answered without a dynamic_cast per component when go has no T: for walks
// over every object of a map.
template <class T>
T* GetComponentQuick(const GameObject* go) {
    for (const auto& c : go->Components())
        if (ComponentCast<T>(c.get())) return go->GetComponent<T>();
    return nullptr;
}

// go->GetComponentsInChildren<T>(includeInactive), with the remembered casts.
template <class T>
std::vector<T*> GetComponentsInChildrenQuick(const GameObject* go, bool includeInactive = false) {
    std::vector<T*> out;
    std::vector<const GameObject*> stack{go};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!includeInactive && !g->activeInHierarchy()) continue;
        for (const auto& c : g->Components())
            if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
        const auto& kids = g->transform()->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    return out;
}

} // namespace qx
