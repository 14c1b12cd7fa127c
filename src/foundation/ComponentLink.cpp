/*
 * Converts a ComponentLink to and from JSON. Read resolves the target through the context, then
 * picks a component by class name or by position. Write emits the named form or null, so a link
 * read from a bare path is written back naming its component.
 */
#include "foundation/ComponentLink.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

namespace qx {

void FieldCodec<::ComponentLink>::Read(::ComponentLink& value, const nlohmann::json& j, RefContext& ctx) {
    // Cleared first, so null content or an unresolved target leaves an empty link, while an
    // unknown component name throws.
    value.component.reset();
    if (j.is_null()) return;
    const bool named = j.is_object() && j.contains("component");
    GameObject* go = ctx.Resolve(named ? j.value("target", nlohmann::json("")) : j);
    if (!go) return;
    if (named) {
        auto name = j.at("component").get<std::string>();
        Component* c = go->GetComponentByName(name);
        if (!c) throw std::invalid_argument("'" + go->name + "' has no component " + name);
        value.component = c;
        return;
    }
    // An object with nothing but its transform leaves the link empty without an error.
    for (auto& c : go->Components())
        if (c.get() != go->transform()) {
            value.component = c.get();
            return;
        }
}

void FieldCodec<::ComponentLink>::Write(const ::ComponentLink& value, RefContext& ctx, nlohmann::json& out) {
    Component* c = value.component.get();
    if (!c) out = nullptr;
    else out = {{"target", ctx.Encode(c->gameObject())}, {"component", std::string(c->ClassName())}};
}

} // namespace qx
