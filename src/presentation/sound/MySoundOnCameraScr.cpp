/*
 * Makes a single check at creation; an object that fails it then is not played later by this
 * component.
 */
#include "presentation/sound/MySoundOnCameraScr.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(MySoundOnCameraScr) {}

void MySoundOnCameraScr::Awake() {
    if (!MyFunc::IsPlaySound(transform())) return;
    if (auto* aus = GetComponent<qx::AudioSource>()) aus->Play();
}
