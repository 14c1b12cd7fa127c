#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// Drops random copies of its templates at random intervals; a restart clears them away.
class StuffSpawner : public qx::Component, public IRefresh {
public:
    qx::Vector2 timeForSpawn{0.5f, 3};
    std::vector<qx::Ref<qx::GameObject>> spawnObjects;
    std::vector<qx::Ref<qx::GameObject>> listForDestroy;
    // What the copies pass through.
    std::vector<qx::Ref<qx::GameObject>> ignoreList;

    void Awake() override;
    void Start() override;

    float GetTime() const;
    void DoIt();
    void InstGO(qx::GameObject* arg);

    void Check() override {}
    void Refresh() override;
};
