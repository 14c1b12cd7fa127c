#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <map>
#include <string>
#include <vector>

class AntenaForShift;

// Shared assets of a level and the registry of shift-tile antennas by zone.
class GameStuffScr : public qx::Component {
public:
    static inline qx::Ref<GameStuffScr> instance;
    static inline const std::string SHARD_PATH = "LoadGame/Shard";

    // Template path of the shards that breaking objects scatter; empty when there is none.
    std::string shardGO;
    std::map<int, std::vector<qx::Ref<AntenaForShift>>> antennas;

    void Awake() override;
    void AddAntenna(AntenaForShift* antenna);
    // The antennas of a zone in registration order; null for a zone without any.
    const std::vector<qx::Ref<AntenaForShift>>* GetAntennaList(int zoneId) const;
    const std::string& GetShard() const { return shardGO; }
};
