#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// The state record the operators steer every client with.
struct QXStateInfo {
    std::string currentVersion;
    std::string messageOnMenu;
    bool blockLift = false;
    bool blockChat = false;
    bool blockLobby = false;
    bool blockNickNames = false;
    int gameMode = 0;

    // Missing fields keep their defaults; numbers and switches may come as texts. Throws on a reply
    // that is no JSON object or holds a field of the wrong kind.
    static QXStateInfo Parse(std::string_view body);
};

// Fetches the state record once per menu start and applies it: the update button, the menu's
// message, the floor-browser blocker, the lobby button and the chat and nickname switches.
class InfoFromServerScr : public qx::Component {
public:
    static constexpr std::string_view INFO_PATH = "/game-dev/qx/get_main_info.php";
    static inline std::optional<QXStateInfo> stateInfo;

    std::string linkToInfo;     // empty: the web service's host + INFO_PATH
    std::string linkToAppInGP;  // empty: $QUORVEX_STORE_URL, else the host's download page
    qx::Ref<qx::GameObject> bUpdate, bBlockLift, bMessage, bLobby;
    qx::Ref<qx::Text> textMessage;
    bool differentVersions = false;

    void Awake() override;
    void Start() override;
    void SetButtonEnabled(bool value);
    void clkUpdate();
    // Applies a record as a fetch that succeeded does.
    void Apply(const QXStateInfo& info);
};

// While enabled, the server's record may show the update button.
class MenuUpdateButtonManager : public qx::Component {
public:
    static inline bool isEnabled = true;
    qx::Ref<InfoFromServerScr> ifs;

    void OnEnable() override;
    void OnDisable() override;
};

// Shows "v. " and the app's version.
class GameVersionTMP : public qx::Component {
public:
    qx::Ref<qx::Text> textVer;
    void Start() override;
};
