/*
 * Turns activation and deactivation into events, setter calls and sprite swaps. Awake resolves the
 * listed objects to setters once, and the two switching methods later fire those resolved lists.
 * The active flag guards both switches and also drives the repeated event in Update.
 */
#include "world/EventActivateScr.h"

#include "logic/ISetter.h"
#include "logic/SetterFiring.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(EventActivateScr) {
    r.field("mainSprite", &EventActivateScr::mainSprite)
        .field("signSprite", &EventActivateScr::signSprite)
        .field("onActivate", &EventActivateScr::onActivate)
        .field("onDeactivate", &EventActivateScr::onDeactivate)
        .field("disSprite", &EventActivateScr::disSprite)
        .field("enaSprite", &EventActivateScr::enaSprite)
        .field("disSprite2", &EventActivateScr::disSprite2)
        .field("enaSprite2", &EventActivateScr::enaSprite2)
        .field("setterOnCol", &EventActivateScr::setterOnCol)
        .field("setterOnExit", &EventActivateScr::setterOnExit)
        .field("isActive", &EventActivateScr::isActive);
}

void EventActivateScr::Awake() {
    // Emptied first, so running Awake again does not enter a setter twice.
    setOC.clear();
    setOE.clear();
    for (const auto& o : setterOnCol)
        if (ISetter* s = SetterFiring::SetterOf(o.get())) setOC.emplace_back(s);
    for (const auto& o : setterOnExit)
        if (ISetter* s = SetterFiring::SetterOf(o.get())) setOE.emplace_back(s);
}

void EventActivateScr::Update() {
    // Only the event repeats while active; the setters fire on the change alone.
    if (isActive) onActivate.Invoke(true);
}

void EventActivateScr::Activate(qx::GameObject*) {
    // An object authored as active also stops here, so its enter setters wait until it has been
    // deactivated once.
    if (isActive) return;
    // The flag changes before anything fires, so a handler that calls Activate again returns at
    // the check above.
    isActive = true;
    onActivate.Invoke(true);
    SetterFiring::FireList(setOC, *this);
    if (mainSprite) mainSprite->sprite = enaSprite;
    if (signSprite) signSprite->sprite = enaSprite2;
}

void EventActivateScr::Dectivate(qx::GameObject*) {
    if (!isActive) return;
    isActive = false;
    onDeactivate.Invoke(false);
    SetterFiring::FireList(setOE, *this);
    if (mainSprite) mainSprite->sprite = disSprite;
    if (signSprite) signSprite->sprite = disSprite2;
}
