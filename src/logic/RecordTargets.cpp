#include "logic/RecordTargets.h"

#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"

void RecordTargets::Append(const std::vector<std::string>& ids, std::vector<qx::Ref<SetObjScr>>& out) {
    const SaveLoadMap* loader = SaveLoadMap::instance.get();
    if (!loader) return;
    for (qx::GameObject* go : loader->GetObjects(ids))
        if (go)
            if (auto* record = go->GetComponent<SetObjScr>()) out.emplace_back(record);
}
