/*
 * Takes a width and height pair from the parameter list or from expressions and passes it to
 * setSize of each live target record. The records do the resizing themselves, and Refresh asks
 * them to restore their size, so no old sizes are kept here.
 */
#include "logic/SetterSize.h"

#include "foundation/MyFunc.h"
#include "mapdata/SetObjScr.h"
#include "platform/Log.h"
#include "platform/Registry.h"

QX_COMPONENT(SetterSize) {
    r.base<RecordSetter>().field("newSize", &SetterSize::newSize);
}

std::vector<std::string> SetterSize::GetParameters() {
    return PairText(newSize);
}

void SetterSize::ReadValues(std::vector<std::string>& par) {
    ReadPair(par, newSize);
}

bool SetterSize::Evaluate() {
    return EvaluatePair(newSize);
}

void SetterSize::Apply() {
    qx::Log::Debug(std::string("SetterSize: ")
                      .append(MyFunc::ToString(newSize.x))
                      .append(" x ")
                      .append(MyFunc::ToString(newSize.y)));
    for (const auto& record : records)
        if (SetObjScr* sos = record.get()) sos->setSize(newSize.x, newSize.y);
}

void SetterSize::Refresh() {
    RestoreRecords(&SetObjScr::RefreshSize);
}
