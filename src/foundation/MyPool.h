#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// A fixed set of copies of one template, made inactive at the scene root when the pool is
// created and handed out round robin: after the last copy comes the first again, in use or not.
class MyPool : public qx::Component {
public:
    std::string objectToPool; // template path
    int size = 50;
    std::vector<qx::Ref<qx::GameObject>> pool;
    int queue = 0;

    void Awake() override;

    // Places the next copy (world position, world z rotation in degrees), activates and resets it.
    // Null only for a pool without copies.
    qx::GameObject* SpawnFromPool(qx::Vector3 position, float rotation);
    // Sets the next copy's activity and resets it, without moving it.
    qx::GameObject* SpawnFromPool(bool active);
    const std::vector<qx::Ref<qx::GameObject>>& GetPool() const { return pool; }
    void DisabelAll();

private:
    qx::GameObject* Next();
    qx::GameObject* MakeCopy();
};
