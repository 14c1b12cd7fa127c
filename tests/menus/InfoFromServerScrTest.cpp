/*
 * Checks how a record fetched from the web steers the menu: the update button, the message, the
 * blocking panel, the lobby and the chat and nickname flags. Menu builds the objects and runs one
 * frame, in which the request goes out; the test then answers that request and runs another frame,
 * in which the reply is applied. A reply that cannot be used leaves the earlier record and flags
 * alone. The record, the flags and the update manager's switch are static, so the fixture resets
 * them around each test.
 */
#include "ui/UiFixture.h"

#include "foundation/MyConst.h"
#include "menus/InfoFromServerScr.h"
#include "online/FakeHttp.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

using namespace qx;

class InfoFromServerScrTest : public UiTest {
protected:
    // The fake transport is installed before any menu exists, so the request of the first frame
    // already goes to it.
    InfoFromServerScrTest() : http(InstallFakeHttp()) {
        InfoFromServerScr::stateInfo.reset();
        MenuUpdateButtonManager::isEnabled = true;
    }
    ~InfoFromServerScrTest() override {
        InfoFromServerScr::stateInfo.reset();
        MenuUpdateButtonManager::isEnabled = true;
        MyConst::blockChat = MyConst::blockNickNames = false;
        // The openers set by the tests capture a local vector by reference, so none may stay
        // installed after its test has ended.
        Application::SetUrlOpener(nullptr);
    }
    GameObject* Go(const std::string& name, bool active) {
        GameObject* go = engine.CreateGameObject(name, canvasGo->transform());
        go->SetActive(active);
        return go;
    }
    // A menu with the four objects in their scene state, fetching at its first frame.
    InfoFromServerScr* Menu() {
        // The lobby starts shown and the others hidden, so a record that blocks everything has to
        // change all four.
        update = Go("update", false);
        blocker = Go("blocker", false);
        message = Go("message", false);
        lobby = Go("lobby", true);
        auto* label = engine.CreateGameObject("text", message->transform())->AddComponent<Text>();
        // The component is added to an active object, but its fields can still be filled here,
        // because the request waits for the frame below.
        auto* ifs = Go("info", true)->AddComponent<InfoFromServerScr>();
        ifs->bUpdate = update;
        ifs->bBlockLift = blocker;
        ifs->bMessage = message;
        ifs->bLobby = lobby;
        ifs->textMessage = label;
        engine.Step();
        return ifs;
    }
    void Reply(const std::string& body) {
        // ASSERT_EQ leaves only this helper: on a wrong count the test is marked as failed, yet
        // the caller goes on.
        ASSERT_EQ(http.calls.size(), 1u);
        Answer(*http.calls[0], body);
        engine.Step();
    }
    FakeHttpTransport& http;
    GameObject *update = nullptr, *blocker = nullptr, *message = nullptr, *lobby = nullptr;
};

TEST_F(InfoFromServerScrTest, RecordSteersTheMenu) {
    InfoFromServerScr* ifs = Menu();
    ASSERT_EQ(http.calls.size(), 1u);
    EXPECT_EQ(http.calls[0]->url, MyConst::WEB_HOST + "/game-dev/qx/get_main_info.php");
    // The request sends no form fields.
    EXPECT_TRUE(http.calls[0]->form.fields.empty());
    // The flags come as true, "1" and 1 on purpose: all three forms must count as set, and the
    // text "1" must also be read as a number for gameMode.
    Reply(R"({"currentVersion": ")" + Application::version() +
          R"( ", "messageOnMenu": "Servers restart at 6", "blockLift": true, "blockChat": "1",
              "blockLobby": 1, "blockNickNames": true, "gameMode": "1"})");
    ASSERT_TRUE(InfoFromServerScr::stateInfo);
    EXPECT_EQ(InfoFromServerScr::stateInfo->gameMode, 1);
    EXPECT_TRUE(ifs->differentVersions) << "a trailing space is another version";
    EXPECT_TRUE(update->activeSelf());
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(ifs->textMessage->text, "Servers restart at 6");
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_FALSE(lobby->activeSelf());
    EXPECT_TRUE(MyConst::blockChat);
    EXPECT_TRUE(MyConst::blockNickNames);

    std::vector<std::string> opened;
    // The opener notes the address instead of opening it and reports success.
    Application::SetUrlOpener([&](std::string_view u) {
        opened.emplace_back(u);
        return true;
    });
    ifs->linkToAppInGP = "https://example.org/quorvex";
    ifs->clkUpdate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/quorvex"});
}

