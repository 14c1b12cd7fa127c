/*
 * Offers the use button to the local hero on entry and withdraws it on exit, through
 * GameUIScr::SetUse. A use runs StartUse, then StopUse, and only StopUse sets isUsed, so a Once
 * spot is spent after its first full use. Refresh makes it usable again.
 */
#include "world/InGameTriggerButton.h"

#include <vector>

#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/Wired.h"

QX_COMPONENT(InGameTriggerButton) {
    r.field("mode", &InGameTriggerButton::mode)
        .field("isActive", &InGameTriggerButton::isActive)
        .field("sprIsOn", &InGameTriggerButton::sprIsOn)
        .field("sprIsOff", &InGameTriggerButton::sprIsOff)
        .field("eventUse", &InGameTriggerButton::eventUse)
        .field("stopUse", &InGameTriggerButton::stopUse)
        .method("SetActive", &InGameTriggerButton::SetActive)
        .method("SetSprite", &InGameTriggerButton::SetSprite)
        .method("Refresh", &InGameTriggerButton::Refresh);
}

void InGameTriggerButton::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    cd2d = GetComponent<qx::Collider2D>();
}

void InGameTriggerButton::OnTriggerEnter2D(qx::Collider2D* other) {
    // A spot with neither event wired is never offered.
    if (GameScr::forMe(other) && isActive && (Wired(eventUse) || Wired(stopUse))) Act(true);
}

void InGameTriggerButton::OnTriggerExit2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other) || !isActive) return;
    // Another of the hero's colliders still inside keeps the offer.
    if (cd2d) {
        std::vector<qx::Collider2D*> found;
        cd2d->OverlapCollider(qx::ContactFilter2D(), found);
        // The leaving collider may still be listed, so it is skipped; one other collider tagged
        // Player is enough to keep the offer.
        for (qx::Collider2D* c : found)
            if (c != other && c->gameObject()->CompareTag("Player")) return;
    }
    Act(false);
}

void InGameTriggerButton::Act(bool show) {
    // A spent spot has already cleared the button in StopUse.
    if (Spent()) return;
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetUse(show ? this : nullptr);
}

void InGameTriggerButton::StartUse() {
    if (Spent()) return;
    if (sr) sr->sprite = sprIsOff;
    eventUse.Invoke();
}

void InGameTriggerButton::StopUse() {
    if (Spent()) return;
    // On a Once spot isUsed is still false here, so the off sprite from StartUse stays; an
    // Unlimited spot gets its on sprite back.
    if (sr && (isUsed || mode == UsageType::Unlimited)) sr->sprite = sprIsOn;
    isUsed = true;
    stopUse.Invoke();
    if (mode == UsageType::Once)
        if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetUse(nullptr);
}

void InGameTriggerButton::SetSprite(bool on) {
    if (sr) sr->sprite = on ? sprIsOn : sprIsOff;
}

void InGameTriggerButton::Refresh() {
    // startState was copied from isActive in Start, so later SetActive calls are undone.
    isActive = startState;
    SetSprite(isActive);
    isUsed = false;
}

QX_FIELD_TYPE(UsageType);
