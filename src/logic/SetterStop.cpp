/*
 * Stops the objects its parameters name and lets them move again on a refresh. SetParameters just
 * stores the names; Init resolves them into the record handles that DoIt, Check and Refresh walk,
 * skipping handles that have gone null. DoIt saves a target's state before zeroing its speeds,
 * since a save made afterwards would record 0 as the start speed.
 */
#include "logic/SetterStop.h"

#include "logic/RecordTargets.h"
#include "logic/SoundMacro.h"
#include "logic/TriggerPause.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"
#include "world/RotationGO.h"

QX_COMPONENT(SetterStop) {
    r.method("DoIt", &SetterStop::DoIt);
}

void SetterStop::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void SetterStop::SetParameters(std::vector<std::string> parameters, int) {
    par = std::move(parameters);
}

void SetterStop::Init() {
    RecordTargets::Append(*this, par, gameObjects);
}

void SetterStop::DoIt() {
    if (!gameObject()->activeSelf()) return;
    // The loop walks a copy, so a call below that changes gameObjects cannot invalidate the
    // iteration.
    const auto targets = gameObjects;
    for (const auto& ref : targets) {
        SetObjScr* record = ref.get();
        if (!record) continue;
        record->SaveOldTr(); // targets given after the level started get their start speeds too
        if (MoveGO* mover = record->bms.get()) mover->speed = 0;
        if (RotationGO* rotator = record->Rotator()) rotator->speed = 0;
        // Only the object's first setter says what it is.
        for (const auto& c : record->gameObject()->Components()) {
            if (!dynamic_cast<ISetter*>(c.get())) continue;
            if (auto* pause = dynamic_cast<TriggerPause*>(c.get()))
                pause->Refresh();
            else if (auto* sound = dynamic_cast<SoundMacro*>(c.get()))
                sound->StopSound();
            // The search ends at the first setter of whatever kind, so an object whose first
            // setter is neither of these two just has its speeds zeroed.
            break;
        }
    }
}

void SetterStop::Check() {
    for (const auto& ref : gameObjects)
        if (SetObjScr* record = ref.get()) record->SaveOldTr();
}

void SetterStop::Refresh() {
    for (const auto& ref : gameObjects)
        if (SetObjScr* record = ref.get()) record->Resume();
}
