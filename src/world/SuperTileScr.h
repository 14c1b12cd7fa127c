#pragma once
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// A control tile: reacts to the player's control presses and releases with content events, and
// flashes its light when it does while in view.
class SuperTileScr : public qx::Component {
public:
    static constexpr float FLASH_TIME = 0.3f;

    bool isActive = false;
    qx::SceneEvent<> dLeft, uLeft, dRight, uRight, dUp, uUp, dPower1, uPower1, dPower2, uPower2;
    qx::Ref<qx::GameObject> light;
    bool showAll = false, showLeft = false, showRight = false, showUp = false, showP1 = false, showP2 = false;

    void OnEnable() override;

    void DownLeft() { Fire(dLeft); }
    void UpLeft() { Fire(uLeft); }
    void DownRight() { Fire(dRight); }
    void UpRight() { Fire(uRight); }
    void DownUp() { Fire(dUp); }
    void UpUp() { Fire(uUp); }
    void DownP1() { Fire(dPower1); }
    void UpP1() { Fire(uPower1); }
    void DownP2() { Fire(dPower2); }
    void UpP2() { Fire(uPower2); }
    void SetActive(bool on) { isActive = on; }
    void EndAct();

private:
    void Fire(const qx::SceneEvent<>& event);
    void Flash();
};
