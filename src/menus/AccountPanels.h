#pragma once
#include <string>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class InputField;
}

// The floors menu's sign-in panel.
class MenuLogin : public qx::Component {
public:
    qx::Ref<qx::InputField> login, password, email;

    void ClickLogin();
    void LoginResult(const std::string* arg);
    void ClickForgetPassword();
    void ForgetPasswordResult(const std::string*) {}
    // The player's floor folder, named after the login; the old own floor goes into it once.
    static void CheckAndCreatePlayerFolder(const PlayerAccountInfo& playerInfo);
};

// The registration panel: the first empty field stops it with its message.
class MenuRegister : public qx::Component {
public:
    qx::Ref<qx::InputField> login, password, email;

    void ClickRegisterUser();
    void ClickRegisterGoogle();
    void RegisterUserResult(const std::string* arg);
    // The message for the first empty field, or empty when all are filled.
    static std::string Validate(const std::string& login, const std::string& password, const std::string& email);
};

// The forgotten-password panel.
class MenuForget : public qx::Component {
public:
    qx::Ref<qx::InputField> email;

    void ClickForgetPassword();
    void ForgetPasswordResult(const std::string* arg);
    static std::string ResultText(const std::string* arg);
};

// The result panel of a games-service sign-in.
class MenuLoginGoogle : public qx::Component {
public:
    void ClickLoginGoogle() {}
    void LoginResult(const std::string* arg);
};
