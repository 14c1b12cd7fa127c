#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "foundation/MyConst.h"
#include "menus/InfoFromServerScr.h"
#include "online/WebServerProcess.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/http/HttpService.h"
#include "platform/ui/Text.h"
#include "support/TempDataFolder.h"

namespace fs = std::filesystem;

// The menu's state fetch against the real web service.
class ServerStateTest : public ::testing::Test {
protected:
    ServerStateTest() {
        InfoFromServerScr::stateInfo.reset();
        server = std::make_unique<WebServerProcess>(data.path / "server", "");
        qx::HttpService::Get().SetTimeout(10);
    }
    ~ServerStateTest() override {
        InfoFromServerScr::stateInfo.reset();
        MyConst::blockChat = MyConst::blockNickNames = false;
    }
    // A menu's notice objects and a fetch run to its end.
    InfoFromServerScr* Fetch() {
        qx::GameObject* go = engine.CreateGameObject("info");
        go->SetActive(false);
        auto* ifs = go->AddComponent<InfoFromServerScr>();
        ifs->linkToInfo = server->base + "/game-dev/qx/get_main_info.php";
        ifs->bMessage = engine.CreateGameObject("message");
        ifs->bMessage->SetActive(false);
        ifs->textMessage = engine.CreateGameObject("text")->AddComponent<qx::Text>();
        ifs->bLobby = engine.CreateGameObject("lobby");
        // The fetch ends in an applied record or in its log line.
        InfoFromServerScr::stateInfo.reset();
        qx::LogCapture log;
        go->SetActive(true);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!InfoFromServerScr::stateInfo && !log.Contains("Server state") && std::chrono::steady_clock::now() < end)
            engine.Step();
        return ifs;
    }
    void WriteState(const std::string& text) { std::ofstream(data.path / "server" / "main_info.json") << text; }
    TempDataFolder data;
    qx::Engine engine;
    std::unique_ptr<WebServerProcess> server;
};

TEST_F(ServerStateTest, TheServiceHandsOutItsRecordAndTheMenuAppliesIt) {
    WriteState(R"({"currentVersion": "9.9", "messageOnMenu": "Maintenance at six", "blockLobby": true,
                   "blockChat": true, "gameMode": 1})");
    InfoFromServerScr* ifs = Fetch();
    ASSERT_TRUE(InfoFromServerScr::stateInfo);
    EXPECT_EQ(InfoFromServerScr::stateInfo->gameMode, 1);
    EXPECT_EQ(ifs->textMessage->text, "Maintenance at six");
    EXPECT_TRUE(ifs->bMessage->activeSelf());
    EXPECT_FALSE(ifs->bLobby->activeSelf());
    EXPECT_TRUE(MyConst::blockChat);
    EXPECT_TRUE(ifs->differentVersions);

    // Edited while the service runs: the next menu start sees the new record.
    WriteState(R"({"messageOnMenu": ""})");
    ifs = Fetch();
    EXPECT_FALSE(ifs->bMessage->activeSelf());
    EXPECT_EQ(InfoFromServerScr::stateInfo->gameMode, 0);
}

TEST_F(ServerStateTest, NoRecordOrABrokenOneAppliesNothing) {
    for (const char* file : {static_cast<const char*>(nullptr), "{\"gameMode\": 1", "[1, 2, 3]"}) {
        fs::remove(data.path / "server" / "main_info.json");
        if (file) WriteState(file);
        InfoFromServerScr* ifs = Fetch();
        EXPECT_FALSE(InfoFromServerScr::stateInfo) << (file ? file : "no file");
        EXPECT_TRUE(ifs->bLobby->activeSelf());
        EXPECT_FALSE(ifs->bMessage->activeSelf());
    }
}
