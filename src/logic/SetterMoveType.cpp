/*
 * Takes one move mode from the parameter list or from expression slot 0, keeps it within MIN_TYPE
 * to MAX_TYPE, and writes it into the path mover of each live target record.
 */
#include "logic/SetterMoveType.h"

#include "foundation/MyFunc.h"
#include "logic/SetterTargets.h"
#include "mapdata/SetObjScr.h"
#include "platform/Registry.h"
#include "world/MoveGO.h"

#include <algorithm>

QX_COMPONENT(SetterMoveType) {
    r.base<RecordSetter>().field("type", &SetterMoveType::type);
}

std::vector<std::string> SetterMoveType::GetParameters() {
    return {MyFunc::ToString(type)};
}

void SetterMoveType::ReadValues(std::vector<std::string>& par) {
    // Out-of-range numbers are pulled to the nearest bound: 7 becomes 3 and -5 becomes -1.
    if (auto t = ParameterSlots::PopFront(par)) type = std::clamp(MyFunc::ToInt(*t), MIN_TYPE, MAX_TYPE);
}

bool SetterMoveType::Evaluate() {
    std::optional<double> v;
    // A false result ends the evaluation, while success with v still empty keeps the current type.
    if (!Slot(0, v)) return false;
    if (v) type = MyFunc::ClampDoubleAndFloorToInt(*v, MIN_TYPE, MAX_TYPE);
    return true;
}

void SetterMoveType::Apply() {
    for (const auto& record : records)
        if (SetObjScr* sos = record.get()) SetterTargets::MoverOf(*sos)->mode = type;
}

void SetterMoveType::Refresh() {
    // The speeds, and the modes too: a restart brings back the level's own move types.
    RestoreRecords(&SetObjScr::Resume);
    RestoreRecords(&SetObjScr::RefreshMoveType);
}
