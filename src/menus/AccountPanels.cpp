/*
 * Sends what the player typed, or the games service's identity, through PlayerAccount and turns
 * the text that comes back into screen changes. Each click handler that posts does nothing without
 * a PlayerAccount instance, and its callback keeps a Ref to the panel and tests it before use,
 * because the result arrives through that callback. For signing in and registering, the result
 * "enter" means success: the panel hides and the floors menu comes back. A successful sign-in
 * through MenuLogin also prepares the player's folder on disk, named from PlayerAccount::owner.
 */
#include "menus/AccountPanels.h"

#include <filesystem>

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "menus/MenuLift.h"
#include "menus/MenuScr.h"
#include "online/PlayGameServices.h"
#include "online/PlayerAccount.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"

QX_COMPONENT(MenuLogin) {
    r.field("login", &MenuLogin::login)
        .field("password", &MenuLogin::password)
        .field("email", &MenuLogin::email)
        .method("ClickLogin", &MenuLogin::ClickLogin)
        .method("ClickForgetPassword", &MenuLogin::ClickForgetPassword);
}

QX_COMPONENT(MenuRegister) {
    r.field("login", &MenuRegister::login)
        .field("password", &MenuRegister::password)
        .field("email", &MenuRegister::email)
        .method("ClickRegisterUser", &MenuRegister::ClickRegisterUser)
        .method("ClickRegisterGoogle", &MenuRegister::ClickRegisterGoogle);
}

QX_COMPONENT(MenuForget) {
    r.field("email", &MenuForget::email).method("ClickForgetPassword", &MenuForget::ClickForgetPassword);
}

QX_COMPONENT(MenuLoginGoogle) { r.method("ClickLoginGoogle", &MenuLoginGoogle::ClickLoginGoogle); }

namespace fs = std::filesystem;

namespace {
// An unassigned field reads as empty text, so callers need no null check and Validate reports it
// as not filled in.
std::string TextOf(const qx::Ref<qx::InputField>& field) { return field ? field->text : std::string(); }

void RefreshLift(const std::string& result) {
    if (MenuLift* lift = MenuLift::instance.get()) lift->ChangeButton(result);
}

// A panel done with its work hands the screen back to the floors menu.
void BackToFloorsMenu(qx::GameObject* panel) {
    // The panel hides even when there is no MenuLift to take its place.
    panel->SetActive(false);
    if (MenuLift* lift = MenuLift::instance.get()) lift->gameObject()->SetActive(true);
}
} // namespace

void MenuLogin::ClickLogin() {
    PlayerAccount* account = PlayerAccount::instance.get();
    if (!account) return;
    qx::Ref<MenuLogin> self = this;
    account->Post_LoginUser(
        TextOf(login), TextOf(password), 0,
        [self](const std::string* result) {
            if (self) self->LoginResult(result);
        },
        true);
}

// Null or any text but "enter" leaves the panel open with its fields as typed, ready for another
// try.
void MenuLogin::LoginResult(const std::string* arg) {
    if (!arg || *arg != "enter") return;
    BackToFloorsMenu(gameObject());
    RefreshLift(*arg);
    // Only the password is wiped, and without running the field's change handlers; login and email
    // keep their text.
    if (password) password->SetTextWithoutNotify("");
    if (PlayerAccount::owner) CheckAndCreatePlayerFolder(*PlayerAccount::owner);
}

void MenuLogin::ClickForgetPassword() {
    PlayerAccount* account = PlayerAccount::instance.get();
    if (!account) return;
    qx::Ref<MenuLogin> self = this;
    account->Post_ForgetPassword(TextOf(email), [self](const std::string* r) {
        if (self) self->ForgetPasswordResult(r);
    });
}

