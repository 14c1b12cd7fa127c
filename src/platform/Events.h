#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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
    std::optional<nlohmann::json> argument;

    void Call(const MethodArgs& eventArgs) const;
};

// An event placed on a scene component: content-bound calls first, then code listeners.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    std::vector<PersistentCall> persistent;

    void Invoke(Args... args) const {
        if (!persistent.empty()) {
            MethodArgs packed{nlohmann::json(args)...};
            auto calls = persistent;
            for (auto& c : calls) c.Call(packed);
        }
        Event<Args...>::Invoke(args...);
    }
};

template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
    // [{"target": "path", "component": "Name", "method": "Name", "arg": value}, ...]
    static void Read(SceneEvent<Args...>& ev, const nlohmann::json& j, RefContext& ctx) {
        ev.persistent.clear();
        for (auto& item : j) {
            PersistentCall call;
            call.target = ctx.Resolve(item.value("target", nlohmann::json("")));
            call.component = item.value("component", "");
            call.method = item.at("method").get<std::string>();
            if (item.contains("arg")) call.argument = item.at("arg");
            ev.persistent.push_back(std::move(call));
        }
    }
    static nlohmann::json Write(const SceneEvent<Args...>& ev, RefContext& ctx) {
        auto out = nlohmann::json::array();
        for (auto& c : ev.persistent) {
            nlohmann::json item{{"target", c.target ? ctx.Encode(c.target.get()) : nlohmann::json(nullptr)},
                                {"method", c.method}};
            if (!c.component.empty()) item["component"] = c.component;
            if (c.argument) item["arg"] = *c.argument;
            out.push_back(std::move(item));
        }
        return out;
    }
};

} // namespace qx
