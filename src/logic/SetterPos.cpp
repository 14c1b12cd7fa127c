/*
 * Writes one x, y pair as the world position of each live target. The pair comes from the
 * parameter list or from expressions, through helpers of the base class. Snapshot and Refresh are
 * counterparts: one has the target records save their transforms, the other has them restore the
 * position.
 */
#include "logic/SetterPos.h"

#include "foundation/MyFunc.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(SetterPos) {
    r.base<ObjectSetter>().field("newPos", &SetterPos::newPos);
}

std::vector<std::string> SetterPos::GetParameters() {
    return PairText(newPos);
}

void SetterPos::ReadValues(std::vector<std::string>& par) {
    ReadPair(par, newPos);
}

bool SetterPos::Evaluate() {
    return EvaluatePair(newPos);
}

void SetterPos::Apply() {
    qx::Log::Debug(std::string("SetterPos: (")
                      .append(MyFunc::ToString(newPos.x))
                      .append(", ")
                      .append(MyFunc::ToString(newPos.y))
                      .append(")"));
    // Each fire writes the same absolute position, so repeating it changes nothing more, and all
    // targets end up on one spot.
    for (const auto& target : goList)
        if (qx::GameObject* go = target.get()) go->transform()->SetPosition({newPos.x, newPos.y, 0});
}

void SetterPos::Snapshot() {
    SnapRecordTargets(&SetObjScr::SaveOldTr);
}

void SetterPos::Refresh() {
    RestoreRecords(&SetObjScr::RefreshPos);
}
