/*
 * Finds the record components its ids name and has each one that still exists save its transform
 * through SnapRecord.
 */
#include "logic/RecordSetter.h"

#include "logic/SetterTargets.h"
#include "mapdata/SetObjScr.h"
#include "platform/Registry.h"

QX_COMPONENT(RecordSetter) {
    r.base<ObjectSetter>();
}

void RecordSetter::Resolve() {
    records = SetterTargets::Records(*this, param);
}

void RecordSetter::Snapshot() {
    for (const auto& record : records)
        if (SetObjScr* sos = record.get()) SnapRecord(sos, &SetObjScr::SaveOldTr);
}
