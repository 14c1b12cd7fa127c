#pragma once
#include <array>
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

// The open objects of a walk over a tree. A level's trees are small, so they stay inline and a
// walk allocates nothing of its own; a wider one goes on in a vector above the inline ones.
class WalkStack {
public:
    explicit WalkStack(const GameObject* root) { Push(root); }
    bool Empty() const { return inlineCount == 0 && spill.empty(); }
    void Push(const GameObject* g) {
        if (spill.empty() && inlineCount < inlineSlots.size()) inlineSlots[inlineCount++] = g;
        else spill.push_back(g);
    }
    const GameObject* Pop() {
        if (spill.empty()) return inlineSlots[--inlineCount];
        const GameObject* g = spill.back();
        spill.pop_back();
        return g;
    }

private:
    std::array<const GameObject*, 32> inlineSlots;
    std::size_t inlineCount = 0;
    std::vector<const GameObject*> spill;
};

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
    WalkStack open(go);
    while (!open.Empty()) {
        const GameObject* g = open.Pop();
        if (!includeInactive && !g->activeInHierarchy()) continue;
        for (const auto& c : g->Components())
            if (T* t = ComponentCast<T>(c.get())) {
                if (out.capacity() == 0) out.reserve(4); // most trees hold a few: one block, not three
                out.push_back(t);
            }
        const auto& kids = g->transform()->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            open.Push((*it)->gameObject());
    }
    return out;
}

} // namespace qx
