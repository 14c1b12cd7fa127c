/*
 * Runs the floors menu around the player's sign-in state. Enabling it tries to sign in from stored
 * preferences and shows the buttons for the present state; the reply goes through ChangeButton,
 * which shows them again. Clicks lead to the account window, the player's floor or the floor list.
 * Typing a floor number takes two steps: a click opens the keyboard, and Update waits for it to
 * close.
 */
#include "menus/MenuLift.h"

#include "foundation/MyFunc.h"
#include "menus/AccountWindow.h"
#include "menus/FloorWindow.h"
#include "menus/MenuScr.h"
#include "menus/MenuWindows.h"
#include "online/PlayerAccount.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MenuLift) {
    r.field("bAccount", &MenuLift::bAccount)
        .field("bLogin", &MenuLift::bLogin)
        .field("accLogin", &MenuLift::accLogin)
        .field("FloorList", &MenuLift::FloorList)
        .field("floorWindow", &MenuLift::floorWindow)
        .field("modGo", &MenuLift::modGo)
        .method("ClkAccount", &MenuLift::ClkAccount)
        .method("ClkBack", &MenuLift::ClkBack)
        .method("ClkMyFloor", &MenuLift::ClkMyFloor)
        .method("ClkSetFloor", &MenuLift::ClkSetFloor)
        .method("ClkEnterToFloor", &MenuLift::ClkEnterToFloor);
}

void MenuLift::Awake() { instance = this; }

void MenuLift::OnEnable() {
    if (PlayerAccount* account = PlayerAccount::instance.get()) {
        // The callback holds a reference, since the menu may be gone when the answer comes; a null
        // result is passed on as an empty string.
        qx::Ref<MenuLift> self = this;
        account->TryConnectByPref(
            [self](const std::string* result) {
                if (self) self->ChangeButton(result ? *result : std::string());
            },
            false);
    }
    ShowButtons();
}

void MenuLift::ShowButtons() {
    // `owner` is read below only behind this flag, because it is expected to be set just while
    // signed in.
    const bool in = PlayerAccount::IsLogin();
    if (bAccount) bAccount->SetActive(!in);
    if (bLogin) bLogin->SetActive(in);
    if (in && accLogin) accLogin->text = PlayerAccount::owner->name;
    if (modGo) modGo->SetActive(in && PlayerAccount::owner->IsMod());
}

void MenuLift::ChangeButton(const std::string& result) {
    if (!PlayerAccount::IsLogin()) return;
    if (result == "enter" && accLogin) accLogin->text = PlayerAccount::owner->name;
    ShowButtons();
}

// Sets the signed-out look directly, without asking for the account state.
void MenuLift::ChangeLoginButton() {
    if (bAccount) bAccount->SetActive(true);
    if (bLogin) bLogin->SetActive(false);
    if (modGo) modGo->SetActive(false);
}

void MenuLift::ClkAccount() {
    MenuWindows* windows = MenuWindows::instance.get();
    if (!windows || !windows->account || !PlayerAccount::IsLogin()) return;
    if (auto* account = windows->account->GetComponent<AccountWindow>()) account->ShowOwn();
}

void MenuLift::ClkBack() {
    if (MenuScr* menu = MenuScr::instance.get()) menu->clkBack();
}

void MenuLift::ClkMyFloor() {
    chousenPlayer = PlayerAccount::owner;
    FloorWindow* window = floorWindow.get();
    // The window linked in the scene comes first; without it, the one held by the menu windows is
    // looked up.
    if (!window)
        if (MenuWindows* windows = MenuWindows::instance.get())
            window = windows->floor ? windows->floor->GetComponent<FloorWindow>() : nullptr;
    if (!window) return;
    if (!PlayerAccount::IsLogin()) {
        // Signed out, the window is opened with no floor.
        window->Show(nullptr);
    } else if (PlayerAccount::allOwnerInfo) {
        // The list is kept in a local because the window is handed a pointer to its first floor,
        // which is good only while this list lives.
        const auto floors = PlayerAccount::allOwnerInfo->GetFloors();
        // Without a floor yet, the account window is where one is made.
        if (floors.empty()) ClkAccount();
        else window->Show(&floors.front());
    }
}

void MenuLift::ClkSetFloor() {
    if (FloorList) FloorList->SetActive(true);
    gameObject()->SetActive(false);
}

void MenuLift::ClkEnterToFloor() { keyboard = qx::ScreenKeyboard::Open(); }

void MenuLift::Update() {
    // Nothing to do until a keyboard was opened and has closed again.
    if (!keyboard || keyboard->active()) return;
    const std::string text = keyboard->text;
    // The text is copied before this release, and clearing the keyboard makes the next frames
    // skip, so one entry is handled once.
    keyboard.reset();
    EnterToFloor(MyFunc::ToInt(text));
}
