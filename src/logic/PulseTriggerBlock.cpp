/*
 * Adds up physics steps and fires the setter list each time the sum passes the period.
 * SetParameters reads the period and collects target ids, which Init resolves to the objects that
 * Cycle fires.
 */
#include "logic/PulseTriggerBlock.h"

#include "foundation/MyFunc.h"
#include "logic/SetterFiring.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(PulseTriggerBlock) {
    r.field("cycleTime", &PulseTriggerBlock::cycleTime)
        .field("setters", &PulseTriggerBlock::setters)
        .field("showType", &PulseTriggerBlock::showType)
        .field("exprs", &PulseTriggerBlock::exprs)
        .method("Cycle", &PulseTriggerBlock::Cycle)
        .method("Refresh", &PulseTriggerBlock::Refresh);
}

void PulseTriggerBlock::Awake() {
    if (showType != 1)
        if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void PulseTriggerBlock::FixedUpdate() {
    time += qx::Time::fixedDeltaTime;
    if (time > cycleTime) {
        // Subtracting instead of zeroing carries the overshoot into the next period: with a period
        // of 1 and a sum of 1.01, the next count starts at 0.01, so pulses do not drift.
        time -= cycleTime;
        // A period at or below one step (0 or negative too) pulses every step; the remainder never
        // piles up past one period.
        if (time > cycleTime) time = cycleTime > 0 ? cycleTime : 0;
        // The counter is settled before the targets run, so a target that changes this block's
        // period acts on the new count.
        Cycle();
    }
}

void PulseTriggerBlock::Cycle() {
    if (gameObject()->activeSelf()) SetterFiring::FireList(setters, *this);
}

std::vector<std::string> PulseTriggerBlock::GetParameters() {
    return {MyFunc::ToString(cycleTime)};
}

void PulseTriggerBlock::SetParameters(std::vector<std::string> par, int) {
    if (auto period = ParameterSlots::PopFront(par)) cycleTime = ParameterSlots::ReadFloat(*period);
    // Runs after the constant is read, so an expression in slot 0 can replace it.
    ReplaceConstantsWithExpressions();
    param_setters.insert(param_setters.end(), par.begin(), par.end());
}

void PulseTriggerBlock::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotFloat(exprs, 0, *this, reported, cycleTime);
}

void PulseTriggerBlock::Init() {
    ParameterSlots::AppendObjects(*this, param_setters, setters);
}

void PulseTriggerBlock::Refresh() {
    // Pending calls are dropped first, so repeated refreshes do not stack delayed pulses.
    CancelInvoke();
    Invoke("Cycle", time);
}
