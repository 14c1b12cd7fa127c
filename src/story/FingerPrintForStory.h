#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class HistorianBot;
class MoveGO;
namespace qx {
class SpriteMask;
}

// The fingerprint lock: the player holds a finger (or the on-screen button) on the print until it
// fills; then the gate opens with a short cut-scene and the guide robot has its last word.
class FingerPrintForStory : public qx::Component {
public:
    float dist = 3;
    float spd = 2;
    float t = 0;
    qx::Ref<qx::SpriteMask> spriteMask;
    qx::Ref<qx::Transform> pressLook1, pressLook2;  // shrink while the print is held
    qx::Ref<qx::GameObject> circs, fingerUI, particles;
    qx::Ref<MoveGO> gate;
    qx::Ref<HistorianBot> hb;
    std::string finalTextId;
    std::vector<qx::Ref<qx::GameObject>> toDisable, toEnable;
    bool isPress = false;
    bool m_flag = false;
    bool flag = false;

    void Update() override;
    void ISPressed(bool arg) { isPress = arg; }
    void OpenGate();
    void PreAct();
    void Act();
    void StartOpen();

private:
    struct Pointer {
        qx::Vector2 screen;
        bool down, held, up;
    };
    static Pointer PrimaryPointer();
    void PressLook(float scale);
};
