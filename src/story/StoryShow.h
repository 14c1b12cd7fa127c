#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

// Shows or hides the scene objects a chapter script was given; a missing one is skipped.
namespace StoryShow {

inline void Set(const qx::Ref<qx::GameObject>& go, bool on) {
    if (qx::GameObject* g = go.get()) g->SetActive(on);
}

inline void Set(const std::vector<qx::Ref<qx::GameObject>>& list, bool on) {
    for (const auto& g : list) Set(g, on);
}

} // namespace StoryShow
