#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// The player's account on the web service: who is signed in, with which record and token. The
// account fields are static, so a sign-in outlives scene loads.
class PlayerAccount : public qx::Component {
public:
    using TextCallback = std::function<void(const std::string*)>;

    static inline qx::Ref<PlayerAccount> instance;
    static inline std::shared_ptr<PlayerAccountInfo> owner;
    static inline std::shared_ptr<AccountAllInfo> allOwnerInfo;

    // The moderator star of the menu, shown exactly while a moderator is signed in.
    qx::Ref<qx::GameObject> starGo;

    void Awake() override;
    // The automatic sign-in of the menu's start, without the server's messages.
    void Start() override;

    static bool IsLogin() { return owner != nullptr; }
    static std::shared_ptr<PlayerAccountInfo> GetOwner();
    // The signed-in account's id; after a games-service registration only the account record
    // knows it. -1 while nobody is signed in.
    static int GetOwnerId();
    static std::string GetTokk();
    static bool IsSignIn() { return true; }

    void TryConnectByPref(TextCallback response, bool showServerMsg);
    void Post_LoginUser(std::string login, std::string password, int platform, TextCallback response,
                        bool showServerMsg);
    void Post_RegisterUser(std::string login, std::string password, std::string email, int platform,
                           TextCallback response);
    void Post_ForgetPassword(std::string email, TextCallback response);

    // After every login: a signed-in player who leads the top list earns its achievement.
    static void CheckTopList();

    void ClearOwner();
    void SetOwner(std::shared_ptr<AccountAllInfo> arg);
    void SetOwner(std::string_view arg);

    // The stored password for automatic sign-in; an old plain preference is moved into the
    // credential store on the first read and deleted.
    static std::string StoredPassword();

private:
    void ShowStar();
    std::string linkToLogin;
};
