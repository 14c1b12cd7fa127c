#pragma once
#include "platform/Engine.h"

// The first component of a type in one engine's scene, inactive objects included: the lobby's
// pieces look each other up here, so several clients in one process keep to their own scenes.
template <class T> T* InEngine(qx::Engine& engine) {
    auto all = engine.FindObjectsOfType<T>(true);
    return all.empty() ? nullptr : all.front();
}

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

// Lays a list's rows out top-down in their sibling order, `height` apart.
inline void StackRows(qx::GameObject* content, float height) {
    if (!content) return;
    float y = 0;
    for (qx::Transform* child : content->transform()->Children()) {
        qx::GameObject* row = child->gameObject();
        if (!row->activeSelf()) continue;
        if (auto* rt = row->GetComponent<qx::RectTransform>()) rt->anchoredPosition = {0, -y};
        y += height;
    }
}

#include <string>

#include "platform/Log.h"

// A list row made from its template under `parent`, or null (with a log line) when the template
// is missing or has no component T.
template <class T> T* MakeRow(qx::Engine& engine, const std::string& templatePath, qx::GameObject* parent) {
    qx::GameObject* go = nullptr;
    try {
        go = engine.Instantiate(templatePath, parent ? parent->transform() : nullptr);
    } catch (const std::exception& e) {
        qx::Log::Error("no list row from " + templatePath + ": " + e.what());
        return nullptr;
    }
    return go ? go->GetComponent<T>() : nullptr;
}
