/*
 * Turns a scene hierarchy into a queue of steps: Build collects the WTDDot markers among wtdList's
 * direct children, and WhatToDoManager asks each marker for its step. The queue is built on waking
 * and, with refreshOnEnable, again at each enabling; it can be started by either moment or by
 * DoNow.
 */
#include "story/WhatToDoGO.h"

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

using namespace qx;

QX_COMPONENT(WTDDot) {
    // A component's "type" in content names its class, so a scene writes the marker's kind as "kind".
    r.field("type", &WTDDot::type)
        .field("kind", &WTDDot::type)
        .field("arg", &WTDDot::arg)
        .field("arg2", &WTDDot::arg2)
        .field("target", &WTDDot::target)
        .field("events", &WTDDot::events);
}

QX_COMPONENT(WhatToDoGO) {
    r.field("wtdList", &WhatToDoGO::wtdList)
        .field("onAwake", &WhatToDoGO::onAwake)
        .field("onEnable", &WhatToDoGO::onEnable)
        .field("refreshOnEnable", &WhatToDoGO::refreshOnEnable)
        .method("DoNow", &WhatToDoGO::DoNow);
}

void WTDDot::Awake() {
    // Only the marker's picture is switched off; its position and fields are still read by GetWTD.
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
}

std::shared_ptr<IWhatToDo> WTDDot::GetWTD(Transform* host) {
    switch (type) {
    case WTD_Type::move_transform: {
        // The position is read when the queue is built, so moving the marker later changes nothing
        // until a rebuild. With arg2 set it is the marker's local position, used as an offset from
        // where the host stands when the step starts.
        Vector3 p = arg2 ? transform()->localPosition() : transform()->position();
        return std::make_shared<WTDMoveTransform>(host, p, arg, arg2);
    }
    case WTD_Type::wait: return std::make_shared<WTDWait>(arg);
    // The step points at the marker's own events, so the marker has to outlive the queue.
    case WTD_Type::events: return std::make_shared<WTDEvent>(&events);
    // Here arg is the speed and arg2 says that the local player is to be followed when no target
    // is set.
    case WTD_Type::followTarget: return std::make_shared<WTDFollowForTarget>(host, target.get(), arg, arg2);
    }
    return nullptr;
}

void WhatToDoGO::Build() {
    manager = std::make_unique<WhatToDoManager>(this);
    wtdDotList.clear();
    if (Transform* list = wtdList.get())
        for (Transform* c : list->Children())
            if (auto* d = c->GetComponent<WTDDot>()) wtdDotList.push_back(d);
    manager->AddWTD(wtdDotList);
}

void WhatToDoGO::Awake() {
    Build();
    if (onAwake) manager->DoNow();
}

void WhatToDoGO::OnEnable() {
    if (refreshOnEnable) {
        // Has to come before Build, which replaces the manager: running steps hold a plain pointer
        // to the old one.
        if (manager) manager->Clear();
        Build();
    }
    if (onEnable && manager) manager->DoNow();
}

void WhatToDoGO::DoNow() {
    if (manager) manager->DoNow();
}

QX_FIELD_TYPE(WTD_Type);
