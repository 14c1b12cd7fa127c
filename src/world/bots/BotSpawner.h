#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Makes a copy of a bot template at its position every `timer` seconds; a restart removes them.
class BotSpawner : public qx::Component, public IRefresh {
public:
    qx::Ref<qx::GameObject> go;
    qx::Ref<qx::Transform> botParrent;
    float timer = 10;
    float time = 0;
    std::vector<qx::Ref<qx::GameObject>> blist;

    void Awake() override;
    void Update() override;

    void Check() override {}
    void Refresh() override;
    void Create();
};
