/*
 * Plays a sound when an object with the matching tag enters the trigger, with `disable` blocking
 * further entries.
 */
#include "presentation/sound/MySoundOnTriggerScr.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"

QX_COMPONENT(MySoundOnTriggerScr) {
    r.field("aus", &MySoundOnTriggerScr::aus)
        .field("tag", &MySoundOnTriggerScr::tag)
        .field("once", &MySoundOnTriggerScr::once)
        .field("disable", &MySoundOnTriggerScr::disable);
}

void MySoundOnTriggerScr::Awake() {
    if (!aus) aus = GetComponent<qx::AudioSource>();
}

void MySoundOnTriggerScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (disable || !other || other->gameObject()->tag != tag) return;
    // Set before the sound switch is read, so with `once` a matching entry uses up the single play
    // even while sound is off.
    if (once) disable = true;
    if (MyConst::isSound && aus) aus->Play();
}
