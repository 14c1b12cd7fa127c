/*
 * Takes one speed from the parameter list or from expression slot 0 and writes it into the path
 * mover of each live target record. The base class drives the fire; this class supplies the
 * reading, evaluating and applying steps, and Refresh hands the undoing to the records.
 */
#include "logic/SetterMove.h"

#include "foundation/MyFunc.h"
#include "logic/SetterTargets.h"
#include "mapdata/SetObjScr.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "world/MoveGO.h"

QX_COMPONENT(SetterMove) {
    r.base<RecordSetter>().field("speed", &SetterMove::speed);
}

void SetterMove::DoIt() {
    qx::Log::Debug("DO");
    RecordSetter::DoIt();
}

std::vector<std::string> SetterMove::GetParameters() {
    return {MyFunc::ToString(speed)};
}

void SetterMove::ReadValues(std::vector<std::string>& par) {
    // When the list has no value to pop, speed keeps what it had.
    if (auto s = ParameterSlots::PopFront(par)) speed = ParameterSlots::ReadFloat(*s);
}

bool SetterMove::Evaluate() {
    return ParameterSlots::SlotFloat(exprs, 0, *this, reported, speed);
}

void SetterMove::Apply() {
    for (const auto& record : records)
        if (SetObjScr* sos = record.get()) SetterTargets::MoverOf(*sos)->speed = speed;
}

void SetterMove::Refresh() {
    RestoreRecords(&SetObjScr::Resume);
}
