#include "platform/Events.h"

#include "platform/Log.h"

namespace qx {

void PersistentCall::Call(const MethodArgs& eventArgs) const {
    GameObject* go = target.get();
    if (!go) return;
    MethodArgs args = argument ? MethodArgs{*argument} : eventArgs;
    if (component.empty()) {
        go->SendMessage(method, args);
        return;
    }
    if (Component* c = go->GetComponentByName(component)) {
        if (!c->CallMethod(method, args))
            Log::Warning(component + " on '" + go->name + "' has no method '" + method + "'");
    }
}

} // namespace qx
