#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace qx {

namespace detail {
// c as a T, or null. A final class is matched by its exact type, which is far cheaper than the
// hierarchy walk of a dynamic_cast: tree walks test every component of thousands of objects.
template <class T>
T* As(Component* c) {
    if constexpr (std::is_final_v<T>)
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
} // namespace detail

class Engine;

// A scene object: a name, tag, layer, its transform and its components.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return tr; }
    Engine* engine() const { return eng; }

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Objects marked here survive scene loads (with their subtree).
    bool dontDestroyOnLoad = false;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // By registered class name; null when unknown or not creatable.
    Component* AddComponent(std::string_view className);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (!c->destroying)
                if (auto* t = detail::As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->destroying)
                if (auto* t = detail::As<T>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then depth first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponentByName(std::string_view className) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Calls a registered method on every component of this object that has it.
    bool SendMessage(std::string_view method);
    bool SendMessage(std::string_view method, const MethodArgs& args);

    // First active object with this name in the current engine; null when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    GameObject() = default;
    void AttachComponent(std::unique_ptr<Component> c, const ClassInfo* info, uint32_t callbacks);
    Engine* eng = nullptr;
    Transform* tr = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    bool selfActive = true;
    bool hierarchyActive = true;
    bool destroying = false;
    bool building = false;  // under construction from content: callbacks wait for the builder
    // Which of the first 32 components a teardown calls: their class overrides OnDisable or OnDestroy,
    // or they have hosted routines or delayed calls, which end at their turn. The rest are only
    // marked gone with their object: a large level's callback passes skip most components.
    uint32_t teardownCalls = 0;
    static constexpr size_t kTeardownBits = 32;
    bool CalledInTeardown(size_t index) const { return index >= kTeardownBits || ((teardownCalls >> index) & 1) != 0; }
    void CallInTeardown(const Component* c);
    // Sets activeInHierarchy and its copy in every component.
    void SetHierarchyActive(bool value);
    void ComponentErased(size_t index);
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), nullptr, CallbackMaskOf<T>());
    return raw;
}

namespace detail {
// Depth first, self first, without recursion: parent chains can be as deep as a level makes them.
template <class T>
void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    std::vector<const GameObject*> stack{go};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!includeInactive && !g->activeInHierarchy()) continue;
        for (auto& c : g->Components())
            if (auto* t = As<T>(c.get())) {
                out.push_back(t);
                if (firstOnly) return;
            }
        const auto& kids = g->transform()->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}
} // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(this, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = tr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }

} // namespace qx
