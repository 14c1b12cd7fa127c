#pragma once
#include <memory>
#include <string>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Text;
class ScreenKeyboard;
} // namespace qx
class FloorWindow;

// The floors menu: the sign-in state, the player's own floor and the way to the floor list.
class MenuLift : public qx::Component {
public:
    static inline qx::Ref<MenuLift> instance;

    qx::Ref<qx::GameObject> bAccount, bLogin, FloorList;
    // Controls only moderators see (the banned-accounts list).
    qx::Ref<qx::GameObject> modGo;
    qx::Ref<qx::Text> accLogin;
    qx::Ref<FloorWindow> floorWindow;
    std::shared_ptr<PlayerAccountInfo> chousenPlayer;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ChangeButton(const std::string& result);
    void ChangeLoginButton();
    void ClkMyFloor();
    void ClkSetFloor();
    void ClkEnterToFloor();
    void EnterToFloor(int) {}
    // The signed-in player's account window.
    void ClkAccount();
    void ClkBack();

private:
    void ShowButtons();
    std::shared_ptr<qx::ScreenKeyboard> keyboard;
};
