#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/Ref.h"
#include "platform/Registry.h"

// The relay contract: a button or trigger makes another behaviour act. id tells the caller's
// purpose to implementers that serve several callers.
class DoSmthOnScr {
public:
    virtual ~DoSmthOnScr() = default;
    virtual void doThis(int id) = 0;
    virtual void undoThis(int id) = 0;
};

// A field holding a relay: either a component that implements DoSmthOnScr on an object of the
// tree, or a plain relay record owned by the field (DSEnableScriptScr).
// Content: "path" (the first relay component on that object) or {"enableScript": <component link>}.
class DoSmthRef {
public:
    DoSmthRef() = default;
    DoSmthRef(DoSmthOnScr* component) : relay(component) {}
    explicit DoSmthRef(std::shared_ptr<DoSmthOnScr> record) : owned(std::move(record)) {}

    DoSmthOnScr* get() const { return owned ? owned.get() : relay.get(); }
    explicit operator bool() const { return get() != nullptr; }
    DoSmthOnScr* operator->() const { return get(); }

    const qx::Ref<DoSmthOnScr>& Component() const { return relay; }
    const std::shared_ptr<DoSmthOnScr>& Record() const { return owned; }

private:
    qx::Ref<DoSmthOnScr> relay;
    std::shared_ptr<DoSmthOnScr> owned;
};

namespace qx {
template <> struct FieldCodec<::DoSmthRef> {
    static void Read(::DoSmthRef& value, const nlohmann::json& j, RefContext& ctx);
    static void Write(const ::DoSmthRef& value, RefContext& ctx, nlohmann::json& out);
};
} // namespace qx
