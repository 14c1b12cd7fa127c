/*
 * Looks the ids up in the map the calling component belongs to and collects the records found;
 * without a map the output stays as it was.
 */
#include "logic/RecordTargets.h"

#include "mapdata/MapLoadContext.h"
#include "mapdata/SetObjScr.h"

void RecordTargets::Append(const qx::Component& self, const std::vector<std::string>& ids,
                           std::vector<qx::Ref<SetObjScr>>& out) {
    const MapLoadContext* map = MapLoadContext::Of(self);
    if (!map) return;
    for (qx::GameObject* go : map->Objects(ids))
        if (go)
            if (auto* record = go->GetComponent<SetObjScr>()) out.emplace_back(record);
}
