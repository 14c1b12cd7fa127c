#pragma once
#include "platform/GameObject.h"

// A pooled object that resets itself (colour, state) each time a pool hands it out.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnObjectSpawn() = 0;

    // Tells a handed-out copy, through its IPoolObject component when it has one.
    static void NotifySpawned(qx::GameObject* copy) {
        if (auto* p = copy->GetComponent<IPoolObject>()) p->OnObjectSpawn();
    }
};
