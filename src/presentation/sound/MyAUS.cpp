/*
 * Starts a player on request if sound is on and the object is global or in view, looking the
 * player up on first need.
 */
#include "presentation/sound/MyAUS.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(MyAUS) {
    r.field("aus", &MyAUS::aus).field("isGlobal", &MyAUS::isGlobal).method("Play", &MyAUS::Play);
}

void MyAUS::Play() {
    if (!MyConst::isSound || !(isGlobal || MyFunc::inCamera(transform()->position()))) return;
    if (!aus) aus = GetComponent<qx::AudioSource>();
    if (aus) aus->Play();
}
