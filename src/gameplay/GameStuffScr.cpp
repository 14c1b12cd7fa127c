/*
 * Picks the shard template when the level wakes and groups shift antennas by zone, so that callers
 * can fetch the antennas of one zone.
 */
#include "gameplay/GameStuffScr.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "world/AntenaForShift.h"

QX_COMPONENT(GameStuffScr) {
    r.order(-900);
}

void GameStuffScr::Awake() {
    instance = this;
    shardGO.clear();
    try {
        if (qx::Engine::LoadTemplate(SHARD_PATH).is_object()) shardGO = SHARD_PATH;
    } catch (const std::exception&) {
        // No shard template: objects break without shards.
    }
}

void GameStuffScr::AddAntenna(AntenaForShift* antenna) {
    if (antenna) antennas[antenna->zoneId].emplace_back(antenna);
}

const std::vector<qx::Ref<AntenaForShift>>* GameStuffScr::GetAntennaList(int zoneId) const {
    auto it = antennas.find(zoneId);
    // std::map does not move its entries, so the pointer stays valid while other zones are added.
    return it == antennas.end() ? nullptr : &it->second;
}
