// Moderators' room commands through the real web service's token check and the real room server: a
// command runs once on every client, only with a token the service issued for that command, those
// parameters and that sender; a replayed, altered or foreign one changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "menus/ModeratorCommandSystem.h"
#include "menus/RoomModPanel.h"
#include "net/ModeratorAccount.h"
#include "net/NetFixture.h"
#include "net/RoomServerProcess.h"
#include "online/PlayerAccount.h"
#include "online/WebServerProcess.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/net/EnetLink.h"
#include "platform/net/NetModule.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "support/TempDataFolder.h"

using qx::test::RoomServerProcess;

namespace {

// It begins with a slash, so it follows web->base directly, and it ends with one, so a script name
// is appended as it stands.
const std::string& SCRIPTS = qx::test::WEB_SCRIPTS;

// One client with its own network service and engine, though both clients live in this process and
// so share its statics: the signed-in account, ModeratorCommandSystem::instance and
// Time::timeScale. mod points into an object made by engine and must not be used once that engine
// is gone; engine is declared last of the owners, so it is destroyed before this reference to net
// is dropped.
struct Player {
    std::shared_ptr<qx::EnetNetService> net;
    std::unique_ptr<qx::Engine> engine;
    ModeratorCommandSystem* mod = nullptr;
    // Asked of the service at each call, not stored, because Join returns before the room has been
    // entered.
    int Actor() const { return net->LocalPlayer().actor; }
};

class ModeratorCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        rooms = std::make_unique<RoomServerProcess>(std::vector<std::string>{"--timeout-ms", "1500"});
        ASSERT_TRUE(rooms->Running());
        web = std::make_unique<WebServerProcess>(data.path / "web", "");
        ASSERT_TRUE(web->Alive());
        moderator = SignUp("modder", true);
        ASSERT_TRUE(moderator);
        // The account is static, so both clients run under the moderator's; only nickname and
        // actor number tell "player" apart.
        qx::test::SignIn(moderator);
        // The tests rely on this order: players[0] is the moderator, players[1] the other member.
        for (const char* nick : {"modder", "player"}) players.push_back(Join(nick));
        // Join only asks for the room. Until steps both engines here, so each test starts with the
        // moderator seeing two players and the second client inside.
        ASSERT_TRUE(Until([&] { return players[0].net->Players().size() == 2 && players[1].net->InRoom(); }));
    }
    void TearDown() override {
        // rooms is still null if SetUp threw before creating it, hence the second check.
        if (HasFailure() && rooms) std::cerr << rooms->Output();
        while (!players.empty()) players.pop_back();
        // These statics outlive the fixture. They are reset after the players are gone, so the
        // next test does not find a pointer to a destroyed component, this account, or the zero
        // time scale of a freeze that had not ended yet.
        ModeratorCommandSystem::instance = nullptr;
        PlayerAccount::owner.reset();
        PlayerAccount::allOwnerInfo.reset();
        qx::Time::timeScale = 1;
    }

    // A request that gets no answer yields null JSON, not an exception, so callers judge it by its
    // "success" entry.
    nlohmann::json Post(const std::string& script, const httplib::Params& form) {
        return qx::test::PostForm(*web, script, form);
    }
    // The folder must be the one the web server was started on in SetUp, since the keeper tool is
    // pointed at it to make the login a moderator. Null when the tool or the login fails.
    std::shared_ptr<PlayerAccountInfo> SignUp(const std::string& login, bool makeModerator) {
        return qx::test::SignUp(*web, data.path / "web", login, makeModerator);
    }
    Player Join(const std::string& nick) {
        Player p;
        p.net = std::make_shared<qx::EnetNetService>(rooms->Address());
        p.net->SetNickName(nick);
        p.engine = std::make_unique<qx::Engine>();
        p.engine->Module<qx::NetModule>().Install(p.net);
        // In the game each process has one command system; here each client needs its own.
        // Clearing the static gives the new component the start it would have in a separate
        // process.
        ModeratorCommandSystem::instance = nullptr;
        p.mod = p.engine->CreateGameObject("commands")->AddComponent<ModeratorCommandSystem>();
        // Set before connecting, so no command can be asked for or checked at another address than
        // this test's own web server.
        p.mod->moderationUrl = web->base + SCRIPTS + "moderation.php";
        p.mod->verifyUrl = web->base + SCRIPTS + "verify_token.php";
        p.net->Connect("");
        // Only the new client is stepped here. Running out of the five seconds reports nothing by
        // itself; SetUp's wait for two players then fails.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!p.net->IsConnectedAndReady() && std::chrono::steady_clock::now() < end) {
            p.engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The first client to ask creates "r" and the second joins it. The level name "m" ends up
        // in the room's "map" property, which the settings test reads back.
        p.net->JoinOrCreateRoom("r", qx::test::LevelRoom("m"));
        return p;
    }
    // The cap is generous: a wait ends as soon as its condition holds, and a loaded machine (the suite under
    // the sanitizers beside other builds) can take many seconds to serve a room.
    bool Until(const std::function<bool()>& done, double seconds = 30) {
        // Every client is stepped before each check, since they advance only when stepped. With a
        // condition that is never true this simply runs the clients for a set time: 0.6 seconds
        // gives at most about 300 rounds of 2 ms, in which an unwanted command would have its
        // chance to show.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            for (auto& p : players) p.engine->Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // A token the service issues to the moderator, as the sending side asks for one.
    std::pair<std::string, int> Token(const std::string& command, const std::string& params, int actor,
                                      const std::string& room = "r") {
        httplib::Params form{{"action", "create_command_token"}, {"user_id", std::to_string(moderator->id)},
                             {"tokk", moderator->mytok}, {"command", command}, {"room", room},
                             {"actor", std::to_string(actor)}};
        if (!params.empty()) form.emplace("parameters", params);
        auto r = Post("moderation.php", form);
        // On null JSON, [] makes an empty entry that differs from true, so an unanswered request
        // gives the same empty token as a refusal.
        if (r["success"] != true) return {"", 0};
        return {r["data"]["token"].get<std::string>(), r["data"]["token_id"].get<int>()};
    }
    // Goes round SendModeratorCommand and calls the clients directly, so a test can pair a token
    // with a command, id, parameters or sender it was not issued for. The sender receives the call
    // as well.
    void Send(Player& from, const std::string& command, const std::string& token, int id, const std::string& params) {
        from.net->Rpc(ModeratorCommandSystem::VIEW_ID, "ExecuteModeratorCommand", qx::NetTarget::All(),
                      {qx::NetValue(command), qx::NetValue(token), qx::NetValue(id), qx::NetValue(params)});
    }
    // Both clients write to the one captured log, a line each, so one command carried out
    // everywhere counts as 2. The count runs on from the start of the test unless the log is
    // cleared.
    size_t CarriedOut() const {
        size_t n = 0;
        for (const auto& line : log.Lines())
            if (line.text.find("Выполняем модераторскую команду") != std::string::npos) ++n;
        return n;
    }

    // Declared first so that it is destroyed last: the web server works inside this folder until
    // its own member is gone.
    TempDataFolder data;
    qx::LogCapture log;
    std::unique_ptr<RoomServerProcess> rooms;
    std::unique_ptr<WebServerProcess> web;
    std::shared_ptr<PlayerAccountInfo> moderator;
    std::vector<Player> players;
};

