/*
 * Starts the arrival scene from a trigger, and passes a lever's call on to a power-up.
 */
#include "story/ST3_1Scr.h"

#include "gameplay/GameScr.h"
#include "platform/Registry.h"
#include "platform/render/Animator.h"
#include "world/MoveGO.h"
#include "world/PowerUpScr.h"

QX_COMPONENT(ST3_1Scr) {
    r.field("anim", &ST3_1Scr::anim)
        .field("robotAnim", &ST3_1Scr::robotAnim)
        .field("bms", &ST3_1Scr::bms)
        .field("animState", &ST3_1Scr::animState)
        .field("flag", &ST3_1Scr::flag);
}

QX_COMPONENT(ST3_machine) {
    r.field("power", &ST3_machine::power).method("Activ", &ST3_machine::Activ);
}

void ST3_1Scr::OnTriggerEnter2D(qx::Collider2D* other) {
    // The flag is tested first and nothing here clears it, so a scene that starts with it set
    // never plays the arrival.
    if (flag || !GameScr::forMe(other)) return;
    flag = true;
    if (anim) anim->Play(animState);
    if (robotAnim) robotAnim->Play(animState);
    if (bms) bms->go();
}

void ST3_machine::Activ() {
    if (power) power->Appear(true);
}
