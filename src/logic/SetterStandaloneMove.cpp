/*
 * Moves a list of objects along their own axes for a limited time after a fire. SetParameters
 * stores the velocity, duration and target ids, and Init resolves the ids into goList. DoIt only
 * starts the clock; FixedUpdate does the moving and ends it when the time is up. Positions are
 * saved and restored by the targets' records, through Check and Refresh.
 */
#include "logic/SetterStandaloneMove.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SetterStandaloneMove) {
    r.field("speed", &SetterStandaloneMove::speed)
        .field("time", &SetterStandaloneMove::time)
        .field("easingType", &SetterStandaloneMove::easingType)
        .method("DoIt", &SetterStandaloneMove::DoIt)
        .method("Stop", &SetterStandaloneMove::Stop);
}

void SetterStandaloneMove::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

std::vector<std::string> SetterStandaloneMove::GetParameters() {
    return {MyFunc::ToString(speed.x), MyFunc::ToString(speed.y), MyFunc::ToString(time),
            MyFunc::ToString(easingType)};
}

void SetterStandaloneMove::SetParameters(std::vector<std::string> par, int) {
    if (auto v = ParameterSlots::PopFront(par)) speed.x = MyFunc::ToFloat(*v);
    if (auto v = ParameterSlots::PopFront(par)) speed.y = MyFunc::ToFloat(*v);
    if (auto v = ParameterSlots::PopFront(par)) time = MyFunc::ToFloat(*v);
    if (auto v = ParameterSlots::PopFront(par)) easingType = MyFunc::ToInt(*v);
    // Entries left after the four values are the target ids; an empty rest keeps the earlier ids.
    if (!par.empty()) param = std::move(par);
}

void SetterStandaloneMove::Init() {
    goList.clear();
    ParameterSlots::AppendObjects(*this, param, goList);
    // Ids that resolved to no object are dropped here; objects that vanish later are skipped in
    // the loops.
    std::erase_if(goList, [](const qx::Ref<qx::GameObject>& go) { return !go; });
}

void SetterStandaloneMove::DoIt() {
    if (!gameObject()->activeInHierarchy()) return;
    isRunnning = true;
    startAt = qx::Time::time;
    startTime = static_cast<float>(startAt);
    // A fire outside a step is seen by the next one; one inside a step waits for the step after.
    firedInStep = qx::Time::fixedStepCount;
    Check(); // targets given after the level started still go back at a respawn
}

void SetterStandaloneMove::FixedUpdate() {
    // A fire during step 10 stores 10, so the first movement comes in step 11.
    if (!isRunnning || qx::Time::fixedStepCount <= firedInStep) return;
    // The end is tested before the move, so a duration of 0 moves nothing. A fire at 2.0 s lasting
    // 0.5 s stops in the first step whose time is 2.5 s or more.
    if (qx::Time::time >= startAt + time) {
        isRunnning = false;
        return;
    }
    const float dt = qx::Time::fixedDeltaTime;
    for (const auto& ref : goList) {
        qx::GameObject* go = ref.get();
        if (!go) continue;
        qx::Transform* t = go->transform();
        // The axes are read again in every step, so a target that turns during the move changes
        // its course. With speed.x 3 and a step of 0.02 s, it advances 0.06 along its right axis.
        const qx::Vector2 along = t->right() * (speed.x * dt) + t->up() * (speed.y * dt);
        t->Translate({along.x, along.y, 0});
    }
}

void SetterStandaloneMove::Check() {
    // Only objects that carry a record are saved; a target without one still moves but is not put
    // back by Refresh.
    for (const auto& ref : goList)
        if (qx::GameObject* go = ref.get())
            if (auto* record = go->GetComponent<SetObjScr>()) record->SaveOldTr();
}

void SetterStandaloneMove::Refresh() {
    // The move ends before the positions are restored, or the next physics step would push the
    // targets away again.
    isRunnning = false;
    for (const auto& ref : goList)
        if (qx::GameObject* go = ref.get())
            if (auto* record = go->GetComponent<SetObjScr>()) record->RefreshPos();
}
