// World-text side of LocTextScr.
#include "foundation/LocTextScr.h"

#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"

// An object without a TextMesh gives nullopt, which keeps a missing label distinct from an empty
// one.
std::optional<std::string> LocTextScr::WorldText(const qx::GameObject* go) {
    if (auto* t = go->GetComponent<qx::TextMesh>()) return t->text;
    return std::nullopt;
}

// Does nothing when the object has no TextMesh.
void LocTextScr::SetWorldText(qx::GameObject* go, const std::string& value) {
    if (auto* t = go->GetComponent<qx::TextMesh>()) t->text = value;
}
