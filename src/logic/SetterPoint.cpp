/*
 * Edits the point lists of path movers and can put the first known lists back. SetParameters
 * stores the edit and the target ids, Init turns the ids into records, and DoIt evaluates the
 * expressions and then applies PutPoint or RemovePoints to each record. Check and DoIt both call
 * Remember, which has to see a record before its first edit, because Refresh restores from what it
 * stored.
 */
#include "logic/SetterPoint.h"

#include "foundation/MyFunc.h"
#include "logic/RecordTargets.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

QX_COMPONENT(SetterPoint) {
    r.field("additive", &SetterPoint::additive)
        .field("pointId", &SetterPoint::pointId)
        .field("newPos", &SetterPoint::newPos)
        .field("insert", &SetterPoint::insert)
        .field("pointIds", &SetterPoint::pointIds)
        .field("exprs", &SetterPoint::exprs)
        .method("DoIt", &SetterPoint::DoIt);
}

void SetterPoint::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

std::vector<std::string> SetterPoint::GetParameters() {
    if (!additive) return {MyFunc::JoinList(pointIds)};
    return {MyFunc::ToString(pointId), MyFunc::ToString(newPos.x), MyFunc::ToString(newPos.y),
            MyFunc::ToString(insert)};
}

void SetterPoint::SetParameters(std::vector<std::string> par, int) {
    // Values are taken in the order index, x, y, insert, and missing ones keep their old value:
    // {"2", "5"} sets pointId to 2 and newPos.x to 5 and leaves the rest.
    if (additive) {
        if (auto v = ParameterSlots::PopFront(par)) pointId = MyFunc::ToInt(*v);
        if (auto v = ParameterSlots::PopFront(par)) newPos.x = MyFunc::ToFloat(*v);
        if (auto v = ParameterSlots::PopFront(par)) newPos.y = MyFunc::ToFloat(*v);
        if (auto v = ParameterSlots::PopFront(par)) insert = MyFunc::ToBool(*v);
    } else if (auto v = ParameterSlots::PopFront(par)) {
        pointIds.clear();
        for (const std::string& item : MyFunc::SplitList(*v))
            pointIds.push_back(MyFunc::ToInt(item));
    }
    // Whatever follows the values names the targets; when nothing is left, the earlier targets
    // stay.
    if (!par.empty()) param = std::move(par);
}

bool SetterPoint::Evaluate() {
    // Value comes back empty for a blank slot as well as for a failed one. A slot that holds text
    // but gave no value is therefore the failure, and a blank slot just keeps the current value.
    auto failed = [&](size_t slot) { return slot < exprs.size() && !ParameterSlots::IsBlank(exprs[slot]); };
    if (auto v = ParameterSlots::Value(exprs, 0, *this, reported)) {
        const double nearest = std::nearbyint(*v); // halves go to the even neighbour
        // The test is written as a negated range check so that NaN, for which both comparisons are
        // false, is refused too; converting such a value to int would be undefined.
        if (!(nearest >= std::numeric_limits<int>::min() && nearest <= std::numeric_limits<int>::max())) {
            if (!rangeReported) {
                rangeReported = true;
                qx::Log::Warning(ParameterSlots::Where(*this) +
                                 ": the index expression gives a value outside the integer range; the "
                                 "fire changes nothing");
            }
            return false;
        }
        pointId = static_cast<int>(nearest);
    } else if (failed(0)) {
        return false;
    }
    if (!ParameterSlots::SlotFloat(exprs, 1, *this, reported, newPos.x)) return false;
    if (!ParameterSlots::SlotFloat(exprs, 2, *this, reported, newPos.y)) return false;
    if (auto v = ParameterSlots::Value(exprs, 3, *this, reported))
        insert = *v != 0;
    else if (failed(3))
        return false;
    return true;
}

void SetterPoint::Init() {
    // The list is rebuilt from param, so calling Init again does not pile up duplicates.
    goList.clear();
    RecordTargets::Append(*this, param, goList);
}

