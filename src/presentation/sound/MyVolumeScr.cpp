/*
 * Fades the player from its volume at creation to `needVolume` over `time` seconds, then switches
 * the whole object off. With sound off, Awake switches it off straight away.
 */
#include "presentation/sound/MyVolumeScr.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(MyVolumeScr) {
    r.field("time", &MyVolumeScr::time)
        .field("needVolume", &MyVolumeScr::needVolume)
        .field("startVolume", &MyVolumeScr::startVolume)
        .field("timer", &MyVolumeScr::timer);
}

void MyVolumeScr::Awake() {
    aus = GetComponent<qx::AudioSource>();
    if (!MyConst::isSound) {
        gameObject()->SetActive(false);
        return;
    }
    if (aus) startVolume = aus->volume;
}

void MyVolumeScr::Update() {
    if (!aus) return;
    timer += qx::Time::deltaTime;
    // A `time` of 0 or less jumps to the goal on the first update, avoiding a division by zero.
    const float k = time > 0 ? std::clamp(timer / time, 0.f, 1.f) : 1.f;
    aus->volume = k >= 1.f ? needVolume : startVolume + (needVolume - startVolume) * k;
    // Equal start and goal volumes also end the fade on the first update.
    if (aus->volume == needVolume) gameObject()->SetActive(false);
}
