/*
 * Awake collects the activation targets from the listed objects; Activate and Dectivate then swap
 * the sprites, fire a setter list and call the targets, in that order. Relay loops are cut both
 * ways: activations by a counter that a deactivation resets, deactivations by a flag held while
 * one is being passed on.
 */
#include "world/ActActivateScr.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "logic/SetterFiring.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(ActActivateScr) {
    r.field("arrowSprite", &ActActivateScr::arrowSprite)
        .field("activeColor", &ActActivateScr::activeColor)
        .field("deactiveColor", &ActActivateScr::deactiveColor)
        .field("goList", &ActActivateScr::goList)
        .field("setterOnCol", &ActActivateScr::setterOnCol)
        .field("setterOnExit", &ActActivateScr::setterOnExit)
        .field("spr1on", &ActActivateScr::spr1on)
        .field("spr1off", &ActActivateScr::spr1off)
        .field("spr2on", &ActActivateScr::spr2on)
        .field("spr2off", &ActActivateScr::spr2off);
}

void ActActivateScr::Awake() {
    itasMas.clear();
    for (const auto& o : goList)
        if (o)
            if (auto* t = o->GetComponent<ITileActivateScr>()) itasMas.emplace_back(t);
}

void ActActivateScr::ShowSprites(bool on) {
    if (!spr1on) return;
    if (auto* own = GetComponent<qx::SpriteRenderer>()) own->sprite = on ? spr1on : spr1off;
    if (arrowSprite) arrowSprite->sprite = on ? spr2on : spr2off;
}

void ActActivateScr::Activate(qx::GameObject* o) {
    qx::Log::Debug("Act Move");
    // The 100th activation in a row still goes through; the 101st returns before sprites, setters
    // and targets.
    if (++xxxx > MAX_ACTIVATIONS) {
        qx::Log::Debug("STOP");
        return;
    }
    ShowSprites(true);
    SetterFiring::FireList(setterOnCol, *this);
    // Without targets the sprites and setters have already been handled, but active and the
    // arrow's colour stay as they were.
    if (itasMas.empty()) return;
    active = true;
    // The loop walks a copy, so a change to itasMas during a target's call cannot break the
    // iteration.
    const auto targets = itasMas;
    for (const auto& t : targets)
        if (ITileActivateScr* p = t.get()) p->Activate(o);
    if (arrowSprite) arrowSprite->color = activeColor;
}

void ActActivateScr::Dectivate(qx::GameObject* o) {
    // Relays that deactivate each other would recurse without end: a deactivation reaching a relay
    // that is already passing one on stops there.
    if (deactivating) return;
    deactivating = true;
    PassDeactivation(o);
    deactivating = false;
}

void ActActivateScr::PassDeactivation(qx::GameObject* o) {
    qx::Log::Debug("Dectivate");
    // Zeroed before anything is passed on, so activations set off by this deactivation count
    // toward the new run.
    xxxx = 0;
    ShowSprites(false);
    SetterFiring::FireList(setterOnExit, *this);
    if (itasMas.empty()) return;
    active = false;
    const auto targets = itasMas;
    for (const auto& t : targets)
        if (ITileActivateScr* p = t.get()) p->Dectivate(o);
    if (arrowSprite) arrowSprite->color = deactiveColor;
}
