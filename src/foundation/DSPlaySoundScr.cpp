/*
 * Finds the object's audio source once at creation and plays it on each request while
 * MyConst::isSound is on. Without a source, requests do nothing.
 */
#include "foundation/DSPlaySoundScr.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(DSPlaySoundScr) {
    r.method("doThis", &DSPlaySoundScr::doThis).method("undoThis", &DSPlaySoundScr::undoThis);
}

void DSPlaySoundScr::Awake() {
    source = GetComponent<qx::AudioSource>();
}

void DSPlaySoundScr::doThis(int /*id*/) {
    if (MyConst::isSound && source) source->Play();
}

void DSPlaySoundScr::undoThis(int /*id*/) {}
