#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Registry.h"

// A field that names one component of an object in the tree, for lists of behaviours to enable.
// Content: {"target": "path", "component": "ClassName"}, or just "path" for the object's first
// component after its transform.
struct ComponentLink {
    qx::Ref<qx::Component> component;

    qx::Component* get() const { return component.get(); }
    explicit operator bool() const { return component.get() != nullptr; }
};

namespace qx {
template <> struct FieldCodec<::ComponentLink> {
    static void Read(::ComponentLink& value, const nlohmann::json& j, RefContext& ctx);
    static void Write(const ::ComponentLink& value, RefContext& ctx, nlohmann::json& out);
};
} // namespace qx
