#pragma once
#include <optional>
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class SetObjScr;

// What the setters that change placed objects share: their values first in the parameter list, the
// target ids after them, one expression per value, and a fire that does nothing while the block's
// own object is off or an expression cannot be read.
class ObjectSetter : public qx::Component, public ParameterHolder, public ISetter {
public:
    std::vector<std::string> param;              // the target ids, as the list gave them
    // expression slots: one per value slot
    std::vector<qx::Ref<qx::GameObject>> goList; // the targets, for the members acting on objects

    void Awake() override;
    void DoIt() override;

    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override { Evaluate(); }
    void Init() override;

protected:
    // Takes the member's values off the front of the list.
    virtual void ReadValues(std::vector<std::string>& par) = 0;
    // Whether one separator right after the values is dropped before the ids.
    virtual bool SkipsSeparator() const { return false; }
    // Reads the expression slots into the values; false when one of them could not be read.
    virtual bool Evaluate() = 0;
    virtual void Apply() = 0;
    // Resolves param into the targets.
    virtual void Resolve();
    // Takes the snapshots of the targets that have none yet.
    virtual void Snapshot() {}
    // The level start: the first snapshots. Targets given later in play (a parameter setter
    // re-targeting the block) get theirs when they are resolved.
    void Checked();
    // A pair of values (position, size): read from the list, from slots 0 and 1, in record form.
    static void ReadPair(std::vector<std::string>& par, qx::Vector2& pair);
    bool EvaluatePair(qx::Vector2& pair);
    static std::vector<std::string> PairText(qx::Vector2 pair);
    // Slot i as a number; false when the slot holds an expression that could not be read.
    bool Slot(size_t slot, std::optional<double>& value);
    // The snapshot of each record target, taken once; restored by RestoreRecords.
    void SnapRecord(SetObjScr* record, void (SetObjScr::*save)());
    // SnapRecord of every object target that has a record.
    void SnapRecordTargets(void (SetObjScr::*save)());
    void RestoreRecords(void (SetObjScr::*restore)());


private:
    bool checked = false;
    std::vector<qx::Ref<SetObjScr>> snapped;
};
