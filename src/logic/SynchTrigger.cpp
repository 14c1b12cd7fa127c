#include "logic/SynchTrigger.h"

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "logic/SetterFiring.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SynchTrigger) {
    r.base<CommonObjScr>()
        .field("goList", &SynchTrigger::goList)
        .field("teamOnly", &SynchTrigger::teamOnly)
        .field("exprs", &SynchTrigger::exprs)
        .method("DoIt", &SynchTrigger::DoIt);
}

void SynchTrigger::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void SynchTrigger::Start() {
    startTeamOnly = teamOnly;
    // The editor's test play marks the level controller's object with its own component.
    const GameScr* gs = GameScr::instance.get();
    testMode = gs && gs->gameObject()->GetComponentByName("TestSceneScr") != nullptr;
}

void SynchTrigger::DoIt() {
    if (GameScr* gs = GameScr::instance.get()) {
        // Only blocks that were on when the level started have a number; another's act would run on
        // whatever object holds the number this one kept.
        const auto& table = gs->GetComMas();
        if (id < 0 || static_cast<size_t>(id) >= table.size() ||
            table[static_cast<size_t>(id)].get() != this) {
            if (!reportedUnnumbered) {
                reportedUnnumbered = true;
                qx::Log::Warning(ParameterSlots::Where(*this).append(
                    ": has no number among the replicated objects (it was off when the level started); its "
                    "firings are dropped"));
            }
            return;
        }
        gs->CallAct(id, 0, {0, 0, 0}, false);
        return;
    }
    // A scene without a level controller has no room: the firing is local.
    if (CanAct(0, nullptr, {0, 0, 0})) Act(0, nullptr, {0, 0, 0});
}

bool SynchTrigger::CanAct(int, PlayerGOscr*, qx::Vector3) {
    return !teamOnly || GameScr::mode == 1 || testMode;
}

void SynchTrigger::Act(int, PlayerGOscr*, qx::Vector3) {
    SetterFiring::FireList(goList, *this);
}

std::vector<std::string> SynchTrigger::GetParameters() {
    return {MyFunc::ToString(teamOnly)};
}

void SynchTrigger::SetParameters(std::vector<std::string> par, int) {
    if (auto t = ParameterSlots::PopFront(par)) teamOnly = MyFunc::ToBool(*t);
    ParameterSlots::DropSeparator(par);
    param = std::move(par);
}

void SynchTrigger::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotBool(exprs, 0, *this, reported, teamOnly);
}

void SynchTrigger::Init() {
    if (param.empty()) return;
    goList.clear();
    ParameterSlots::AppendObjects(*this, param, goList);
}
