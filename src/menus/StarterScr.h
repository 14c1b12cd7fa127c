#pragma once
#include "platform/Component.h"

// The start-up scene's only component: applies the stored sound, music and language, fixes the
// device settings every later scene relies on, and loads the menu.
class StarterScr : public qx::Component {
public:
    static constexpr const char* MENU_SCENE = "Menu";

    void Awake() override;
    void Start() override;

    // "lang" as stored, or for "none" the device language when it is supported, else English.
    static std::string ChooseLanguage(const std::string& stored, const std::string& device);
};
