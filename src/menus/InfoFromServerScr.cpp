/*
 * Fetches a state record from the web service and lets it steer the menu. Awake fills in links
 * left empty, Start posts the request, and the reply passes through QXStateInfo::Parse into Apply,
 * which switches the menu objects and the shared flags in MyConst. The update button has two
 * conditions that can arrive in either order: the static isEnabled, kept by
 * MenuUpdateButtonManager, and differentVersions, set by Apply. A failed or unreadable reply is
 * logged and changes nothing.
 */
#include "menus/InfoFromServerScr.h"

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "online/WebRequest.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"

QX_COMPONENT(InfoFromServerScr) {
    r.field("linkToInfo", &InfoFromServerScr::linkToInfo)
        .field("linkToAppInGP", &InfoFromServerScr::linkToAppInGP)
        .field("bUpdate", &InfoFromServerScr::bUpdate)
        .field("bBlockLift", &InfoFromServerScr::bBlockLift)
        .field("bMessage", &InfoFromServerScr::bMessage)
        .field("bLobby", &InfoFromServerScr::bLobby)
        .field("textMessage", &InfoFromServerScr::textMessage)
        .method("clkUpdate", &InfoFromServerScr::clkUpdate);
}

QX_COMPONENT(MenuUpdateButtonManager) {
    r.field("ifs", &MenuUpdateButtonManager::ifs);
}

QX_COMPONENT(GameVersionTMP) {
    r.field("textVer", &GameVersionTMP::textVer);
}

namespace {

bool Switch(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) {
        const auto s = v.get<std::string>();
        // Other texts, such as "yes" or "TRUE", count as off and raise no error; only arrays and
        // objects reach the throw below.
        return s == "1" || s == "true" || s == "True";
    }
    if (v.is_null()) return false;
    throw std::invalid_argument("expected a switch, got " + v.dump());
}

int Number(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<int>();
    // stoi reads a leading number, so "12abc" gives 12; a text without one, or one beyond int,
    // throws. A JSON number with a fraction part, such as 2.0, is refused further down.
    if (v.is_string()) return std::stoi(v.get<std::string>());
    if (v.is_null()) return 0;
    throw std::invalid_argument("expected a whole number, got " + v.dump());
}

std::string Words(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    // A version sent as a bare number becomes its JSON text, so 1.50 turns into "1.5".
    if (v.is_number()) return v.dump();
    throw std::invalid_argument("expected a text, got " + v.dump());
}

} // namespace

QXStateInfo QXStateInfo::Parse(std::string_view body) {
    // Malformed JSON throws here, and the helpers throw on a wrong kind. The record is built in a
    // local, so the caller gets a full one or an exception.
    const auto j = nlohmann::json::parse(body);
    if (!j.is_object()) throw std::invalid_argument("the state record is not an object");
    QXStateInfo s;
    if (auto it = j.find("currentVersion"); it != j.end()) s.currentVersion = Words(*it);
    if (auto it = j.find("messageOnMenu"); it != j.end()) s.messageOnMenu = Words(*it);
    if (auto it = j.find("blockLift"); it != j.end()) s.blockLift = Switch(*it);
    if (auto it = j.find("blockChat"); it != j.end()) s.blockChat = Switch(*it);
    if (auto it = j.find("blockLobby"); it != j.end()) s.blockLobby = Switch(*it);
    if (auto it = j.find("blockNickNames"); it != j.end()) s.blockNickNames = Switch(*it);
    if (auto it = j.find("gameMode"); it != j.end()) s.gameMode = Number(*it);
    return s;
}

void InfoFromServerScr::Awake() {
    if (linkToInfo.empty()) linkToInfo = MyConst::WEB_HOST + std::string(INFO_PATH);
    if (linkToAppInGP.empty()) linkToAppInGP = MyConst::Setting("QUORVEX_STORE_URL", MyConst::WEB_HOST + "/download.html");
}

void InfoFromServerScr::Start() {
    // The reply comes later, when this component may be gone; the callback therefore holds a Ref
    // it can test instead of a bare this.
    qx::Ref<InfoFromServerScr> self(this);
    WebRequest::Post(this, linkToInfo, qx::HttpForm{}, [self](const qx::HttpCall& call) {
        if (!self) return;
        if (call.failed) {
            qx::Log::Info("Server state: " + call.error);
            return;
        }
        QXStateInfo info;
        // Parse reports bad input by throwing, and the catch keeps that from leaving the callback.
        // Apply stands outside, as it needs a finished record.
        try {
            info = QXStateInfo::Parse(call.body);
        } catch (const std::exception& e) {
            qx::Log::Warning(std::string("Server state unreadable: ") + e.what());
            return;
        }
        self->Apply(info);
    });
}

void InfoFromServerScr::Apply(const QXStateInfo& info) {
    stateInfo = info;
    if (MenuUpdateButtonManager::isEnabled) {
        // Plain inequality of texts: an older and a newer version both count as different, and so
        // do "1.0" and "1.0.0".
        differentVersions = info.currentVersion != qx::Application::version();
        if (bUpdate) bUpdate->SetActive(differentVersions);
    } else if (bUpdate) {
        bUpdate->SetActive(false);
    }
    if (!info.messageOnMenu.empty()) {
        if (textMessage) textMessage->text = info.messageOnMenu;
        if (bMessage) bMessage->SetActive(true);
    } else if (bMessage) {
        bMessage->SetActive(false);
    }
    if (bBlockLift) bBlockLift->SetActive(info.blockLift);
    // The flag blocks, so it is inverted here; a record without blockLobby shows the lobby button.
    if (bLobby) bLobby->SetActive(!info.blockLobby);
    MyConst::blockChat = info.blockChat;
    MyConst::blockNickNames = info.blockNickNames;
}

void InfoFromServerScr::SetButtonEnabled(bool value) {
    // Until a record has been applied differentVersions is false, so enabling the manager early
    // does not show the button.
    if (bUpdate) bUpdate->SetActive(value && differentVersions);
}

void InfoFromServerScr::clkUpdate() {
    qx::Application::OpenURL(linkToAppInGP);
}

void MenuUpdateButtonManager::OnEnable() {
    // The flag is set for an Apply still to come, the call below serves a record already applied.
    // It is static and starts as true, so a scene without a manager also allows the button.
    isEnabled = true;
    if (ifs) ifs->SetButtonEnabled(true);
}

void MenuUpdateButtonManager::OnDisable() {
    isEnabled = false;
    if (ifs) ifs->SetButtonEnabled(false);
}

void GameVersionTMP::Start() {
    if (textVer) textVer->text = "v. " + qx::Application::version();
}
