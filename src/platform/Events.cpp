/*
 * Runs the calls that content binds to events, and turns lists of them into JSON and back.
 * SceneEvent::Invoke reaches CallPersistent, which packs the event's arguments into JSON values
 * once and hands them to each bound call in list order. The field codec of SceneEvent uses the
 * read and write functions, where a RefContext translates the target objects.
 */
#include "platform/Events.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Math.h"

namespace qx {

void PersistentCall::Call(const MethodArgs& eventArgs) const {
    GameObject* go = target.get();
    if (!go) return;
    MethodArgs args = argument ? MethodArgs{*argument} : eventArgs;
    // Without a component name, nothing is logged when no component has the method. A named
    // component that is absent is passed over silently too.
    if (component.empty()) {
        go->SendMessage(method, args);
        return;
    }
    if (Component* c = go->GetComponentByName(component)) {
        if (!c->CallMethod(method, args))
            Log::Warning(component + " on '" + go->name + "' has no method '" + method + "'");
    }
}

template <class... Args>
void CallPersistent(const std::vector<PersistentCall>& calls, Args... args) {
    MethodArgs packed{nlohmann::json(args)...};
    auto copy = calls;
    for (auto& c : copy) c.Call(packed);
}
// The template body is defined only in this file, so a SceneEvent with another argument list needs
// its own line here to link.
template void CallPersistent(const std::vector<PersistentCall>&);
template void CallPersistent(const std::vector<PersistentCall>&, int);
template void CallPersistent(const std::vector<PersistentCall>&, float);
template void CallPersistent(const std::vector<PersistentCall>&, bool);
template void CallPersistent(const std::vector<PersistentCall>&, std::string);
template void CallPersistent(const std::vector<PersistentCall>&, Vector2);
template void CallPersistent(const std::vector<PersistentCall>&, Color);

void ReadPersistentCalls(std::vector<PersistentCall>& calls, const nlohmann::json& j, RefContext& ctx) {
    calls.clear();
    for (auto& item : j) {
        PersistentCall call;
        call.target = ctx.Resolve(item.value("target", nlohmann::json("")));
        call.component = item.value("component", "");
        call.method = item.at("method").get<std::string>();
        // A key present with null still counts as a fixed argument: the method then gets one null
        // instead of the event's arguments.
        if (item.contains("arg")) call.argument = std::make_shared<const nlohmann::json>(item.at("arg"));
        calls.push_back(std::move(call));
    }
}

void WritePersistentCalls(const std::vector<PersistentCall>& calls, RefContext& ctx, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (auto& c : calls) {
        nlohmann::json item{{"target", c.target ? ctx.Encode(c.target.get()) : nlohmann::json(nullptr)},
                            {"method", c.method}};
        if (!c.component.empty()) item["component"] = c.component;
        if (c.argument) item["arg"] = *c.argument;
        out.push_back(std::move(item));
    }
}

} // namespace qx
