/*
 * While active, writes direction into the rotator's speed on every physics step and leaves the
 * turning to the rotator. Activate and Dectivate do nothing without a rotator, so the arrow keeps
 * its colour too.
 */
#include "world/RotationController.h"

#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/RotationMovingScr.h"

QX_COMPONENT(RotationController) {
    r.field("rotObj", &RotationController::rotObj)
        .field("direction", &RotationController::direction)
        .field("arrowSprite", &RotationController::arrowSprite)
        .field("disColor", &RotationController::disColor);
}

void RotationController::FixedUpdate() {
    // Forced every step: while on, no one else steers this rotator.
    if (!active) return;
    if (RotationMovingScr* rotator = rotObj.get()) rotator->speed = direction;
}

void RotationController::Activate(qx::GameObject*) {
    if (!rotObj) return;
    active = true;
    if (qx::SpriteRenderer* arrow = arrowSprite.get()) arrow->color = qx::Color::white();
}

void RotationController::Dectivate(qx::GameObject*) {
    RotationMovingScr* rotator = rotObj.get();
    if (!rotator) return;
    active = false;
    // FixedUpdate stops writing once inactive, so without this zero the last direction would keep
    // turning.
    rotator->speed = 0;
    if (qx::SpriteRenderer* arrow = arrowSprite.get()) arrow->color = disColor;
}
