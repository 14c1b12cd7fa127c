#include "online/PlayerAccount.h"

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "online/DBManager.h"
#include "online/PlayGameServices.h"
#include "online/WebRequest.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/secrets/CredentialStore.h"

using qx::PlayerPrefs;

QX_COMPONENT(PlayerAccount) { r.field("starGo", &PlayerAccount::starGo); }

namespace {
constexpr const char* kLogin = "login";
constexpr const char* kPlatform = "account_platform";
constexpr const char* kOldPassword = "password";

void StoreCredentials(const std::string& login, const std::string* password) {
    PlayerPrefs::SetString(kLogin, login);
    if (password) qx::CredentialStore::Save(*password);
    PlayerPrefs::Save();
}
} // namespace

void PlayerAccount::Awake() {
    instance = this;
    linkToLogin = MyConst::LINK_ACCOUNT;
}

void PlayerAccount::Start() { TryConnectByPref({}, false); }

void PlayerAccount::CheckTopList() {
    DBManager* db = DBManager::instance.get();
    if (!db) return;
    db->Post_GetTopPlayersBy(0, [](const PlayerAccountListResponse* top) {
        if (!top || !top->playerAccountInfos || top->playerAccountInfos->empty()) return;
        if (top->playerAccountInfos->front().id != GetOwnerId()) return;
        PlayGameServices::Unlock(PlayGameServices::TOP_LIST_LEADER);
    });
}

std::shared_ptr<PlayerAccountInfo> PlayerAccount::GetOwner() {
    return allOwnerInfo ? allOwnerInfo->playerAccountInfo : nullptr;
}

int PlayerAccount::GetOwnerId() {
    if (allOwnerInfo && allOwnerInfo->playerAccountInfo) return allOwnerInfo->playerAccountInfo->id;
    return owner ? owner->id : -1;
}

std::string PlayerAccount::GetTokk() { return owner ? owner->mytok : MyConst::FALLBACK_ACCESS_TOKEN; }

std::string PlayerAccount::StoredPassword() {
    if (PlayerPrefs::HasKey(kOldPassword)) {
        const std::string old = PlayerPrefs::GetString(kOldPassword);
        if (!old.empty()) qx::CredentialStore::Save(old);
        PlayerPrefs::DeleteKey(kOldPassword);
        PlayerPrefs::Save();
    }
    return qx::CredentialStore::Load().value_or("");
}

void PlayerAccount::ShowStar() {
    if (starGo) starGo->SetActive(owner && owner->IsMod());
}

void PlayerAccount::TryConnectByPref(TextCallback response, bool showServerMsg) {
    if (IsLogin()) {
        ShowStar();
        return;
    }
    const std::string login = PlayerPrefs::GetString(kLogin);
    if (login.empty()) return;
    Post_LoginUser(login, StoredPassword(), PlayerPrefs::GetInt(kPlatform, 0), std::move(response), showServerMsg);
}

void PlayerAccount::Post_LoginUser(std::string login, std::string password, int platform, TextCallback response,
                                   bool showServerMsg) {
    if (platform != 0) return;
    qx::HttpForm form;
    form.Add("action", "login_user").Add("login", login).Add("password", password);
    qx::Ref<PlayerAccount> self = this;
    WebRequest::Post(this, linkToLogin, std::move(form),
                     [self, login, password, response, showServerMsg](const qx::HttpCall& call) {
                         auto reply = [&](const std::string* text) {
                             if (response) response(text);
                         };
                         if (call.failed) {
                             WebRequest::LogTransportFailure("login", call);
                             reply(nullptr);
                             return;
                         }
                         auto r = WebRequest::Parse<AccountAllInfo>(call.body);
                         if (!r) {
                             reply(nullptr);
                             return;
                         }
                         if (showServerMsg) WebRequest::ShowServerMessage(r->addInfo, r->success);
                         if (!r->success) {
                             reply(&call.body);
                             return;
                         }
                         if (!r->data.playerAccountInfo) {
                             qx::Log::Warning("Login reply without an account");
                             reply(nullptr);
                             return;
                         }
                         StoreCredentials(login, &password);
                         r->data.DecompressData();
                         if (self) self->SetOwner(std::make_shared<AccountAllInfo>(std::move(r->data)));
                         CheckTopList();
                         const std::string enter = "enter";
                         reply(&enter);
                     });
}

