#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Registry.h"

namespace qx {

// A list of code listeners. Used for static events that outlive scenes: whoever subscribes must
// unsubscribe (or the owner clears it).
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        int id = ++lastId;
        listeners.emplace_back(id, std::move(fn));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    // Listeners added or removed during the call take effect from the next call.
    void Invoke(Args... args) const {
        auto copy = listeners;
        for (auto& l : copy) l.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

// A call bound in content: a named method on a component of an object, with an optional fixed
// argument; without one the event's own arguments are passed.
struct PersistentCall {
    Ref<GameObject> target;
    std::string component;  // empty: every component of the target that has the method
    std::string method;
    std::shared_ptr<const nlohmann::json> argument;

    void Call(const MethodArgs& eventArgs) const;
};

// Calls each bound call (on a copy of the list: a call may change it) with the event's arguments.
// Made in Events.cpp for the argument lists events carry.
template <class... Args>
void CallPersistent(const std::vector<PersistentCall>& calls, Args... args);

// An event placed on a scene component: content-bound calls first, then code listeners.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    std::vector<PersistentCall> persistent;

    void Invoke(Args... args) const {
        if (!persistent.empty()) CallPersistent(persistent, args...);
        Event<Args...>::Invoke(args...);
    }
};

// [{"target": "path", "component": "Name", "method": "Name", "arg": value}, ...]
void ReadPersistentCalls(std::vector<PersistentCall>& calls, const nlohmann::json& j, RefContext& ctx);
void WritePersistentCalls(const std::vector<PersistentCall>& calls, RefContext& ctx, nlohmann::json& out);

template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& ev, const nlohmann::json& j, RefContext& ctx) {
        ReadPersistentCalls(ev.persistent, j, ctx);
    }
    static void Write(const SceneEvent<Args...>& ev, RefContext& ctx, nlohmann::json& out) {
        WritePersistentCalls(ev.persistent, ctx, out);
    }
};

} // namespace qx
