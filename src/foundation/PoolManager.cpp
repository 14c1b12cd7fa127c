/*
 * Awake publishes the manager through `instance` and builds a queue of inactive copies for the
 * entries of `pools`. SpawnFromPool takes the front copy, puts it back at the end, then places,
 * activates and notifies it. Two maps share the tag as key: one holds the copies, the other the
 * template from which a destroyed copy is rebuilt.
 */
#include "foundation/PoolManager.h"

#include <nlohmann/json.hpp>

#include "foundation/IPoolObject.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(PoolManager) {
    r.field("pools", &PoolManager::pools);
}

void to_json(nlohmann::json& j, const PoolManager::Pool& p) {
    j = {{"tag", p.tag}, {"prefab", p.prefab}, {"size", p.size}};
}

// Absent keys give empty strings and size 0, so an incomplete entry still loads; a value of the
// wrong type throws.
void from_json(const nlohmann::json& j, PoolManager::Pool& p) {
    p.tag = j.value("tag", "");
    p.prefab = j.value("prefab", "");
    p.size = j.value("size", 0);
}
QX_FIELD_TYPE(PoolManager::Pool);

void PoolManager::Awake() {
    instance = this;
    poolDictionary.clear();
    prefabs.clear();
    for (const Pool& p : pools)
        CreatePool(p.prefab, p.tag, p.size);
}

qx::GameObject* PoolManager::MakeCopy(const std::string& prefab) {
    qx::GameObject* copy = qx::Instantiate(prefab, transform());
    copy->SetActive(false);
    return copy;
}

void PoolManager::CreatePool(const std::string& prefab, const std::string& tag, int size) {
    // Tested before any copy is made: of two entries in `pools` with the same tag, the first wins.
    if (poolDictionary.contains(tag)) return;
    std::deque<qx::Ref<qx::GameObject>> queue;
    for (int i = 0; i < size; ++i)
        queue.emplace_back(MakeCopy(prefab));
    prefabs[tag] = prefab;
    poolDictionary.emplace(tag, std::move(queue));
}

qx::GameObject* PoolManager::SpawnFromPool(std::string_view tag, qx::Vector3 position, float rotation) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end() || it->second.empty()) {
        qx::Log::Warning("SpawnFromPool NULL");
        return nullptr;
    }
    auto& queue = it->second;
    qx::Ref<qx::GameObject> copy = queue.front();
    queue.pop_front();
    // A copy someone destroyed is made again, so the pool keeps its size.
    if (!copy) copy = MakeCopy(prefabs[std::string(tag)]);
    // With copies A, B and C, the fourth spawn gives A again, even if it is still in use.
    queue.push_back(copy);
    qx::GameObject* go = copy.get();
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles({0.f, 0.f, rotation});
    go->SetActive(true);
    IPoolObject::NotifySpawned(go);
    return go;
}
