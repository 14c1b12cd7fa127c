/*
 * Turns point events of path movers into firings of a setter list. A map block is wired in two
 * steps: SetParameters stores ids, then Init resolves them to objects, collects the setters and
 * subscribes. A template that already holds its references is wired by Awake instead. Both ways
 * end in listeners that call ValidateAndActivate, which applies the point filter and fires.
 */
#include "logic/PointReachTrigger.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "logic/SetterFiring.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"

#include <algorithm>

QX_COMPONENT(PointReachTrigger) {
    r.field("pointIds", &PointReachTrigger::pointIds)
        .field("observe", &PointReachTrigger::observe)
        .field("activateObj", &PointReachTrigger::activateObj)
        .field("hardLevel", &PointReachTrigger::hardLevel)
        .method("ValidateAndActivate", &PointReachTrigger::ValidateAndActivate);
}

void PointReachTrigger::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
    if (!hardLevel) return;
    // Clearing the flag makes this wiring happen once; a later Init rebuilds observe and
    // activateObj from the stored ids.
    hardLevel = false;
    Subscribe();
    TakeSetters();
}

std::vector<std::string> PointReachTrigger::GetParameters() {
    return {SaveLoadMap::dev_in_param};
}

void PointReachTrigger::SetParameters(std::vector<std::string> par, int) {
    // The filter is taken off the front first, so what stays in par is ids. If nothing is popped,
    // the old filter remains. Negative numbers are raised to 0.
    if (auto filter = ParameterSlots::PopFront(par)) {
        pointIds.clear();
        for (const std::string& piece : ParameterSlots::SplitPipe(*filter))
            pointIds.push_back(std::max(0, MyFunc::ToInt(piece)));
    }
    // Ids add to the lists: a setter that hands only a new filter keeps the watched movers and targets,
    // and one that names them again does not double them.
    std::vector<std::string> observeIds, activateIds;
    ParameterSlots::SortTwoLists(par, observeIds, activateIds);
    auto append = [](std::vector<std::string>& list, const std::vector<std::string>& ids) {
        // The length is taken before the loop, so new ids are compared only with entries from
        // earlier calls: a list of [5] given [5, 7, 7] becomes [5, 7, 7].
        const size_t had = list.size();
        for (const std::string& id : ids)
            if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(had), id) ==
                list.begin() + static_cast<std::ptrdiff_t>(had))
                list.push_back(id);
    };
    append(paramObserve, observeIds);
    append(paramActivate, activateIds);
}

void PointReachTrigger::Init() {
    std::vector<qx::Ref<qx::GameObject>> watched;
    ParameterSlots::AppendObjects(*this, paramObserve, watched);
    observe.clear();
    for (const auto& go : watched)
        if (go)
            if (auto* mover = go->GetComponent<MoveGO>()) observe.emplace_back(mover);
    activateObj.clear();
    ParameterSlots::AppendObjects(*this, paramActivate, activateObj);
    // Must follow the refill of activateObj, which it reads.
    TakeSetters();
    Subscribe();
}

void PointReachTrigger::TakeSetters() {
    activate.clear();
    for (const auto& go : activateObj)
        if (ISetter* s = SetterFiring::SetterOf(go.get())) activate.emplace_back(s);
}

void PointReachTrigger::Subscribe() {
    // Dropping the old listeners first keeps a second Init from leaving two on one mover.
    Unsubscribe();
    // The listener holds a Ref and tests it at each call, so an event that arrives after the
    // trigger is gone does nothing.
    qx::Ref<PointReachTrigger> self = this;
    for (const auto& mover : observe) {
        MoveGO* m = mover.get();
        if (!m) continue;
        const int id = m->onPointReach.AddListener([self](int point) {
            if (self) self->ValidateAndActivate(point);
        });
        subscriptions.emplace_back(m, id);
    }
}

void PointReachTrigger::Unsubscribe() {
    // The mover is kept beside its listener id because the id is handed back to that same mover;
    // one that no longer exists is skipped.
    for (auto& [mover, id] : subscriptions)
        if (MoveGO* m = mover.get()) m->onPointReach.RemoveListener(id);
    subscriptions.clear();
}

void PointReachTrigger::ValidateAndActivate(int point) {
    if (!gameObject()->activeSelf()) return;
    // With a filter of {0, 3}, point 3 fires and point 2 stops here.
    if (!pointIds.empty() && std::find(pointIds.begin(), pointIds.end(), point) == pointIds.end()) return;
    SetterFiring::FireList(activate, *this);
}
