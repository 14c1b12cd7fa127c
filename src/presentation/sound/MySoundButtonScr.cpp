/*
 * Connects a button to one of two global switches, sound or music. Awake registers the click
 * handler and OnDestroy removes it. OnEnable brings the picture and text in line with the switch,
 * which may have changed while the object was off, and Click flips, stores and shows it.
 */
#include "presentation/sound/MySoundButtonScr.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "presentation/sound/MyMusicBox.h"

QX_COMPONENT(MySoundButtonScr) {
    r.field("On", &MySoundButtonScr::On)
        .field("Off", &MySoundButtonScr::Off)
        .field("img", &MySoundButtonScr::img)
        .field("text", &MySoundButtonScr::text)
        .field("sClick", &MySoundButtonScr::sClick)
        .field("soundButton", &MySoundButtonScr::soundButton)
        .field("l", &MySoundButtonScr::l)
        .method("Click", &MySoundButtonScr::Click);
}

void MySoundButtonScr::Awake() {
    if (auto* button = GetComponent<qx::Button>()) listener = button->onClick.AddListener([this] { Click(); });
}

void MySoundButtonScr::OnDestroy() {
    if (auto* button = GetComponent<qx::Button>(); button && listener) button->onClick.RemoveListener(listener);
}

void MySoundButtonScr::OnEnable() {
    const bool on = soundButton ? MyConst::isSound : MyConst::isMusic;
    // Redraws only when the shown state differs from the switch.
    if (on && l != 1) Set(1);
    else if (!on && l == 1) Set(0);
}

void MySoundButtonScr::Set(int on) {
    // The picture changes only if both sprites are given; the text colour and `l` do not depend on
    // them.
    if (img && On && Off) img->sprite = on ? On : Off;
    if (text) text->color = on ? MyConst::MAIN_UI_COLOR : MyConst::UI_COLOR_DEACTIVE;
    l = on ? 1 : 0;
}

void MySoundButtonScr::Click() {
    // A reference, so the assignment below writes the global switch itself.
    bool& flag = soundButton ? MyConst::isSound : MyConst::isMusic;
    const bool turnOff = flag;
    // The click belongs to the sound being switched off: it is the last one heard.
    if (turnOff && sClick) sClick->Play();
    flag = !turnOff;
    qx::PlayerPrefs::SetInt(soundButton ? "sound" : "music", flag ? 1 : 0);
    // Music that is already playing must be stopped or started at once, after the flag has
    // changed, because Refresh reads it.
    if (!soundButton && MyMusicBox::instance) MyMusicBox::instance->Refresh();
    Set(flag ? 1 : 0);
}
