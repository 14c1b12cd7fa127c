#pragma once
// A scene's object by its path from a root ("Lift/doorL"), found also when it or its root is hidden,
// for tests that look at what a scene switched on and off.
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

inline qx::GameObject* FindPath(const qx::Engine& engine, const std::string& path) {
    const size_t cut = path.find('/');
    const std::string root = path.substr(0, cut);
    for (qx::Transform* r : engine.Roots()) {
        if (r->gameObject()->name != root) continue;
        if (cut == std::string::npos) return r->gameObject();
        qx::Transform* child = r->Find(path.substr(cut + 1));
        return child ? child->gameObject() : nullptr;
    }
    return nullptr;
}