TEST_F(ModeratorCommandTest, AMuteSentThroughTheServiceRunsOnceOnEveryClientAndEndsByItself) {
    Player& mod = players[0];
    Player& other = players[1];
    const std::string params = nlohmann::json{{"actor", other.Actor()}, {"duration", 1}}.dump();
    mod.mod->SendModeratorCommand(ModeratorCommand::MutePlayer, params);
    // Both mutes must be seen in the same step, within the one second they last.
    ASSERT_TRUE(Until([&] { return mod.mod->IsMuted(other.Actor()) && other.mod->IsMuted(other.Actor()); }));
    EXPECT_TRUE(log.Contains("Вы замучены модератором modder на 1 секунд"));
    EXPECT_FALSE(mod.mod->IsMuted(mod.Actor()));
    // Four seconds leave room for a one-second mute, yet a mute that never ends fails long before
    // the usual 30.
    ASSERT_TRUE(Until([&] { return !mod.mod->IsMuted(other.Actor()) && !other.mod->IsMuted(other.Actor()); }, 4));
}

TEST_F(ModeratorCommandTest, OnlyATokenIssuedForThatCommandParametersAndSenderIsCarriedOutAndOnlyOnce) {
    Player& mod = players[0];
    Player& other = players[1];
    const std::string freeze = R"({"seconds": 1})";
    auto [token, id] = Token("FreezeGame", freeze, mod.Actor());
    ASSERT_FALSE(token.empty());

    // Each row departs from the valid call in one respect, so a command that gets through points
    // to the check that let it pass.
    struct Attempt {
        const char* what;
        Player* from;
        std::string command, token;
        int id;
        std::string params;
    } refused[] = {
        {"another command", &mod, "KickAllPlayers", token, id, freeze},
        {"other parameters", &mod, "FreezeGame", token, id, R"({"seconds": 60})"},
        {"a made-up token", &mod, "FreezeGame", std::string(64, 'a'), id, freeze},
        {"another token id", &mod, "FreezeGame", token, id + 1, freeze},
        {"a sender the token does not name", &other, "FreezeGame", token, id, freeze},
        {"no command at all", &mod, "Shutdown", token, id, freeze},
    };
    // These run before the token's rightful use, so none can be refused merely because the token
    // is spent. That the same token works afterwards shows the refusals did not use it up.
    for (const Attempt& a : refused) {
        Send(*a.from, a.command, a.token, a.id, a.params);
        Until([] { return false; }, 0.6);
        EXPECT_EQ(CarriedOut(), 0u) << a.what;
        EXPECT_EQ(qx::Time::timeScale, 1.f) << a.what;
    }

    Send(mod, "FreezeGame", token, id, freeze);
    ASSERT_TRUE(Until([&] { return CarriedOut() == 2; })) << "each client carries it out";
    // Read right after the wait, while the one-second freeze still holds; the 0.6 seconds of the
    // replay below also fit inside it.
    EXPECT_EQ(qx::Time::timeScale, 0.f);
    // The same call again: refused on every client, the token is spent there.
    Send(mod, "FreezeGame", token, id, freeze);
    Until([] { return false; }, 0.6);
    EXPECT_EQ(CarriedOut(), 2u);
    // The freeze ends by itself.
    ASSERT_TRUE(Until([&] { return qx::Time::timeScale == 1.f && !mod.mod->frozen && !other.mod->frozen; }, 4));

    // A token for another room is refused too.
    auto [elsewhere, elsewhereId] = Token("SendMessage", R"("hello")", mod.Actor(), "another room");
    // Command, parameters and sender all match this token; only the room it was issued for differs
    // from "r".
    Send(mod, "SendMessage", elsewhere, elsewhereId, R"("hello")");
    Until([] { return false; }, 0.6);
    EXPECT_EQ(CarriedOut(), 2u);
    // The service issues tokens only to moderators, and only for the eight commands.
    auto plain = SignUp("plain", false);
    ASSERT_TRUE(plain);
    // Posted by hand because Token always speaks for the moderator's account.
    auto r = Post("moderation.php", {{"action", "create_command_token"}, {"user_id", std::to_string(plain->id)},
                                     {"tokk", plain->mytok}, {"command", "FreezeGame"}, {"room", "r"}, {"actor", "1"}});
    // Compared with false itself, so a request that got no answer does not pass for a refusal.
    EXPECT_EQ(r["success"], false);
    EXPECT_TRUE(Token("Shutdown", "", mod.Actor()).first.empty());
}

