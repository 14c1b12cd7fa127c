#pragma once
#include <string>
#include <string_view>

#include "platform/Engine.h"

// The children of a test root read and made as switches: '1' an active child, '0' an inactive one.
inline void MakeChildren(qx::Engine& engine, qx::GameObject* root, std::string_view states) {
    for (size_t i = 0; i < states.size(); ++i)
        engine.CreateGameObject(std::string("c").append(std::to_string(i)), root->transform())
            ->SetActive(states[i] == '1');
}

inline std::string ChildStates(const qx::GameObject* root) {
    std::string s;
    for (const qx::Transform* c : root->transform()->Children())
        s += c->gameObject()->activeSelf() ? '1' : '0';
    return s;
}