// For login "ann" with id 7 this makes myfloor/ann and copies the old map file to myfloor/ann/7
// plus MAP_FORMAT. The old file is copied, not moved, so another login's new folder starts from it
// too. An existing folder ends the work early, which keeps a floor already saved there from being
// touched.
void MenuLogin::CheckAndCreatePlayerFolder(const PlayerAccountInfo& playerInfo) {
    const std::string& name = playerInfo.login;
    // The login names one folder: nothing that climbs out of "myfloor".
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos)
        return;
    const fs::path folder = fs::path(MyFileManager::root()) / "myfloor" / name;
    // The filesystem calls can throw; the catch turns that into a warning, so a disk error does
    // not break the sign-in that called this.
    try {
        if (MyFileManager::FolderIsExist(folder)) return;
        MyFileManager::createFolder(folder);
        const fs::path old = fs::path(MyFileManager::root()) / ("myfloor/map" + MyConst::MAP_FORMAT);
        if (MyFileManager::IsExists(old))
            fs::copy_file(old, folder / (std::to_string(playerInfo.id) + MyConst::MAP_FORMAT));
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("Player folder not made: ") + e.what());
    }
}

// The order of the tests decides the message: with login and email both empty the answer is "Enter
// login". Only emptiness is tested, so a single space counts as filled.
std::string MenuRegister::Validate(const std::string& login, const std::string& password, const std::string& email) {
    if (login.empty()) return "Enter login";
    if (password.empty()) return "Enter password";
    if (email.empty()) return "Enter email";
    return {};
}

// The fields are checked before the account is looked up, so the player gets the message for an
// empty field even when no PlayerAccount exists.
void MenuRegister::ClickRegisterUser() {
    const std::string message = Validate(TextOf(login), TextOf(password), TextOf(email));
    if (!message.empty()) {
        MenuScr::SimpleMsg(message);
        return;
    }
    PlayerAccount* account = PlayerAccount::instance.get();
    if (!account) return;
    qx::Ref<MenuRegister> self = this;
    account->Post_RegisterUser(TextOf(login), TextOf(password), TextOf(email), 0, [self](const std::string* r) {
        if (self) self->RegisterUserResult(r);
    });
}

// The identity comes from the games service and not from the input fields, so Validate is not run.
// Both instances must exist or the click does nothing.
void MenuRegister::ClickRegisterGoogle() {
    PlayerAccount* account = PlayerAccount::instance.get();
    PlayGameServices* games = PlayGameServices::instance.get();
    if (!account || !games) return;
    const auto user = games->GetUser();
    qx::Ref<MenuRegister> self = this;
    account->Post_RegisterUser(MyConst::GOOGLE_PLAY_ACC_CODE + user.id, user.userName, "", 1,
                               [self](const std::string* r) {
                                   if (self) self->RegisterUserResult(r);
                               });
}

// Any result but "enter", null included, leaves the panel open as it is.
void MenuRegister::RegisterUserResult(const std::string* arg) {
    if (arg && *arg == "enter") BackToFloorsMenu(gameObject());
}

void MenuForget::ClickForgetPassword() {
    PlayerAccount* account = PlayerAccount::instance.get();
    if (!account) return;
    qx::Ref<MenuForget> self = this;
    account->Post_ForgetPassword(TextOf(email), [self](const std::string* r) {
        if (self) self->ForgetPasswordResult(r);
    });
}

// Null and every unknown answer end in "ERROR", so the player gets some message whatever comes
// back.
std::string MenuForget::ResultText(const std::string* arg) {
    if (arg && *arg == "email") return "WRONG EMAIL";
    if (arg && *arg == "ok") return "CHECK EMAIL";
    return "ERROR";
}

void MenuForget::ForgetPasswordResult(const std::string* arg) { MenuScr::SimpleMsg(ResultText(arg)); }

// A failure shows the result text itself and leaves the panel open; a null result has no text, so
// "ERROR" stands in for it.
void MenuLoginGoogle::LoginResult(const std::string* arg) {
    if (arg && *arg == "enter") {
        BackToFloorsMenu(gameObject());
        RefreshLift(*arg);
        MenuScr::SimpleMsg("WELCOME");
    } else {
        MenuScr::errorMsg(arg ? *arg : std::string("ERROR"));
    }
}
