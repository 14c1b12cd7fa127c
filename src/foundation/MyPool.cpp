/*
 * Awake fills the pool with inactive copies, and both spawn calls take theirs from Next, which
 * walks the slots in a ring. A spawned copy stays in its slot, so the pointer a caller gets is to
 * an object that a later spawn hands out again. Position and activity are set before the spawn
 * notice goes out.
 */
#include "foundation/MyPool.h"

#include "foundation/IPoolObject.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(MyPool) {
    r.field("objectToPool", &MyPool::objectToPool)
        .field("size", &MyPool::size)
        .field("queue", &MyPool::queue);
}

qx::GameObject* MyPool::MakeCopy() {
    qx::GameObject* copy = qx::Instantiate(objectToPool);
    copy->SetActive(false);
    return copy;
}

void MyPool::Awake() {
    pool.clear();
    queue = 0;
    if (objectToPool.empty()) {
        qx::Log::Warning("MyPool on '" + gameObject()->name + "' has no template");
        return;
    }
    for (int i = 0; i < size; ++i)
        pool.emplace_back(MakeCopy());
}

qx::GameObject* MyPool::Next() {
    if (pool.empty()) return nullptr;
    // `queue` is public and registered, so it can be set from elsewhere; a value outside the pool
    // restarts at slot 0.
    if (queue < 0 || queue >= static_cast<int>(pool.size())) queue = 0;
    auto& slot = pool[static_cast<size_t>(queue)];
    // A copy someone destroyed is made again in its slot, so the pool keeps its size.
    if (!slot) slot = MakeCopy();
    qx::GameObject* copy = slot.get();
    // With 50 copies, slot 49 is followed by slot 0.
    queue = (queue + 1) % static_cast<int>(pool.size());
    return copy;
}

qx::GameObject* MyPool::SpawnFromPool(qx::Vector3 position, float rotation) {
    qx::GameObject* copy = Next();
    if (!copy) return nullptr;
    // Placed before activation, so an inactive copy does not switch on at its old position.
    copy->transform()->SetPosition(position);
    copy->transform()->SetEulerAngles({0.f, 0.f, rotation});
    copy->SetActive(true);
    IPoolObject::NotifySpawned(copy);
    return copy;
}

qx::GameObject* MyPool::SpawnFromPool(bool active) {
    qx::GameObject* copy = Next();
    if (!copy) return nullptr;
    copy->SetActive(active);
    IPoolObject::NotifySpawned(copy);
    return copy;
}

void MyPool::DisabelAll() {
    for (auto& copy : pool)
        if (copy) copy->SetActive(false);
}
