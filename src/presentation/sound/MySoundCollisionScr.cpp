/*
 * Turns collisions into knocks, filtering by layer and setting the volume from the impact speed
 * before playing.
 */
#include "presentation/sound/MySoundCollisionScr.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"

QX_COMPONENT(MySoundCollisionScr) {
    r.field("speed", &MySoundCollisionScr::speed)
        .field("layermask", &MySoundCollisionScr::layermask)
        .field("aus", &MySoundCollisionScr::aus);
}

void MySoundCollisionScr::Awake() {
    if (!aus) aus = GetComponent<qx::AudioSource>();
}

void MySoundCollisionScr::OnCollisionEnter2D(const qx::Collision2D& collision) {
    if (!MyConst::isSound || !aus || !collision.gameObject) return;
    const int layer = collision.gameObject->layer;
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. A
    // mask of 5 accepts layers 0 and 2; -1 accepts all 32.
    if (layer < 0 || layer > 31 || !(static_cast<uint32_t>(layermask) & (1u << layer))) return;
    const float hit = collision.relativeVelocity.magnitude();
    // With `speed` 4, a hit at 1 plays at 0.25.
    aus->volume = speed > 0 ? std::min(1.f, hit / speed) : 1.f;
    aus->Play();
}
