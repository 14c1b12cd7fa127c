#pragma once
// An account of the real web service, signed up and signed in over HTTP, made a moderator by the
// service's keeper tool when asked.
#include <filesystem>
#include <memory>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "online/PlayerAccount.h"
#include "online/WebServerProcess.h"

namespace qx::test {

inline const std::string WEB_SCRIPTS = "/game-dev/quorvex-db/";

inline nlohmann::json PostForm(const WebServerProcess& web, const std::string& script, const httplib::Params& form) {
    httplib::Client http("127.0.0.1", web.port);
    auto r = http.Post((WEB_SCRIPTS + script).c_str(), form);
    return r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
}

inline std::shared_ptr<PlayerAccountInfo> SignUp(const WebServerProcess& web, const std::filesystem::path& webData,
                                                 const std::string& login, bool makeModerator) {
    PostForm(web, "account.php", {{"action", "register_user"}, {"login", login}, {"password", "pass-word-1"},
                                  {"email", login + "@example.org"}});
    if (makeModerator && WebServerProcess::Tool(webData, "", {"--moderator", login}) != 0) return nullptr;
    auto reply = PostForm(web, "account.php", {{"action", "login_user"}, {"login", login}, {"password", "pass-word-1"}});
    if (!reply.is_object() || reply["success"] != true) return nullptr;
    auto info = std::make_shared<PlayerAccountInfo>();
    const auto& d = reply["data"]["playerAccountInfo"];
    info->id = d["id"].get<int>();
    info->login = login;
    info->mytok = d["mytok"].get<std::string>();
    info->config.assign(1, makeModerator ? '1' : '0');
    return info;
}

// Signs `info` in on this process's clients, its full record held as the menu holds it.
inline void SignIn(const std::shared_ptr<PlayerAccountInfo>& info) {
    PlayerAccount::owner = info;
    PlayerAccount::allOwnerInfo = std::make_shared<AccountAllInfo>();
    PlayerAccount::allOwnerInfo->playerAccountInfo = info;
}

} // namespace qx::test