TEST_F(InfoFromServerScrTest, SameVersionEmptyMessageAndOpenLobby) {
    InfoFromServerScr* ifs = Menu();
    // Both objects are switched on first, because in their starting state they would pass the
    // checks even if the reply did nothing.
    ifs->bMessage->SetActive(true);
    ifs->bBlockLift->SetActive(true);
    // blockLobby and blockChat are absent here, and an absent flag must leave the lobby open and
    // the chat allowed.
    Reply(R"({"currentVersion": ")" + Application::version() + R"(", "messageOnMenu": "", "blockLift": false})");
    EXPECT_FALSE(ifs->differentVersions);
    EXPECT_FALSE(update->activeSelf());
    EXPECT_FALSE(ifs->bMessage->activeSelf());
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_TRUE(lobby->activeSelf());
    EXPECT_FALSE(MyConst::blockChat);
}

TEST_F(InfoFromServerScrTest, UpdateButtonFollowsItsManager) {
    InfoFromServerScr* ifs = Menu();
    GameObject* holder = Go("manager", false);
    auto* manager = holder->AddComponent<MenuUpdateButtonManager>();
    manager->ifs = ifs;
    EXPECT_TRUE(MenuUpdateButtonManager::isEnabled);
    // An inactive holder has not touched the flag yet. It is switched on and then off, so that the
    // manager is really disabled and clears it.
    holder->SetActive(true);
    holder->SetActive(false);
    EXPECT_FALSE(MenuUpdateButtonManager::isEnabled);
    Reply(R"({"currentVersion": "0.0.1"})");
    EXPECT_FALSE(update->activeSelf()) << "no update button while the manager is off";
    EXPECT_FALSE(ifs->differentVersions) << "kept as it was";
    // Switching the manager back on does not bring up the button, because the difference in
    // versions was not noted while it was off.
    holder->SetActive(true);
    EXPECT_TRUE(MenuUpdateButtonManager::isEnabled);
    EXPECT_FALSE(update->activeSelf());

    // With the versions apart, the manager's switch shows and hides the button.
    ifs->Apply(QXStateInfo::Parse(R"({"currentVersion": "0.0.1"})"));
    EXPECT_TRUE(update->activeSelf());
    holder->SetActive(false);
    EXPECT_FALSE(update->activeSelf());
    holder->SetActive(true);
    EXPECT_TRUE(update->activeSelf());
}

TEST_F(InfoFromServerScrTest, FailuresApplyNothingAndKeepTheEarlierRecord) {
    struct Case {
        const char* what;
        bool transport;
        const char* body;
    };
    // One failure of the connection and three replies that arrive but cannot be used: no JSON,
    // JSON of the wrong shape, and a flag of the wrong kind.
    const Case cases[] = {
        {"no network", true, ""},
        {"not JSON", false, "<html>502</html>"},
        {"not an object", false, "[1, 2]"},
        {"wrong kind", false, R"({"blockLobby": {"a": 1}})"},
    };
    QXStateInfo earlier;
    // Set to values other than the defaults, so that a record replaced by an empty one would be
    // noticed.
    earlier.gameMode = 1;
    earlier.blockChat = true;
    for (const Case& c : cases) {
        InfoFromServerScr::stateInfo = earlier;
        MyConst::blockChat = true;
        // Each round makes another menu with its own request; clearing the list makes that request
        // calls[0] again.
        http.calls.clear();
        Menu();
        // Capturing starts after the menu is built, so the single line expected below comes from
        // handling the reply.
        LogCapture log;
        ASSERT_EQ(http.calls.size(), 1u) << c.what;
        if (c.transport) AnswerTransportFailure(*http.calls[0]);
        else Answer(*http.calls[0], c.body);
        engine.Step();
        ASSERT_TRUE(InfoFromServerScr::stateInfo) << c.what;
        EXPECT_EQ(InfoFromServerScr::stateInfo->gameMode, 1) << c.what;
        EXPECT_TRUE(MyConst::blockChat) << c.what;
        EXPECT_TRUE(lobby->activeSelf()) << c.what;
        EXPECT_FALSE(message->activeSelf()) << c.what;
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
    }
}

TEST_F(InfoFromServerScrTest, VersionLabelAndSafeLinks) {
    auto* label = Widget<Text>("ver", {10, 10}, {100, 20});
    auto* v = label->gameObject()->AddComponent<GameVersionTMP>();
    // The label is assigned before the first frame, in which the version text is written.
    v->textVer = label;
    engine.Step();
    EXPECT_EQ(label->text, "v. " + Application::version());

    std::vector<std::string> opened;
    Application::SetUrlOpener([&](std::string_view u) {
        opened.emplace_back(u);
        return true;
    });
    LogCapture log;
    // A local file, a script, a space in the host, a leading hyphen and an empty text: each is
    // refused before the opener is reached and leaves one warning, five in all.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "-h", ""})
        EXPECT_FALSE(Application::OpenURL(bad)) << bad;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
}
