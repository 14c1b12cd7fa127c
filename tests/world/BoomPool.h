#pragma once
#include <nlohmann/json.hpp>

#include "foundation/PoolManager.h"
#include "platform/Engine.h"

// The level's blast pool "boom_1" with `size` copies of the shipped blast.
inline PoolManager* BoomPool(qx::Engine& engine, int size) {
    nlohmann::json node = {{"name", "pools"},
                           {"components",
                            {{{"type", "PoolManager"},
                              {"pools", {{{"tag", "boom_1"}, {"prefab", "fx/boom_1"}, {"size", size}}}}}}}};
    return engine.InstantiateJson(node, "test")->GetComponent<PoolManager>();
}
