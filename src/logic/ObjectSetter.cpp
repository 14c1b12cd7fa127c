/*
 * Runs the common life of a setter and leaves the values and the change itself to subclasses.
 * SetParameters splits the list, Init resolves the ids, and Checked marks the level start and
 * takes the first snapshots. A firing then goes through Evaluate to Apply.
 */
#include "logic/ObjectSetter.h"

#include "foundation/MyFunc.h"
#include "logic/SetterTargets.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(ObjectSetter) {
    r.field("param", &ObjectSetter::param)
        .field("exprs", &ObjectSetter::exprs)
        .method("DoIt", &ObjectSetter::DoIt);
}

void ObjectSetter::Awake() {
    // Drawn in the editor only.
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void ObjectSetter::SetParameters(std::vector<std::string> par, int) {
    ReadValues(par);
    if (SkipsSeparator()) ParameterSlots::DropSeparator(par);
    // Values alone keep the targets.
    if (!par.empty()) param = std::move(par);
}

void ObjectSetter::Init() {
    if (param.empty()) return;
    Resolve();
    // Before Checked the targets are only resolved; after it, newly resolved targets need their
    // snapshot at once, before a firing changes them.
    if (checked) Snapshot();
}

void ObjectSetter::Resolve() {
    goList = SetterTargets::Objects(*this, param);
}

void ObjectSetter::Checked() {
    checked = true;
    Snapshot();
}

void ObjectSetter::DoIt() {
    // Only its own flag counts: a block under a switched-off parent still fires.
    if (!gameObject()->activeSelf()) return;
    if (!Evaluate()) return;
    Apply();
}

// True with an empty value means there is no expression and the constant applies; false means
// there is one but it gave no value.
bool ObjectSetter::Slot(size_t slot, std::optional<double>& value) {
    value = ParameterSlots::Value(exprs, slot, *this, reported);
    return value || slot >= exprs.size() || ParameterSlots::IsBlank(exprs[slot]);
}

void ObjectSetter::ReadPair(std::vector<std::string>& par, qx::Vector2& pair) {
    if (auto x = ParameterSlots::PopFront(par)) pair.x = ParameterSlots::ReadFloat(*x);
    if (auto y = ParameterSlots::PopFront(par)) pair.y = ParameterSlots::ReadFloat(*y);
}

bool ObjectSetter::EvaluatePair(qx::Vector2& pair) {
    // Both slots are read before the results are combined, so a failing x does not hide a failure
    // in y. If x fails and y gives 7, pair.y becomes 7 and the result is still false.
    const bool x = ParameterSlots::SlotFloat(exprs, 0, *this, reported, pair.x);
    const bool y = ParameterSlots::SlotFloat(exprs, 1, *this, reported, pair.y);
    return x && y;
}

std::vector<std::string> ObjectSetter::PairText(qx::Vector2 pair) {
    return {MyFunc::ToString(pair.x), MyFunc::ToString(pair.y)};
}

void ObjectSetter::SnapRecord(SetObjScr* record, void (SetObjScr::*save)()) {
    // A record already in the list is not saved again, as that would replace its first state with
    // a changed one.
    if (SetterTargets::AddOnce(snapped, record)) (record->*save)();
}

void ObjectSetter::SnapRecordTargets(void (SetObjScr::*save)()) {
    for (const auto& target : goList)
        if (SetObjScr* sos = SetterTargets::RecordOf(target.get())) SnapRecord(sos, save);
}

// The list is kept, so the same snapshots can be restored again; records that are gone are
// skipped.
void ObjectSetter::RestoreRecords(void (SetObjScr::*restore)()) {
    for (const auto& record : snapped)
        if (SetObjScr* sos = record.get()) (sos->*restore)();
}
