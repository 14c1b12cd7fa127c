/*
 * Recognises breakable tiles and rotors by tag, and acts on them through registered names instead
 * of their C++ types. BreakDestroyable sends a message, while RotorClockwise reads a field through
 * the registry, with NoRefs standing in for the reference context that call needs.
 */
#include "gameplay/WorldContact.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"

namespace {
// Reading a plain field needs no references resolved.
class NoRefs final : public qx::RefContext {
public:
    qx::GameObject* Resolve(const nlohmann::json&) override { return nullptr; }
    nlohmann::json Encode(const qx::GameObject*) override { return nullptr; }
};
} // namespace

bool WorldContact::BreakDestroyable(qx::Collider2D* c) {
    if (!c || !c->gameObject()->CompareTag("destroyable")) return false;
    c->gameObject()->SendMessage("callDestroy");
    return true;
}

bool WorldContact::IsRotor(const qx::Collider2D* c) {
    return c && c->gameObject()->CompareTag("spec");
}

bool WorldContact::RotorClockwise(const qx::GameObject* rotor) {
    const qx::Component* roter = rotor ? rotor->GetComponentByName("RoterScr") : nullptr;
    const qx::FieldInfo* field = roter && roter->Class() ? roter->Class()->FindField("onClock") : nullptr;
    // A missing rotor, component or field falls back to clockwise, as does a value that is not a
    // boolean further down.
    if (!field) return true;
    NoRefs ctx;
    const nlohmann::json v = field->write(*roter, ctx);
    return !v.is_boolean() || v.get<bool>();
}