TEST_F(ModeratorCommandTest, AClosedRoomLeavesTheListTurnsNewcomersAwayAndIsLeftByAllTwoSecondsLater) {
    // Declared before the service and the subscription, so it outlives both and no callback
    // reaches a destroyed object.
    struct Looker : qx::NetCallbacks {
        int refusedJoins = 0;
        qx::NetJoinError error = qx::NetJoinError::None;
        void OnJoinRoomFailed(qx::NetJoinError e, const std::string&) override {
            ++refusedJoins;
            error = e;
        }
    } looker;
    auto outside = std::make_shared<qx::EnetNetService>(rooms->Address());
    qx::NetSubscription watch = outside->Subscribe(looker);
    outside->SetNickName("looker");
    outside->Connect("");
    // This client is not among players, so Until does not step it; the condition has to poll it.
    ASSERT_TRUE(Until([&] { outside->Poll(); return outside->IsConnectedAndReady(); }));
    outside->JoinLobby();
    auto listed = [&] { return qx::test::ListsRoom(*outside, "r"); };
    // The room must be seen in the list first, or its absence later would prove nothing.
    ASSERT_TRUE(Until(listed));

    players[0].mod->SendModeratorCommand(ModeratorCommand::CloseRoom, "");
    // Every member hears the room closed and hidden, and stays two seconds more.
    auto closed = [](const Player& p) {
        // Null once the client has left, which counts as not closed: the wait below must catch
        // both members still inside.
        const qx::NetRoom* room = p.net->CurrentRoom();
        return room && !room->isOpen && !room->isVisible;
    };
    ASSERT_TRUE(Until([&] { return !listed() && closed(players[0]) && closed(players[1]); }));
    // Joins by name, without needing the list, so it is the closed room that turns the newcomer
    // away and not its being hidden.
    outside->JoinRoom("r");
    ASSERT_TRUE(Until([&] { outside->Poll(); return looker.refusedJoins == 1; }));
    EXPECT_EQ(looker.error, qx::NetJoinError::RoomClosed);
    EXPECT_TRUE(log.Contains("Комната закрыта модератором modder"));
    ASSERT_TRUE(Until([&] { return !players[0].net->InRoom() && !players[1].net->InRoom(); }, 4));
}

