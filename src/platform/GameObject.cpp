/*
 * Keeps an object's component list and active flags, and finds components and methods by
 * registered name. Both ways of adding a component end in AttachComponent, which fills in the
 * component before the engine hears of it. Delayed calls, coroutines and changes of state are
 * passed on to the engine, and without one they are skipped. The teardown mask follows positions
 * in the component list, so whoever erases a component must also call ComponentErased.
 */
#include "platform/GameObject.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Registry.h"

namespace qx {

void GameObject::SetActive(bool value) {
    if (selfActive == value) return;
    selfActive = value;
    if (eng) eng->RefreshActive(this);
}

// The typed AddComponent passes no class, so it is looked up by the object's dynamic type. The
// callbacks argument counts only for an unregistered class, which also gets order 0.
void GameObject::AttachComponent(std::unique_ptr<Component> c, const ClassInfo* info, uint32_t callbacks) {
    Component* raw = c.get();
    raw->owner = this;
    raw->ownerActive = hierarchyActive;
    raw->classInfo = info ? info : Registry::Find(std::type_index(typeid(*raw)));
    raw->callbacks = raw->classInfo ? raw->classInfo->callbacks : callbacks;
    raw->executionOrder = raw->classInfo ? raw->classInfo->order : 0;
    components.push_back(std::move(c));
    // The component at index 2 sets bit 2, value 4. From index 32 on there is no bit to set, and
    // CalledInTeardown answers true anyway.
    if ((raw->callbacks & kCallTeardown) && components.size() <= kTeardownBits)
        teardownCalls |= uint32_t{1} << (components.size() - 1);  // it is the last one
    if (eng) eng->OnComponentAdded(raw);
}

// Reaches this object alone; children keep their own value until it is set on them.
void GameObject::SetHierarchyActive(bool value) {
    hierarchyActive = value;
    for (auto& c : components) c->ownerActive = value;
}

void GameObject::CallInTeardown(const Component* c) {
    for (size_t i = 0; i < components.size() && i < kTeardownBits; ++i)
        if (components[i].get() == c) {
            teardownCalls |= uint32_t{1} << i;
            return;
        }
}

// Expects the component to be out of the list already: a size of 32 or more then means a 33rd
// existed and has moved into the top bit's place.
void GameObject::ComponentErased(size_t index) {
    if (index >= kTeardownBits) return;
    // With mask 1011 and index 1, below is 0001: bit 0 stays, old bit 3 becomes bit 2, and the
    // result is 0101.
    const uint32_t below = (uint32_t{1} << index) - 1;
    // The bits above move down one; the top bit's component (the 33rd) is called, as every later one is.
    teardownCalls = (teardownCalls & below) | ((teardownCalls >> 1) & ~below) |
                    (components.size() >= kTeardownBits ? uint32_t{1} << (kTeardownBits - 1) : 0);
}

Component* GameObject::AddComponent(std::string_view className) {
    const ClassInfo* info = Registry::Find(className);
    if (!info || !info->factory) return nullptr;
    auto c = info->factory();
    Component* raw = c.get();
    AttachComponent(std::move(c), info, info->callbacks);
    return raw;
}

Component* GameObject::GetComponentByName(std::string_view className) const {
    for (auto& c : components)
        if (!c->destroying && c->Class() && c->Class()->IsA(className)) return c.get();
    return nullptr;
}

bool GameObject::SendMessage(std::string_view method) { return SendMessage(method, MethodArgs{}); }

bool GameObject::SendMessage(std::string_view method, const MethodArgs& args) {
    bool any = false;
    // Copy: a call may add components.
    std::vector<Component*> list;
    for (auto& c : components) list.push_back(c.get());
    // The destroying flag is read at each turn, so a component marked by an earlier call is
    // skipped. The list holds plain pointers, so components must stay allocated until the loop
    // ends.
    for (Component* c : list)
        if (!c->destroying && c->Class() && c->Class()->FindMethod(method)) any |= c->CallMethod(method, args);
    return any;
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* e = Engine::Current();
    return e ? e->Find(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* e = Engine::Current();
    return e ? e->FindWithTag(tag) : nullptr;
}

// ---- Component

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    if (owner && owner->engine()) owner->engine()->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return isEnabled && owner && owner->activeInHierarchy(); }

std::string_view Component::ClassName() const {
    // An unregistered class falls back to the compiler's own type name, whose spelling differs
    // between compilers.
    if (classInfo) return classInfo->name;
    return typeid(*this).name();
}

bool Component::CompareTag(std::string_view tag) const { return owner && owner->CompareTag(tag); }

void Component::Invoke(std::string_view method, float delay) {
    if (owner && owner->engine()) owner->engine()->AddInvoke(this, method, delay, 0.f, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    if (owner && owner->engine()) owner->engine()->AddInvoke(this, method, delay, period, true);
}

void Component::CancelInvoke() {
    // The true flag selects every method, so the empty name is not used as a filter.
    if (owner && owner->engine()) owner->engine()->CancelInvokes(this, {}, true);
}

void Component::CancelInvoke(std::string_view method) {
    if (owner && owner->engine()) owner->engine()->CancelInvokes(this, method, false);
}

bool Component::IsInvoking(std::string_view method) const {
    return owner && owner->engine() && owner->engine()->HasInvoke(this, method, false);
}

bool Component::IsInvoking() const { return owner && owner->engine() && owner->engine()->HasInvoke(this, {}, true); }

bool Component::CallMethod(std::string_view method) { return CallMethod(method, MethodArgs{}); }

bool Component::CallMethod(std::string_view method, const MethodArgs& args) {
    const MethodInfo* m = classInfo ? classInfo->FindMethod(method) : nullptr;
    // False means that the class is unregistered or lacks the method; PersistentCall::Call turns
    // it into a warning.
    if (!m) return false;
    m->call(*this, args);
    return true;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Without an engine the routine is dropped and the caller gets an empty handle, which reports
    // that it is not running.
    if (!owner || !owner->engine()) return {};
    return owner->engine()->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (owner && owner->engine()) owner->engine()->StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    if (owner && owner->engine()) owner->engine()->StopRoutinesOf(this);
}

bool RoutineHandle::IsRunning() const {
    // The handle does not keep the routine's state alive; once that is freed, the lock gives null
    // and the answer is false.
    auto s = state.lock();
    return s && !s->done && !s->stopped;
}

} // namespace qx
