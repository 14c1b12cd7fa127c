/*
 * Turns record ids into handles on placed objects or their records, using the map around the
 * asking component, and finds or creates a record's path mover.
 */
#include "logic/SetterTargets.h"

#include "mapdata/MapLoadContext.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "world/MoveGO.h"

std::vector<qx::Ref<qx::GameObject>> SetterTargets::Objects(const qx::Component& self,
                                                            const std::vector<std::string>& ids) {
    std::vector<qx::Ref<qx::GameObject>> out;
    const MapLoadContext* map = MapLoadContext::Of(self);
    if (!map) return out;
    for (qx::GameObject* go : map->Objects(ids))
        if (go) out.emplace_back(go);
    return out;
}

std::vector<qx::Ref<SetObjScr>> SetterTargets::Records(const qx::Component& self,
                                                       const std::vector<std::string>& ids) {
    std::vector<qx::Ref<SetObjScr>> out;
    const MapLoadContext* map = MapLoadContext::Of(self);
    if (!map) return out;
    // Ids are looked up one by one and repeats are not removed: an id listed twice can give two
    // entries. AddOnce is the helper for lists that must hold an item once.
    for (const std::string& id : ids)
        if (SetObjScr* sos = map->record(id)) out.emplace_back(sos);
    return out;
}

SetObjScr* SetterTargets::RecordOf(const qx::GameObject* go) {
    return go ? go->GetComponent<SetObjScr>() : nullptr;
}

MoveGO* SetterTargets::MoverOf(SetObjScr& record) {
    if (MoveGO* mover = record.bms.get()) return mover;
    auto* mover = record.gameObject()->AddComponent<MoveGO>();
    // Storing the new mover in the record makes the next call return it instead of adding a second
    // component.
    record.bms = mover;
    return mover;
}
