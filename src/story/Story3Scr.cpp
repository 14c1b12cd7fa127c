/*
 * Shows the speak button and its animation in answer to dialogue lines, and separately turns on
 * isHook in the running game.
 */
#include "story/Story3Scr.h"

#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(Story3Scr) {
    r.field("speakBtn", &Story3Scr::speakBtn)
        .field("anim", &Story3Scr::anim)
        .method("ShowSpeakButton", &Story3Scr::ShowSpeakButton)
        .method("SpeakBtnAnim", &Story3Scr::SpeakBtnAnim)
        .method("Load1", &Story3Scr::Load1);
}

QX_COMPONENT(StoryGameScr) {}

void Story3Scr::ShowSpeakButton(int line) {
    // Lines count from zero, so 1 is the second. This path leaves flag unset, so SpeakBtnAnim can
    // still show the animation once later.
    if (line != 1 || !speakBtn || speakBtn->activeSelf()) return;
    speakBtn->SetActive(true);
    if (anim) anim->SetActive(true);
}

void Story3Scr::SpeakBtnAnim(int) {
    if (flag || !speakBtn || !speakBtn->activeSelf()) return;
    flag = true;
    if (anim) anim->SetActive(true);
}

void Story3Scr::Load1() {
    if (GameScr* gs = GameScr::instance.get()) gs->isHook = true;
}