void SetterPoint::PutPoint(MoveGO& mover, int index, qx::Vector3 p, bool insertBefore,
                           const qx::Component& self, bool& capReported) {
    const int n = mover.PointCount();
    // An empty path accepts only index 0, since padding repeats an existing last point.
    if (index > n && n == 0) return; // nothing to pad with
    // A growing edit ends with max(index, n) + 1 points: on a path of 3, index 5 gives 6 points
    // and an insert at index 1 gives 4. Overwriting an existing point adds none, so the cap does
    // not concern it.
    const bool grows = index >= n || insertBefore;
    // Maps and expressions may ask for any index: a path never grows past what a map may hold.
    if (grows && std::max(index, n) >= SetObjScr::MAX_PATH_POINTS) {
        if (!capReported) {
            capReported = true;
            std::string line = ParameterSlots::Where(self);
            line += ": a point at index ";
            line += std::to_string(index);
            line += " would give a path more than ";
            line += std::to_string(SetObjScr::MAX_PATH_POINTS);
            line += " points; the path stays as it is";
            qx::Log::Warning(line);
        }
        return;
    }
    // The list is created only after the refusals above, so a refused edit leaves a mover without
    // a list as it was.
    if (!mover.posQueue) mover.posQueue.emplace();
    std::vector<qx::Vector3>& points = *mover.posQueue;
    // The index must not be negative here, as the conversion would turn it into a huge number;
    // DoIt filters such values out.
    const auto at = static_cast<size_t>(index);
    if (index >= n) {
        points.reserve(at + 1);
        // With points A, B, C and index 5 the path is padded to A, B, C, C, C, and the new point
        // then lands at index 5.
        if (n > 0) points.resize(at, points.back());
        points.push_back(p);
    } else if (insertBefore) {
        points.insert(points.begin() + index, p);
    } else {
        points[at] = p;
    }
}

void SetterPoint::RemovePoints(MoveGO& mover, const std::vector<int>& indices) {
    // Paths of fewer than two points are left whole; this check also comes before posQueue is
    // dereferenced.
    if (mover.PointCount() < 2) return;
    std::vector<qx::Vector3>& points = *mover.posQueue;
    // Indices in an ascending list refer to the path as it was before the fire, and offset makes
    // up for the points already removed. Removing {1, 3} from A, B, C, D erases B, then looks for
    // 3 - 1 = 2 and erases D.
    int offset = 0;
    for (int k : indices) {
        // The sum is taken in a wider type so that an extreme index plus the offset cannot
        // overflow.
        const long long j = static_cast<long long>(k) + offset;
        if (j < 0 || j >= static_cast<long long>(points.size())) continue;
        // Removing a point at or before the mover's current index shifts what follows it down, so
        // the index steps back with it but does not drop below 0.
        if (j <= mover.Index && mover.Index >= 1) --mover.Index;
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(j));
        --offset;
    }
}

void SetterPoint::Remember(SetObjScr& record) {
    // The first snapshot of a record wins; a later one would store an already edited path as the
    // start.
    for (const StartPath& s : startPaths)
        if (s.record.get() == &record) return;
    StartPath s;
    s.record = &record;
    // Kept apart from points, because a mover may exist without a point list, and Refresh treats
    // that case differently from a missing mover.
    s.hadMover = static_cast<bool>(record.bms);
    if (record.bms) s.points = record.bms->posQueue;
    startPaths.push_back(std::move(s));
}

void SetterPoint::DoIt() {
    if (!gameObject()->activeSelf()) return;
    if (!Evaluate()) return;
    const auto targets = goList;
    for (const auto& ref : targets) {
        SetObjScr* record = ref.get();
        if (!record) continue;
        // This must come before a mover is added, or the snapshot would claim that the object had
        // one from the start.
        Remember(*record);
        if (!record->bms) record->bms = record->gameObject()->AddComponent<MoveGO>();
        MoveGO* mover = record->bms.get();
        // A negative index edits nothing, whichever kind of edit is set.
        if (!mover || pointId < 0) continue;
        if (additive)
            PutPoint(*mover, pointId, {newPos.x, newPos.y, 0}, insert, *this, capReported);
        else
            RemovePoints(*mover, pointIds);
    }
}

void SetterPoint::Check() {
    for (const auto& ref : goList)
        if (SetObjScr* record = ref.get()) Remember(*record);
}

void SetterPoint::Refresh() {
    for (const StartPath& s : startPaths) {
        SetObjScr* record = s.record.get();
        MoveGO* mover = record ? record->bms.get() : nullptr;
        if (!mover) continue;
        if (s.hadMover) {
            // The whole optional is copied back, so a mover that had no list loses the one a fire
            // created.
            mover->posQueue = s.points;
            continue;
        }
        // A mover this level gave the object: without its points it stands where the level put it.
        mover->posQueue.reset();
        mover->Refresh();
    }
}
