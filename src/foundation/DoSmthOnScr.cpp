/*
 * Converts a DoSmthRef to and from JSON. An object with enableScript becomes a record the field
 * owns; other content is resolved to an object in the tree, whose relay component is referred to
 * but not owned. Write tells the two apart by dynamic type.
 */
#include "foundation/DoSmthOnScr.h"

#include <nlohmann/json.hpp>

#include "foundation/DSEnableScriptScr.h"
#include "platform/GameObject.h"

namespace qx {

void FieldCodec<::DoSmthRef>::Read(::DoSmthRef& value, const nlohmann::json& j, RefContext& ctx) {
    value = ::DoSmthRef();
    if (j.is_null()) return;
    if (j.is_object() && j.contains("enableScript")) {
        auto record = std::make_shared<DSEnableScriptScr>();
        FieldCodec<ComponentLink>::Read(record->script, j.at("enableScript"), ctx);
        value = ::DoSmthRef(std::shared_ptr<DoSmthOnScr>(std::move(record)));
        return;
    }
    GameObject* go = ctx.Resolve(j);
    if (!go) return;
    auto* relay = go->GetComponent<DoSmthOnScr>();
    // An unresolved object leaves the field empty, but a resolved one without a relay is an error.
    if (!relay) throw std::invalid_argument("'" + go->name + "' has no relay component");
    value = ::DoSmthRef(relay);
}

void FieldCodec<::DoSmthRef>::Write(const ::DoSmthRef& value, RefContext& ctx, nlohmann::json& out) {
    // With no record the pointer is null and the cast yields null, so control moves on to the
    // component form.
    if (auto* record = dynamic_cast<DSEnableScriptScr*>(value.Record().get())) {
        out = nlohmann::json::object();
        FieldCodec<ComponentLink>::Write(record->script, ctx, out["enableScript"]);
    } else if (auto* c = dynamic_cast<Component*>(value.Component().get())) {
        out = ctx.Encode(c->gameObject());
    } else {
        out = nullptr;
    }
}

} // namespace qx