TEST_F(ModeratorCommandTest, TheRoomPanelsButtonsSendEachCommandThroughTheServiceCheck) {
    Player& mod = players[0];
    Player& other = players[1];
    // The panel is given no command system, and the row buttons are static calls, so the shared
    // instance has to be the moderator's.
    ModeratorCommandSystem::instance = mod.mod;
    qx::GameObject* go = mod.engine->CreateGameObject("modPanel");
    RoomModPanel* panel = go->AddComponent<RoomModPanel>();
    panel->messageField = mod.engine->CreateGameObject("field")->AddComponent<qx::InputField>();
    // A message to the room: every client shows it; the field empties, and a blank one sends nothing.
    panel->messageField->SetText("  be kind  ");
    panel->ClickSendMessage();
    ASSERT_TRUE(Until([&] { return CarriedOut() == 2; }));
    EXPECT_TRUE(log.Contains("[MOD] modder: be kind"));
    EXPECT_EQ(panel->messageField->text, "");
    panel->messageField->SetText("   ");
    panel->ClickSendMessage();
    Until([] { return false; }, 0.6);
    // Still the two lines of the first message: the blank one added none.
    EXPECT_EQ(CarriedOut(), 2u);
    // A row's mute silences that player on every client; a row's kick takes that player out alone.
    RoomModPanel::MutePlayer(other.Actor());
    ASSERT_TRUE(Until([&] { return mod.mod->IsMuted(other.Actor()) && other.mod->IsMuted(other.Actor()); }));
    panel->ClickFreeze();
    ASSERT_TRUE(Until([&] { return mod.mod->frozen && other.mod->frozen; }));
    EXPECT_EQ(qx::Time::timeScale, 0.f);
    // Sent while the game is frozen, so it also shows that a time scale of 0 does not keep
    // commands from arriving.
    RoomModPanel::KickPlayer(other.Actor());
    ASSERT_TRUE(Until([&] { return !other.net->InRoom(); }));
    EXPECT_TRUE(mod.net->InRoom());
    EXPECT_TRUE(log.Contains("Вы были исключены модератором modder"));
}