void PlayerAccount::Post_RegisterUser(std::string login, std::string password, std::string email, int platform,
                                      TextCallback response) {
    qx::HttpForm form;
    if (platform == 0)
        form.Add("action", "register_user").Add("login", login).Add("password", password).Add("email", email);
    else
        form.Add("action", "register_user_google").Add("login", login).Add("name", password);
    form.Add("map_hash", MyConst::STANDART_FLOOR_HASH);
    qx::Ref<PlayerAccount> self = this;
    WebRequest::Post(this, linkToLogin, std::move(form),
                     [self, login, password, platform, response](const qx::HttpCall& call) {
                         auto reply = [&](const std::string* text) {
                             if (response) response(text);
                         };
                         if (call.failed) {
                             WebRequest::LogTransportFailure("register", call);
                             reply(nullptr);
                             return;
                         }
                         const std::string enter = "enter";
                         if (platform == 0) {
                             auto r = WebRequest::Parse<PlayerAccountInfo>(call.body);
                             if (!r) return;
                             WebRequest::ShowServerMessage(r->addInfo, r->success);
                             if (!r->success) {
                                 const std::string empty;
                                 reply(&empty);
                                 return;
                             }
                             WebRequest::ShowMessage("Activate account from email", false);
                             StoreCredentials(login, &password);
                             PlayerPrefs::SetInt(kPlatform, 0);
                             reply(&enter);
                             return;
                         }
                         if (call.body == "login_google_error") {
                             reply(&call.body);
                             return;
                         }
                         StoreCredentials(login, nullptr);
                         PlayerPrefs::SetInt(kPlatform, 1);
                         // A reply that is no account record signs nobody in and ends here.
                         try {
                             (void)nlohmann::json::parse(call.body).at("id");
                         } catch (const std::exception& e) {
                             qx::Log::Warning(std::string("Games-service registration reply unreadable: ") + e.what());
                             return;
                         }
                         if (self) self->SetOwner(std::string_view(call.body));
                         reply(&enter);
                     });
}

void PlayerAccount::Post_ForgetPassword(std::string email, TextCallback response) {
    qx::HttpForm form;
    form.Add("action", "forget_password").Add("email", email);
    WebRequest::Post(this, linkToLogin, std::move(form), [response](const qx::HttpCall& call) {
        if (call.failed) {
            WebRequest::LogTransportFailure("forget password", call);
            if (response) response(nullptr);
            return;
        }
        auto r = WebRequest::Parse<std::string>(call.body);
        if (!r) return;
        WebRequest::ShowServerMessage(r->addInfo, r->success);
        if (response) response(&r->data);
    });
}

void PlayerAccount::ClearOwner() {
    allOwnerInfo = nullptr;
    owner = nullptr;
    PlayerPrefs::SetString(kLogin, "");
    PlayerPrefs::Save();
    qx::CredentialStore::Clear();
}

void PlayerAccount::SetOwner(std::shared_ptr<AccountAllInfo> arg) {
    allOwnerInfo = std::move(arg);
    owner = allOwnerInfo ? allOwnerInfo->playerAccountInfo : nullptr;
    ShowStar();
}

void PlayerAccount::SetOwner(std::string_view arg) {
    if (arg == "login_google_error") return;
    auto account = std::make_shared<PlayerAccountInfo>();
    try {
        account->Set(arg);
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("Account record unreadable: ") + e.what());
        return;
    }
    owner = std::move(account);
    ShowStar();
}
