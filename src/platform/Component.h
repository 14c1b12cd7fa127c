#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Ref.h"

namespace qx {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct ClassInfo;
class Routine;
struct RoutineState;
class Engine;

using MethodArgs = std::vector<nlohmann::json>;

// Handle to a running routine, for stopping it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    const std::weak_ptr<RoutineState>& State() const { return state; }

private:
    std::weak_ptr<RoutineState> state;
};

enum ComponentCallback : uint32_t {
    kCallFixedUpdate = 1,
    kCallUpdate = 2,
    kCallLateUpdate = 4,
    kCallContacts = 8,  // any trigger or collision callback
    kCallTeardown = 16,  // OnDisable or OnDestroy
};

// Base of every behaviour. The engine calls the virtuals in the documented lifecycle order.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Whether the class overrides a trigger or collision callback (contact delivery skips the rest).
    bool ListensToContacts() const { return (callbacks & kCallContacts) != 0; }

    std::string_view ClassName() const;
    const ClassInfo* Class() const { return classInfo; }
    int ExecutionOrder() const { return executionOrder; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Delayed calls of methods registered by name. They belong to this component: they go on while
    // its object is inactive and end when it is destroyed or they are cancelled.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Calls a method registered by name now. False when this class has no such method.
    // (Overloads, not a default argument: the JSON type is only declared here.)
    bool CallMethod(std::string_view method);
    bool CallMethod(std::string_view method, const MethodArgs& args);

    // Routines hosted by this component stop with it, and when its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    bool CompareTag(std::string_view tag) const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner = nullptr;
    const ClassInfo* classInfo = nullptr;
    int executionOrder = 0;
    uint32_t callbacks = 0;
    bool isEnabled = true;
    bool awakened = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool destroying = false;
    bool startQueued = false;
    // The owner's activeInHierarchy, copied here so the frame's walks read the component alone.
    bool ownerActive = true;
};


// Which per-step / per-frame and teardown callbacks a class overrides, so the engine only walks those.
template <class T>
constexpr uint32_t CallbackMaskOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kCallFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kCallUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kCallLateUpdate;
    using Trigger = void (Component::*)(Collider2D*);
    using Touch = void (Component::*)(const Collision2D&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger> ||
                  !std::is_same_v<decltype(&T::OnCollisionEnter2D), Touch> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay2D), Touch> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit2D), Touch>)
        m |= kCallContacts;
    if constexpr (!std::is_same_v<decltype(&T::OnDisable), void (Component::*)()> ||
                  !std::is_same_v<decltype(&T::OnDestroy), void (Component::*)()>)
        m |= kCallTeardown;
    return m;
}

} // namespace qx
