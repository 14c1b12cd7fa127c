/*
 * Puts the stored settings into effect in Awake and loads the menu in Start, so the menu scene
 * begins with them in place.
 */
#include "menus/StarterScr.h"

#include <string>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Screen.h"

QX_COMPONENT(StarterScr) {}

std::string StarterScr::ChooseLanguage(const std::string& stored, const std::string& device) {
    // A stored language is returned unchecked; Awake falls back when SetLanguage refuses it.
    if (stored != "none") return stored;
    return qx::Localization::IsSupported(device) ? device : std::string(qx::Localization::kFallback);
}

void StarterScr::Awake() {
    // A setting never stored counts as on, and a stored value other than 1 counts as off.
    MyConst::isSound = qx::PlayerPrefs::GetInt("sound", 1) == 1;
    MyConst::isMusic = qx::PlayerPrefs::GetInt("music", 1) == 1;
    // The choice is not written back: a device language stays free to change.
    const std::string lang =
        ChooseLanguage(qx::PlayerPrefs::GetString("lang", "none"), qx::Localization::DeviceLanguage());
    if (!qx::Localization::SetLanguage(lang)) qx::Localization::SetLanguage(qx::Localization::kFallback);
    qx::Screen::neverSleep = true;
    qx::Screen::targetFrameRate = 60;
    MyFunc::InitParseGlobalization();
}

void StarterScr::Start() {
    gameObject()->engine()->LoadScene(MENU_SCENE);
}
