#pragma once
#include <memory>
#include <vector>

#include "story/WhatToDoManager.h"

enum class WTD_Type { move_transform = 0, wait = 1, events = 2, followTarget = 3 };

// A marker of a scene queue: one step, read from its fields.
class WTDDot : public qx::Component {
public:
    WTD_Type type = WTD_Type::move_transform;
    float arg = 0;
    bool arg2 = false;
    qx::Ref<qx::Transform> target;
    qx::SceneEvent<> events;

    void Awake() override;
    std::shared_ptr<IWhatToDo> GetWTD(qx::Transform* host);
};

// Runs the markers under wtdList, in child order, as a queue on this object.
class WhatToDoGO : public qx::Component {
public:
    qx::Ref<qx::Transform> wtdList;
    bool onAwake = false, onEnable = false, refreshOnEnable = false;
    std::unique_ptr<WhatToDoManager> manager;
    std::vector<WTDDot*> wtdDotList;

    void Awake() override;
    void OnEnable() override;
    void DoNow();

private:
    void Build();
};