// Needs no servers: GameSettings is a static function from JSON to an optional set. One foreign
// name spoils the whole set, an empty object is refused, and so is JSON that is no object.
TEST(ModeratorGameSettings, OnlySettingsARoomHasWithValuesOfTheirKindPassAndOnlyAllTogether) {
    struct Case {
        const char* parameters;
        bool passes;
    } cases[] = {
        {R"({"isHeroIntersection": true})", true},
        {R"({"isHeroIntersection": false})", true},
        {R"({"isHeroIntersection": "yes"})", false},
        {R"({"isHeroIntersection": 1})", false},
        {R"({"mapHash": "0000"})", false},
        {R"({"isHeroIntersection": true, "map": "elsewhere"})", false},
        {R"({})", false},
        {R"("isHeroIntersection")", false},
        {R"([true])", false},
    };
    for (const Case& c : cases) {
        auto settings = ModeratorCommandSystem::GameSettings(nlohmann::json::parse(c.parameters));
        EXPECT_EQ(settings.has_value(), c.passes) << c.parameters;
        if (settings) {
            EXPECT_EQ(settings->size(), 1u);
            // Tells a setting of false, which passes and carries false, from a refused one, which
            // has no value at all.
            EXPECT_EQ(settings->at("isHeroIntersection").asBool(), nlohmann::json::parse(c.parameters)["isHeroIntersection"].get<bool>());
        }
    }
}

TEST_F(ModeratorCommandTest, TheSettingsButtonChangesTheRoomThroughItsMasterAndAForeignSettingChangesNothing) {
    Player& mod = players[0];
    Player& master = players[1];
    // The moderator hands the room over: the player who is its master now carries the change out.
    mod.net->SetMasterClient(master.Actor());
    // Both clients must agree on the new master before the command goes out, since the master is
    // the one to change the room.
    ASSERT_TRUE(Until([&] { return master.net->IsMasterClient() && mod.net->MasterActor() == master.Actor(); }));
    ModeratorCommandSystem::instance = mod.mod;
    qx::GameObject* go = mod.engine->CreateGameObject("modPanel");
    RoomModPanel* panel = go->AddComponent<RoomModPanel>();
    panel->collideToggle = mod.engine->CreateGameObject("collide")->AddComponent<qx::Toggle>();
    auto collides = [](const Player& p) {
        const qx::NetRoom* room = p.net->CurrentRoom();
        // Without a room the iterator is a placeholder that is never compared or read, as room is
        // tested first. A room lacking the property counts as not colliding.
        auto it = room ? room->props.find("isHeroIntersection") : qx::NetProps::const_iterator();
        return room && it != room->props.end() && it->second.asBool();
    };
    ASSERT_FALSE(collides(mod));
    // Only sets the value; it is the click on the next line that sends the command.
    panel->collideToggle->SetIsOnWithoutNotify(true);
    panel->ClickApplySettings();
    ASSERT_TRUE(Until([&] { return collides(mod) && collides(master); }));
    EXPECT_TRUE(log.Contains("Настройки изменены модератором modder"));

    // A token the service issued for a setting no room has: checked, then refused by the master.
    const std::string foreign = R"({"map":"elsewhere"})";
    // The service issues this token without objecting to the setting's name, so the refusal that
    // follows comes from the clients.
    auto [token, id] = Token("ChangeGameSettings", foreign, mod.Actor());
    ASSERT_FALSE(token.empty());
    // The first change left its success line in the log; unless cleared, it would trip the last
    // check.
    log.Clear();
    Send(mod, "ChangeGameSettings", token, id, foreign);
    ASSERT_TRUE(Until([&] { return log.Contains("name nothing a room has"); }));
    // Gives a change that slipped through time to reach the moderator's copy of the room.
    Until([] { return false; }, 0.6);
    EXPECT_EQ(mod.net->CurrentRoom()->props.at("map").asString(), "m");
    EXPECT_FALSE(log.Contains("Настройки изменены модератором"));
}

} // namespace
