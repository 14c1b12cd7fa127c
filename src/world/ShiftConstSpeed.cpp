/*
 * Pushes the tile in shiftObj by the bare direction vector on each physics step, with no on or off
 * state. SetAngle changes the direction by code and turns the arrow with it.
 */
#include "world/ShiftConstSpeed.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ShiftDirection.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(ShiftConstSpeed) {
    r.field("shiftObj", &ShiftConstSpeed::shiftObj)
        .field("direction", &ShiftConstSpeed::direction)
        .field("arrowSprite", &ShiftConstSpeed::arrowSprite)
        .field("speedM", &ShiftConstSpeed::speedM)
        .method("OnValidate", &ShiftConstSpeed::OnValidate);
}

void ShiftConstSpeed::Awake() {
    // A tile set beforehand wins; the object's own is looked up only when none is.
    if (!shiftObj) shiftObj = GetComponent<ShiftTileScr>();
}

void ShiftConstSpeed::FixedUpdate() {
    if (ShiftTileScr* tile = shiftObj.get()) tile->moveDirection(direction);
}

void ShiftConstSpeed::SetAngle(float code) {
    auto dir = ShiftDirection::FromCode(code);
    if (!dir) return;
    direction = *dir;
    ShiftDirection::TurnArrow(transform(), direction);
}

void ShiftConstSpeed::OnValidate() {
    ShiftDirection::TurnSprite(arrowSprite.get(), direction);
}
