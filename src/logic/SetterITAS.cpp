/*
 * Resolves the objects in goList to their activation components once, in Awake, and on each fire
 * sends every live one the same command: off, on or toggle. DoIt settles the command before it
 * touches any target, and passes this block's object along as the source.
 */
#include "logic/SetterITAS.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SetterITAS) {
    r.field("activate", &SetterITAS::activate)
        .field("activateNew", &SetterITAS::activateNew)
        .field("goList", &SetterITAS::goList)
        .method("DoIt", &SetterITAS::DoIt);
}

void SetterITAS::Awake() {
    // A list that is already filled is kept, so a repeated Awake adds no target twice.
    if (!itasMas.empty()) return;
    for (const auto& go : goList)
        if (go)
            if (auto* target = go->GetComponent<ITileActivateScr>()) itasMas.emplace_back(target);
}

void SetterITAS::Start() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void SetterITAS::DoIt() {
    int action = activateNew;
    if (action < 0) action = activate ? 1 : 0;
    if (action > 2) return;
    if (action == 2) qx::Log::Debug("Switch");
    qx::GameObject* source = gameObject();
    // The loop walks a copy, so a target's reaction that changes itasMas cannot invalidate the
    // iteration.
    const auto targets = itasMas;
    for (const auto& ref : targets) {
        ITileActivateScr* target = ref.get();
        if (!target) continue;
        if (action == 0)
            target->Dectivate(source);
        else if (action == 1)
            target->Activate(source);
        else
            target->Switch(source);
    }
}
