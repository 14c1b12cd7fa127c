#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// The scene's pools by tag. Copies are made inactive under the manager when it is created and
// handed out first in, first out: a spawned copy goes back to the end of its queue at once.
class PoolManager : public qx::Component {
public:
    struct Pool {
        std::string tag;
        std::string prefab; // template path
        int size = 0;
    };

    static inline qx::Ref<PoolManager> instance;

    std::vector<Pool> pools;
    std::map<std::string, std::deque<qx::Ref<qx::GameObject>>, std::less<>> poolDictionary;

    void Awake() override;

    // Null, with "SpawnFromPool NULL" logged, when no pool has the tag (or it has no copies).
    qx::GameObject* SpawnFromPool(std::string_view tag, qx::Vector3 position, float rotation);
    // Builds a pool under a new tag; a tag that already has one is left as it is.
    void CreatePool(const std::string& prefab, const std::string& tag, int size);

private:
    qx::GameObject* MakeCopy(const std::string& prefab);
    std::map<std::string, std::string, std::less<>> prefabs; // tag → template, to remake lost copies
};

void to_json(nlohmann::json& j, const PoolManager::Pool& p);
void from_json(const nlohmann::json& j, PoolManager::Pool& p);
