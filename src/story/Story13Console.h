#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class AudioSource;
class GameObject;
class TextMesh;
} // namespace qx

// The boss's console: types its fake program text one character at a time, with a key click on
// every fifth. Driven by the boss (mode 0), or typing one fixed text by itself when created (1 to 3).
class Story13Console : public qx::Component {
public:
    int mode = 0;
    qx::Ref<qx::GameObject> allGo;
    qx::Ref<qx::TextMesh> text;
    float dx = 0.005f; // seconds per printed character
    std::array<std::string, 3> strMas{
        ">>Wait(1);\n>>CheckPlayerPositon();\n>>doList += GenerateRandomAtack();",
        ">>Wait(1);\n>>ReportError();\n>>doList += GenerateRandomAtack();",
        ">>RandomAtack();\nTO_DO(0);",
    };
    int randomStr = 0;
    qx::Ref<qx::AudioSource> aus;
    qx::SceneEvent<> onEnd;
    std::string str1 = "NOOOO";
    std::string str2 = "STOPSTOPSTOP";
    std::string str3 = "INSERT TO YOU";
    int c = 0; // characters until the next click

    void Awake() override;
    void Show();
    void ShowPrint(const std::string& s);
    qx::Routine PrintText(std::string s);
    void Hide();
    void HHide();

private:
    void Open();
};
