// The floor browser, floor window, account panels and windows of the menu scene against the real
// quorvex-web on loopback: the game's own requests, the service's own answers.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "RedirectTransport.h"
#include "WebServerProcess.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "editor/MyFloorCon.h"
#include "editor/PreviewSaver.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/AccountPanels.h"
#include "menus/CustomiseScr.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "menus/AccountWindow.h"
#include "menus/AccountsButtonScr.h"
#include "menus/FloorMapButtonScr.h"
#include "menus/FloorOwnerUIPart.h"
#include "menus/FloorSelectionWindow.h"
#include "menus/FloorWindow.h"
#include "menus/ListOfButtons.h"
#include "menus/LobbyModWindow.h"
#include "menus/MenuLift.h"
#include "menus/MenuScr.h"
#include "menus/MenuWindows.h"
#include "menus/Moderation.h"
#include "menus/ReplyWaitMark.h"
#include "menus/SimpleVisualHero.h"
#include "multiplayer/RoomProps.h"
#include "online/LevelUploader.h"
#include "online/PlayerAccount.h"
#include "online/WebRequest.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/secrets/CredentialStore.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/MarkedSkin.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Seed registers its accounts with this password and SignInAs types the same one, so an account
// made by Seed can be signed in from the game. The first test also searches the preferences and
// the log for it, so it has to be a text that would not turn up there by chance.
constexpr const char* kPassword = "pass-word-1";

// Accounts and floors put on the service directly, as other players would have made them.
class Seed {
public:
    // An id of -1 means the sign-in gave no account. The moderation test relies on this to show
    // that a banned player is turned away.
    struct Account {
        int id = -1;
        std::string token, login;
    };
    // Seed talks to the service through its own client, past the engine's HTTP service, so its
    // requests do not appear in the calls that the tests count with http->Sent.
    explicit Seed(const std::string& base) : client(base) {}

    // Gives a null value when there is no reply. With exceptions turned off in the parser, a body
    // that is not JSON gives a discarded value instead of throwing.
    json Post(const std::string& script, const httplib::Params& params) {
        auto r = client.Post(("/game-dev/quorvex-db/" + script).c_str(), params);
        if (!r) return json();
        return json::parse(r->body, nullptr, false);
    }
    Account SignUp(const std::string& login) {
        Post("account.php", {{"action", "register_user"}, {"login", login}, {"password", kPassword},
                             {"email", login + "@example.org"}, {"map_hash", MyConst::STANDART_FLOOR_HASH}});
        return SignIn(login);
    }
    Account SignIn(const std::string& login) {
        const json j = Post("account.php", {{"action", "login_user"}, {"login", login}, {"password", kPassword}});
        // The check for an object comes first because looking up a key in any other kind of JSON
        // value throws. A reply whose data is not an object gives id -1 and an empty token, with
        // the login kept.
        if (!j.is_object() || !j["data"].is_object()) return {-1, "", login};
        const json& a = j["data"]["playerAccountInfo"];
        return {a.value("id", -1), a.value("mytok", ""), login};
    }
    // A new floor of the account holding `file` (a container as it is, a text map GZip-compressed).
    int Floor(const Account& a, const std::string& name, const std::string& file) {
        // A floor takes two requests: this one creates an empty record and gives its id, then the
        // upload below fills that id with the file, its hash and its name.
        const json made = Post("userdb.php", {{"action", "create_new_floor"}, {"user_id", std::to_string(a.id)},
                                              {"tokk", a.token}});
        const int id = made["data"].value("id", -1);
        // SaveLoadMap decides by the content, not by a file name. A container goes up byte for
        // byte; anything else is taken as a text map and compressed first.
        const bool container = SaveLoadMap::IsArchive(qx::AsBytes(file));
        const qx::Bytes zipped = container ? qx::Bytes() : MyFileManager::Zip(file);
        httplib::MultipartFormDataItems items{
            {"file", container ? file : std::string(zipped.begin(), zipped.end()), std::to_string(id) + ".qxmap",
             "text/qxmap"},
            {"action", "level_upload", "", ""},
            {"map_hash", MyFunc::CreateHash(file), "", ""},
            {"user_id", std::to_string(a.id), "", ""},
            {"tokk", a.token, "", ""},
            {"floor_id", std::to_string(id), "", ""},
            {"floor_name", name, "", ""},
            {"preview", "", "", ""}};
        auto r = client.Post("/game-dev/quorvex-db/upload_tokk.php", items);
        // This is an EXPECT because an ASSERT contains a plain return and does not compile in a
        // function that returns a value. A failed upload is reported with the body of the reply,
        // and the id is still returned.
        EXPECT_TRUE(r && r->body.find("\"success\":true") != std::string::npos) << (r ? r->body : "no reply");
        return id;
    }
    // Reads the floor from the service itself, so the tests can compare what was really stored
    // with what the game's windows show.
    json FloorRecord(int id) {
        return Post("userdb.php", {{"action", "get_all_floor_info"}, {"floor_id", std::to_string(id)}})["data"];
    }
    void Like(const Account& a, int floor) {
        Post("map_like.php", {{"action", "register_like"}, {"from_user", std::to_string(a.id)}, {"token", a.token},
                              {"floor_id", std::to_string(floor)}});
    }

private:
    httplib::Client client;
};

// Binary mode keeps the bytes unchanged for the byte-for-byte comparisons. A file that cannot be
// opened gives an empty string, so a caller that needs the content checks for that, as the
// download test does with the showcase map.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A showcase level as shipped: a real map for uploads and plays.
std::string ShowcaseMap() { return ReadAll(fs::path(qx::Content::Root()) / "maps" / "01-first-steps.qxmap"); }

// The tests look panels up before they switch them on, hence the true argument, which takes in
// inactive objects. Returns null when the scene has none, so callers assert on the result before
// using it.
template <class T> T* Find(qx::Engine& engine) {
    auto found = engine.FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}
} // namespace

// Each test gets its own service process, data folder and engine. The game's requests are
// redirected to that process, while Seed reaches it directly, so a test can prepare data as other
// players, act through the menu, then check both the screen and the stored record.
class FloorMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server starts first because both Seed and the redirecting transport need its base
        // address. Its files go in a subfolder of the test's temporary folder, the same path the
        // moderation test hands to the service's command-line tool.
        server = std::make_unique<WebServerProcess>(data.path / "server", "");
        seed = std::make_unique<Seed>(server->base);
        qx::CredentialStore::UseFileOnly(true);
        auto redirect = std::make_unique<Redirect>(qx::MakeCurlTransport(), server->base);
        // The plain pointer has to be taken before the move below, which hands the transport over
        // to the HTTP service. From then on http is a view for inspecting calls and owns nothing.
        http = redirect.get();
        qx::HttpService::Get().SetTransport(std::move(redirect));
        qx::HttpService::Get().SetTimeout(10);
    }
    void TearDown() override {
        // These are statics that outlive the fixture. Without the reset the next test in the same
        // process would begin with this test's account, open floor or loaded map.
        PlayerAccount::owner = nullptr;
        PlayerAccount::allOwnerInfo = nullptr;
        FloorWindow::floorInfo = nullptr;
        MyConst::gameState = GameState::Menu;
        MenuScr::openFloorId = -1;
        GameUIScr::fromGame = false;
        SaveLoadMap::loadMap.clear();
        SaveLoadMap::loadMapInfo.reset();
        GameScr::loadMapInfo.reset();
    }

    void OpenMenu() {
        // One frame is run after loading so that the menu's objects are set up before a test
        // touches them. The ASSERT leaves just this helper, not the test that called it.
        engine.LoadSceneNow("Menu");
        engine.Step();
        ASSERT_NE(MenuWindows::instance.get(), nullptr);
    }
    // Runs frames until the condition holds, for at most ten seconds of the service's time.
    bool Until(const std::function<bool()>& done) {
        // A steady clock is used so that a change of the system time cannot shorten or stretch the
        // wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine.Step();
            // The short pause gives the service process and the network time to work, instead of
            // spinning through frames at full speed.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The condition is asked once more, so one that came true in the last frame before the
        // deadline still counts. It may be evaluated many times, so it should not change what the
        // test measures.
        return done();
    }
    // Every request sent so far has its answer.
    bool Settled() {
        // The call list keeps growing through a test, so old calls are checked again and simply
        // pass. With nothing pending this returns at once without running a frame, and a request
        // that an answer triggers during the wait is waited for as well.
        return Until([&] {
            for (const auto& c : http->calls)
                if (!c->done) return false;
            return true;
        });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step();
    }
    // Waiting for the login as well as for IsLogin makes sure that the account asked for is the
    // one signed in. Settled then lets the requests that follow a sign-in finish, so they do not
    // mix with those of the test itself.
    void SignInAs(const std::string& login) {
        ASSERT_NE(PlayerAccount::instance.get(), nullptr);
        PlayerAccount::instance->Post_LoginUser(login, kPassword, 0, nullptr, true);
        ASSERT_TRUE(Until([&] { return PlayerAccount::IsLogin() && PlayerAccount::owner->login == login; }));
        ASSERT_TRUE(Settled());
    }
    static void Type(qx::Ref<qx::InputField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        field->SetText(text);
    }
    // A missing label gives a text that matches none of the expected ones, so a comparison fails
    // with a readable message instead of a crash on a null reference.
    static std::string TextOf(const qx::Ref<qx::Text>& t) { return t ? t->text : "<no label>"; }
    // Asks about the whole chain of parents: an object whose own flag is on but whose window is
    // closed is not shown. Where a test means just the object's own flag it uses activeSelf
    // instead. A missing object counts as not shown.
    static bool Shown(const qx::Ref<qx::GameObject>& go) { return go && go->activeInHierarchy(); }
    // Follows the menu's instance without a check, so OpenMenu must have run before.
    FloorWindow& Window() { return *MenuWindows::instance->floor->GetComponent<FloorWindow>(); }
    std::string PrefsText() {
        // Saving first brings the file up to date; otherwise the search for the password could
        // read an older state of the preferences.
        qx::PlayerPrefs::Save();
        return ReadAll(data.path / "prefs.json");
    }

    // Members are destroyed in reverse order, so the folder declared first goes last, after the
    // engine and the server process that keep their files in it.
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    std::unique_ptr<WebServerProcess> server;
    std::unique_ptr<Seed> seed;
    Redirect* http = nullptr;
};

TEST_F(FloorMenuTest, RegisterSignInAutomaticSignInForgottenPasswordAndSignOut) {
    OpenMenu();
    MenuScr::instance->clkLift();
    MenuLift* lift = MenuLift::instance.get();
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(Shown(lift->bAccount));
    EXPECT_FALSE(Shown(lift->bLogin));

    // The first empty field stops the registration with its message, and nothing is sent.
    auto* reg = Find<MenuRegister>(engine);
    ASSERT_NE(reg, nullptr);
    reg->gameObject()->SetActive(true);
    struct Case {
        const char *login, *password, *email, *message;
    };
    // The second case leaves just the login empty and still expects the login message, which fixes
    // the order of the checks: login, then password, then e-mail.
    for (const Case& c : {Case{"", "", "", "Enter login"}, Case{"", "x", "y", "Enter login"},
                          Case{"alice", "", "", "Enter password"}, Case{"alice", kPassword, "", "Enter email"}}) {
        // All three fields are written for each case because the panel keeps what the previous
        // case typed.
        Type(reg->login, c.login);
        Type(reg->password, c.password);
        Type(reg->email, c.email);
        reg->ClickRegisterUser();
        EXPECT_TRUE(log.Contains(std::string("message box: ") + c.message)) << c.message;
    }
    EXPECT_TRUE(http->Sent("register_user").empty());

    // The e-mail alone is typed here: the last case of the loop left alice and the right password
    // in the other two fields.
    Type(reg->email, "alice@example.org");
    reg->ClickRegisterUser();
    ASSERT_TRUE(Until([&] { return log.Contains("message box: Activate account from email"); }));
    EXPECT_FALSE(reg->gameObject()->activeSelf());
    EXPECT_FALSE(PlayerAccount::IsLogin());

    // A refused sign-in shows the service's own message and signs nobody in.
    auto* login = Find<MenuLogin>(engine);
    ASSERT_NE(login, nullptr);
    login->gameObject()->SetActive(true);
    Type(login->login, "alice");
    Type(login->password, "wrong-password");
    login->ClickLogin();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(PlayerAccount::IsLogin());
    EXPECT_TRUE(login->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("message box: "));

    // The login field still holds alice from the refused attempt, so correcting the password is
    // enough.
    Type(login->password, kPassword);
    login->ClickLogin();
    ASSERT_TRUE(Until([&] { return PlayerAccount::IsLogin(); }));
    EXPECT_EQ(PlayerAccount::owner->login, "alice");
    EXPECT_FALSE(login->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(lift->bLogin));
    EXPECT_EQ(TextOf(lift->accLogin), "alice");
    EXPECT_TRUE(fs::is_directory(data.path / "maps" / "myfloor" / "alice"));
    // The top-list check follows the sign-in.
    ASSERT_TRUE(Until([&] { return !http->Sent("get_top_players_by").empty(); }));
    ASSERT_TRUE(Settled());
    // The password lives in the credential store only.
    EXPECT_EQ(PrefsText().find(kPassword), std::string::npos);
    // The credential store holds the password in readable form for the automatic sign-in below;
    // the checks around this line show that it reached neither the preferences file nor the log.
    EXPECT_EQ(qx::CredentialStore::Load(), kPassword);
    EXPECT_FALSE(log.Contains(kPassword));

    // The next start signs in by itself.
    PlayerAccount::owner = nullptr;
    PlayerAccount::allOwnerInfo = nullptr;
    // Loading the scene again with the account statics cleared stands in for a restart of the
    // game. The login and password stored by the earlier sign-in are what the new scene has to
    // work with.
    OpenMenu();
    ASSERT_TRUE(Until([&] { return PlayerAccount::IsLogin(); }));
    EXPECT_EQ(PlayerAccount::owner->login, "alice");
    ASSERT_TRUE(Settled());

    // This service sends no mail: the player reads its message, and the panel's own outcome.
    auto* forget = Find<MenuForget>(engine);
    ASSERT_NE(forget, nullptr);
    forget->gameObject()->SetActive(true);
    Type(forget->email, "alice@example.org");
    forget->ClickForgetPassword();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(log.Contains("message box: This service sends no mail"));
    EXPECT_TRUE(log.Contains("message box: ERROR"));
    Type(forget->email, "nobody@example.org");
    forget->ClickForgetPassword();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(log.Contains("message box: WRONG EMAIL"));

    // Signing out forgets the account and its stored login and password.
    MenuScr::instance->clkLift();
    MenuLift::instance->ClkAccount();
    auto* account = MenuWindows::instance->account->GetComponent<AccountWindow>();
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Shown(account->ownerGo));
    account->SignOut();
    // Signing out is checked without running a frame or waiting for a reply, so it must take
    // effect locally and at once.
    EXPECT_FALSE(PlayerAccount::IsLogin());
    EXPECT_EQ(qx::PlayerPrefs::GetString("login"), "");
    EXPECT_FALSE(qx::CredentialStore::Load().has_value());
    EXPECT_TRUE(Shown(MenuLift::instance->bAccount));
}

// With ten rows to a page, 23 floors make pages of 10, 10 and 3 rows, which gives a first, a
// middle and a last page to check the arrow buttons on.
TEST_F(FloorMenuTest, TheFloorListPagesSortsFiltersAndSearches) {
    // 23 floors of eight players (three floors each at most), one of them liked.
    const std::string map = LevelUploader::TemplateFloor();
    int skyGarden = -1;
    std::vector<Seed::Account> makers;
    for (int n = 0; n < 23; ++n) {
        // A new maker signs up at n = 0, 3, 6 and so on up to 21, which makes maker0 to maker7.
        // Floors 6, 7 and 8 belong to maker2, so Sky Garden is the second floor of its maker and
        // lies in the middle of the creation order.
        if (n % 3 == 0) makers.push_back(seed->SignUp("maker" + std::to_string(n / 3)));
        const int id = seed->Floor(makers.back(), n == 7 ? "Sky Garden" : "Cave " + std::to_string(n), map);
        if (n == 7) skyGarden = id;
    }
    const Seed::Account fan = seed->SignUp("bob");
    seed->Like(fan, skyGarden);

    OpenMenu();
    SignInAs("bob");
    MenuScr::instance->clkLift();
    MenuLift::instance->ClkSetFloor();
    auto* list = FloorSelectionWindow::instance.get();
    ASSERT_NE(list, nullptr);
    // Waits for the page label first, then for the remaining answers. When the label already reads
    // as expected, as after a change of filter on page one, the second part is what waits for the
    // new list.
    auto page = [&](const std::string& text) {
        return Until([&] { return TextOf(list->textPage) == text; }) && Settled();
    };
    auto rows = [&] { return list->floorList->GetList().size(); };
    auto firstRow = [&] { return list->maps.empty() ? std::string() : list->maps.front()->floorInfo.name; };

    ASSERT_TRUE(page("1 / 3"));
    EXPECT_EQ(rows(), 10u);
    EXPECT_FALSE(Shown(list->bLeft));
    EXPECT_TRUE(Shown(list->bRight));
    list->RightPage();
    ASSERT_TRUE(page("2 / 3"));
    EXPECT_TRUE(Shown(list->bLeft));
    EXPECT_TRUE(Shown(list->bRight));
    list->RightPage();
    ASSERT_TRUE(page("3 / 3"));
    EXPECT_EQ(rows(), 3u);
    EXPECT_FALSE(Shown(list->bRight));

    // Most liked first; the same button again turns sorting off, on the first page.
    list->ClkSortMode(1);
    ASSERT_TRUE(page("1 / 3"));
    EXPECT_EQ(firstRow(), "Sky Garden");
    const auto sorted = http->Sent("get_all_floors_by").back();
    EXPECT_EQ(*sorted->form.Find("sort_mode"), "1");
    // The list stood on page three when the sort button was pressed, so a start of 0 shows that a
    // new order begins again at the first page.
    EXPECT_EQ(*sorted->form.Find("from"), "0");
    // Moving to page two first makes the return to page one visible when sorting is switched off;
    // from page one the label would not change.
    list->RightPage();
    ASSERT_TRUE(page("2 / 3"));
    list->ClkSortMode(1);
    ASSERT_TRUE(page("1 / 3"));
    EXPECT_EQ(list->GetMode(), -1);

    // Floors updated in the last day: all of them.
    list->ClkTimeMode(1);
    ASSERT_TRUE(page("1 / 3"));
    EXPECT_EQ(*http->Sent("get_all_floors_by").back()->form.Find("time_mode"), "1");

    // By players online: nobody plays now, so an empty page of one, asked of nobody; a time button
    // then sorts by 0.
    list->ClkSortMode(FloorSelectionWindow::BY_PLAYERS);
    ASSERT_TRUE(page("1 / 1"));
    EXPECT_EQ(rows(), 0u);
    EXPECT_TRUE(http->Sent("get_floors_by_id_list").empty());
    list->ClkTimeMode(0);
    // The mode changes as soon as the button is pressed, before the new list has arrived.
    EXPECT_EQ(list->GetMode(), 0);
    ASSERT_TRUE(page("1 / 3"));

    // A part of a name finds the floor; a search that finds nothing leaves the page as it was.
    Type(list->if_findMap, "garden");
    list->TryFind();
    ASSERT_TRUE(Until([&] { return rows() == 1u; }));
    EXPECT_EQ(firstRow(), "Sky Garden");
    Type(list->if_findMap, "no such floor here");
    list->TryFind();
    ASSERT_TRUE(Settled());
    // Two more frames after the answers give the game time to act on them before the log is read.
    Steps(2);
    EXPECT_TRUE(log.Contains("message box: Floor not exist"));
    EXPECT_EQ(firstRow(), "Sky Garden");

    // A row opens its floor's window.
    list->maps.front()->click();
    EXPECT_TRUE(MenuWindows::instance->floor->activeSelf());
    EXPECT_EQ(FloorWindow::floorInfo->id, skyGarden);
}

TEST_F(FloorMenuTest, AnotherPlayersFloorIsDownloadedPlayedCountedAfterAMinuteAndLikedOnce) {
    const std::string map = ShowcaseMap();
    ASSERT_FALSE(map.empty());
    const Seed::Account alice = seed->SignUp("alice");
    const int floor = seed->Floor(alice, "First Steps", map);
    seed->SignUp("bob");

    OpenMenu();
    SignInAs("bob");
    FloorWindow& window = Window();
    window.ShowAndUpdateInfo(floor);
    // The window's floor is null until information has arrived, so the pointer is tested before
    // the id. The same order is kept wherever a test waits for a floor.
    ASSERT_TRUE(Until([&] { return FloorWindow::floorInfo && FloorWindow::floorInfo->id == floor; }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(TextOf(window.floorName), "First Steps");
    EXPECT_EQ(TextOf(window.playerName), "alice");
    // A visitor sees no owner's part, and Download stands in place of Play until the file is on
    // disk.
    EXPECT_FALSE(Shown(window.ownerGo));
    EXPECT_TRUE(Shown(window.bDownload));
    EXPECT_FALSE(Shown(window.bPlay));

    window.ClkDownload();
    ASSERT_TRUE(Until([&] { return Shown(window.bPlay); }));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Shown(window.bDownload));
    const fs::path file = data.path / "maps" / "otherfloor" / (std::to_string(floor) + ".qxmap");
    ASSERT_TRUE(fs::exists(file));
    // The local copy must hash to the same value as the map given to Seed, which covers the whole
    // way through upload, storage and download.
    EXPECT_EQ(FloorWindow::FileHash("otherfloor/" + std::to_string(floor)), MyFunc::CreateHash(map));
    EXPECT_EQ(seed->FloorRecord(floor).value("downloads_count", -1), 1);
    // Shown again, the window finds the file up to date.
    window.Show(FloorWindow::floorInfo.get());
    EXPECT_TRUE(Shown(window.bPlay));

    window.ClkLike();
    ASSERT_TRUE(Until([&] { return Shown(window.likeGo); }));
    EXPECT_EQ(TextOf(window.likesText), "1");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(seed->FloorRecord(floor).value("likes_count", -1), 1);

    // Solo play: the level loads, and one minute of the game's clock registers the play once.
    window.ClkPlay();
    Steps(3);
    ASSERT_EQ(engine.ActiveSceneName(), "LoadMap");
    ASSERT_TRUE(Until([&] { return GameScr::instance.get() != nullptr; }));
    // Sixty frames make one second of the game's clock here. 59 * 60 = 3540 frames stop a second
    // short of the minute, and the 120 frames further down carry the clock to 61 seconds.
    Steps(59 * 60);
    EXPECT_TRUE(http->Sent("register_play").empty()) << "sent before the minute was up";
    Steps(2 * 60);
    ASSERT_EQ(http->Sent("register_play").size(), 1u);
    ASSERT_TRUE(Settled());
    const auto play = http->Sent("register_play").front();
    EXPECT_EQ(*play->form.Find("floor_id"), std::to_string(floor));
    EXPECT_EQ(*play->form.Find("user_id"), std::to_string(PlayerAccount::GetOwnerId()));
    EXPECT_NE(play->body.find("\"success\":true"), std::string::npos) << play->body;
    // Two more minutes of play must not register a second time: the count goes by session, not by
    // minute.
    Steps(120 * 60);
    EXPECT_EQ(http->Sent("register_play").size(), 1u);

    // Leaving the game comes back to the floor's window.
    ASSERT_NE(GameUIScr::instance.get(), nullptr);
    GameUIScr::instance->clkLeaveGame();
    Steps(3);
    ASSERT_EQ(engine.ActiveSceneName(), "Menu");
    // Settled runs its own frames inside this condition, so the menu's requests finish first and
    // the floor is looked at afterwards. The wait can therefore last longer than the ten seconds
    // of a single Until.
    ASSERT_TRUE(Until([&] { return Settled() && FloorWindow::floorInfo && FloorWindow::floorInfo->id == floor; }));
    EXPECT_TRUE(MenuWindows::instance->floor->activeSelf());
    EXPECT_EQ(MenuScr::instance->OpenWindowName(), "floorW");
}

TEST_F(FloorMenuTest, TheOwnerUploadsWithThePreviewRenamesDescribesAndGetsTheFloorBackUnchanged) {
    seed->SignUp("alice");
    OpenMenu();
    SignInAs("alice");
    // A new floor from the account window opens its window, with the template as its file.
    auto* account = MenuWindows::instance->account->GetComponent<AccountWindow>();
    // The account window is set to the player's own account before the floor is created from it.
    account->ShowOwn();
    account->ClkCreateFloor();
    ASSERT_TRUE(Until([&] { return FloorWindow::floorInfo && FloorWindow::floorInfo->id > 0; }));
    ASSERT_TRUE(Settled());
    FloorWindow& window = Window();
    const int floor = FloorWindow::floorInfo->id;
    EXPECT_TRUE(MenuWindows::instance->floor->activeSelf());
    EXPECT_TRUE(Shown(window.ownerGo));
    EXPECT_TRUE(Shown(window.bPlay));
    // The floor's map path without its extension, relative to the maps folder. MyFileManager and
    // MyFloorCon take this form, while direct file access adds the folder and .qxmap.
    const std::string own = "myfloor/" + std::to_string(floor);
    ASSERT_TRUE(MyFileManager::isExists(own));

    // A local map copied over the floor, and its preview, go up together.
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "maps" / "steps.qxmap", ShowcaseMap()));
    auto* owner = window.ownerGo->GetComponent<FloorOwnerUIPart>();
    ASSERT_NE(owner, nullptr);
    owner->CopyThisMap("steps");
    const std::string uploaded = ReadAll(data.path / "maps" / (own + ".qxmap"));
    EXPECT_EQ(uploaded, ShowcaseMap());
    // As if the editor had saved the floor: it is marked unpublished until the upload.
    MyFloorCon::Opened(own);
    // Opened names the file that is being edited, so it has to come before Saved. After the two
    // calls saveAndNotLoad is true, meaning a saved version that is not yet published, and
    // CheckMap shows this as a star after the label.
    MyFloorCon::Saved();
    ASSERT_TRUE(MyFloorCon::saveAndNotLoad);
    window.CheckMap();
    EXPECT_TRUE(TextOf(owner->loadText).ends_with("*")) << TextOf(owner->loadText);
    const std::string preview = "0;✉;5;✉;2;";
    PreviewSaver::SetPreview(floor, preview);
    owner->ClkUpload();
    // Asks the service itself until its stored hash matches. This says that the upload arrived,
    // not that the game has heard the answer, so the wait for saveAndNotLoad follows separately.
    ASSERT_TRUE(Until([&] { return seed->FloorRecord(floor).value("hash", "") == MyFunc::CreateHash(uploaded); }));
    ASSERT_TRUE(Until([&] { return !MyFloorCon::saveAndNotLoad; })) << "the upload publishes the editor's save";
    EXPECT_FALSE(TextOf(owner->loadText).ends_with("*")) << TextOf(owner->loadText);
    // This static outlives the test and TearDown leaves it alone, so it is switched off here.
    MyFloorCon::activ = false;
    // The preview is stored compressed and has to be unpacked before it is compared with the text
    // given to PreviewSaver.
    EXPECT_EQ(MyFileManager::Decompress(seed->FloorRecord(floor).value("preview", "")), preview);
    ASSERT_TRUE(Settled());

    // The line break in the description below is deliberate: it has to come through the request,
    // the service and the window unchanged.
    owner->End_EditFloorName("Stone Steps");
    owner->End_EditFloorDesctiption("Jump, wall-jump,\nthen run.");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(seed->FloorRecord(floor).value("name", ""), "Stone Steps");
    EXPECT_EQ(seed->FloorRecord(floor).value("description", ""), "Jump, wall-jump,\nthen run.");
    EXPECT_EQ(TextOf(window.floorName), "Stone Steps");
    EXPECT_EQ(TextOf(window.description), "Jump, wall-jump,\nthen run.");
    EXPECT_EQ(window.floorFileInfo.name, "Stone Steps");

    // The published version comes back over the local one byte for byte.
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "maps" / (own + ".qxmap"), LevelUploader::TemplateFloor()));
    // The local file was just replaced by the template, so finding the uploaded bytes afterwards
    // shows that the download really wrote the file.
    owner->ClkDownload();
    ASSERT_TRUE(Settled());
    Steps(2);
    EXPECT_EQ(ReadAll(data.path / "maps" / (own + ".qxmap")), uploaded);
    // A name with a folder in it is refused, the floor saved under a plain one.
    owner->if_save_name->SetText("../escape");
    owner->ClkSaveAs();
    // Taken from the maps folder, ../escape would land exactly at this path, one level up.
    EXPECT_FALSE(fs::exists(data.path / "escape.qxmap"));
    owner->if_save_name->SetText("Stone copy");
    owner->ClkSaveAs();
    EXPECT_EQ(ReadAll(data.path / "maps" / "Stone copy.qxmap"), uploaded);
}

TEST_F(FloorMenuTest, ModerationIsRefusedToPlayersAndAppliedForAModerator) {
    const Seed::Account alice = seed->SignUp("alice");
    const int floor = seed->Floor(alice, "Pit", LevelUploader::TemplateFloor());
    const Seed::Account bob = seed->SignUp("bob");
    seed->SignUp("carol");
    // The tool is given the running server's own folder, so the moderator mark lands in the data
    // that the service is using.
    ASSERT_EQ(WebServerProcess::Tool(data.path / "server", "", {"--moderator", "carol"}), 0);

    OpenMenu();
    Moderation* mod = Moderation::instance.get();
    ASSERT_NE(mod, nullptr);
    SignInAs("bob");
    FloorWindow& window = Window();
    window.ShowAndUpdateInfo(floor);
    ASSERT_TRUE(Until([&] { return FloorWindow::floorInfo && FloorWindow::floorInfo->id == floor; }));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Shown(window.moderationGo));
    // The handler is called directly although its button is hidden from bob. The stored penalty of
    // 0 shows that hiding the button is not all that stands between a player and a ban.
    mod->ClkBan();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(seed->FloorRecord(floor).value("penalty", -1), 0);
    auto* account = MenuWindows::instance->account->GetComponent<AccountWindow>();
    account->Show(nullptr);
    EXPECT_FALSE(Shown(account->moderationGo));
    ASSERT_TRUE(mod->emailText);
    // A text is put in beforehand so that the empty label afterwards proves it was cleared, and
    // not merely left unset.
    mod->emailText->text = "shown before";
    mod->Post_GetAccountInfoForAdminById(alice.id);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(mod->emailText->text, "");
    MenuWindows::instance->account->SetActive(false);

    // carol became a moderator through the service's command line.
    PlayerAccount::instance->ClearOwner();
    SignInAs("carol");
    EXPECT_TRUE(PlayerAccount::owner->IsMod());
    window.Show(FloorWindow::floorInfo.get());
    // The window was opened while bob was signed in. Closing and opening it lets its moderation
    // part follow the new account.
    MenuWindows::instance->floor->SetActive(false);
    MenuWindows::instance->floor->SetActive(true);
    EXPECT_TRUE(Shown(window.moderationGo));
    mod->ClkBan();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(TextOf(mod->penaltyText), "1");
    EXPECT_EQ(seed->FloorRecord(floor).value("penalty", -1), 1);
    mod->ClkUnban();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(TextOf(mod->penaltyText), "0");

    // The account window shows a moderator the e-mail and state, and the state buttons ban.
    account->Show(nullptr);
    EXPECT_TRUE(Shown(account->moderationGo));
    account->SetAccountInfo(bob.id);
    // The state must first read conf, so that the change to ban after ClkSetConfirmed(3) is known
    // to come from the button.
    ASSERT_TRUE(Until([&] { return TextOf(mod->accConfirmed) == "conf"; }));
    EXPECT_EQ(TextOf(mod->emailText), "bob@example.org");
    mod->ClkSetConfirmed(3);
    ASSERT_TRUE(Until([&] { return TextOf(mod->accConfirmed) == "ban"; }));
    // The banned list holds bob now, and bob can no longer sign in.
    auto* banned = Find<ModeratorWindow>(engine);
    ASSERT_NE(banned, nullptr);
    MenuScr::instance->clkLift();
    banned->gameObject()->SetActive(true);
    ASSERT_TRUE(Until([&] { return banned->listOfButtons->GetList().size() == 1u; }));
    EXPECT_EQ(TextOf(banned->pageText), "1/1");
    // Seed asks the service directly, so this tests the service's own refusal and not a check in
    // the menu.
    EXPECT_EQ(seed->SignIn("bob").id, -1);

    // The lobby's moderator panel shows a listed room's creator and bans them.
    qx::NetRoomInfo room;
    // The room is put together by hand, with no multiplayer session. The panel takes the map and
    // the creator's account id from its properties, which gives fun(bridge) - 1/8 followed by
    // alice's id.
    room.name = "fun";
    room.playerCount = 1;
    room.maxPlayers = 8;
    room.props = {{RoomProps::MAP, qx::NetValue("bridge")}, {RoomProps::HOST_ID, qx::NetValue(alice.id)}};
    LobbyModWindow* lobby = Find<LobbyModWindow>(engine);
    ASSERT_NE(lobby, nullptr);
    lobby->Show(room);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(TextOf(lobby->infoText), "fun(bridge) - 1/8\nid: " + std::to_string(alice.id));
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix and leaves the rest of the account text open.
    EXPECT_EQ(TextOf(lobby->accInfoText).rfind("login: alice\n", 0), 0u) << TextOf(lobby->accInfoText);
    lobby->ClickCloseAndBan();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(seed->SignIn("alice").id, -1);
}

namespace {
// A service that takes connections and never answers.
class SilentServer {
public:
    // The socket listens but accept is not called. The system completes the connection for clients
    // in the queue, so a request is sent normally and then waits for a reply until its timeout
    // runs out.
    SilentServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed structure leaves the port at 0, which lets the system choose a free one.
        // getsockname then reads the chosen port back for the base address.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 16);
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        base = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    }
    ~SilentServer() { ::close(fd); }
    std::string base;

private:
    int fd = -1;
};
} // namespace

// Stands outside the fixture because it needs the silent socket in place of the real service. The
// list request and a sign-in wait together, and both have to end by timeout without changing what
// the player sees.
TEST(FloorMenuSilentService, WindowsShowTheWaitAndSurviveAReplyThatNeverComes) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    SilentServer silent;
    qx::CredentialStore::UseFileOnly(true);
    qx::HttpService::Get().SetTransport(std::make_unique<Redirect>(qx::MakeCurlTransport(), silent.base));
    // The game waits 20 seconds; a second is as good a test of the same path.
    qx::HttpService::Get().SetTimeout(1);
    engine.LoadSceneNow("Menu");
    engine.Step();
    MenuScr::instance->clkLift();
    MenuLift::instance->ClkSetFloor();
    auto* list = FloorSelectionWindow::instance.get();
    ASSERT_NE(list, nullptr);
    // Remembered so that the end of the test can show that the timeout left the page label
    // untouched.
    const std::string pageBefore = list->textPage->text;
    auto* wait = Find<ReplyWaitMark>(engine);
    ASSERT_NE(wait, nullptr);
    engine.Step();
    EXPECT_TRUE(wait->mark->activeSelf()) << "no sign of waiting";

    auto* login = Find<MenuLogin>(engine);
    login->gameObject()->SetActive(true);
    login->login->SetText("alice");
    login->password->SetText(kPassword);
    login->ClickLogin();

    // The limit is well above the one-second timeout, so a request that fails to end shows up as a
    // failed check on InFlight rather than as a test that hangs.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < end) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more frame lets the waiting mark notice that the last request has ended.
    engine.Step();
    EXPECT_EQ(WebRequest::InFlight(), 0);
    EXPECT_FALSE(wait->mark->activeSelf());
    EXPECT_TRUE(log.Contains("message box: No answer from the web service"));
    // Nothing changed: the page as it was, the sign-in panel still open, nobody signed in.
    EXPECT_EQ(list->textPage->text, pageBefore);
    EXPECT_TRUE(login->gameObject()->activeSelf());
    EXPECT_FALSE(PlayerAccount::IsLogin());
}

TEST_F(FloorMenuTest, SavingTheLookInTheCustomisationWindowStoresItWithTheAccountWhoseFiguresShowIt) {
    const Seed::Account bob = seed->SignUp("bob");
    // The look is put in the preferences before the menu opens, as if the player had chosen it
    // earlier. nowSkin names the entry that holds the skin in use.
    qx::PlayerPrefs::SetString("body", "F0D040FF");
    qx::PlayerPrefs::SetString("skin4", MarkedSkin());
    qx::PlayerPrefs::SetString("nowSkin", "skin4");
    OpenMenu();
    SignInAs("bob");
    ASSERT_NE(CustomiseScr::instance.get(), nullptr);
    CustomiseScr::instance->save();
    ASSERT_TRUE(Settled());
    const json stored = seed->Post("userdb.php", {{"action", "get_hero_skin"}, {"user_id", std::to_string(bob.id)}});
    // Checked before the text is taken out below, since asking a JSON value of another type for a
    // string throws.
    ASSERT_TRUE(stored.is_object() && stored["data"].is_string()) << stored.dump();
    const std::string code = MyFileManager::Decompress(stored["data"].get<std::string>());
    // After the leading 0 and the yen sign come fields that each end in a semicolon: the body
    // colour set above, 000000FF, and the content of skin4 rather than its name.
    EXPECT_EQ(code, "0\u00a5F0D040FF;000000FF;" + MarkedSkin() + ";");
    EXPECT_EQ(code, HeroSkinAndBodyColor::GetCodePP());

    // The stored look is the figure of bob's account window and of his row in the top list; an
    // account without a look shows the plain hero in the same figure, never bob's.
    const qx::Color gold = MyFunc::setColor("F0D040FF");
    // Looks for at least one pixel of exactly this colour. A missing image, sprite or texture
    // counts as not showing it.
    auto shows = [](const qx::Ref<qx::Image>& image, qx::Color c) {
        if (!image || !image->sprite || !image->sprite->texture) return false;
        const qx::Texture2D& t = *image->sprite->texture;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.GetPixel(x, y) == c) return true;
        return false;
    };
    MenuScr::instance->clkLift();
    MenuLift::instance->ClkAccount();
    auto* account = MenuWindows::instance->account->GetComponent<AccountWindow>();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(account->heroSkin);
    EXPECT_EQ(account->heroSkin->BodyColor(), gold);
    EXPECT_TRUE(shows(account->heroImg, gold));
    // The same window goes from bob's figure to an account that has stored no look, so anything
    // left over from bob would show as gold.
    const Seed::Account plain = seed->SignUp("plain");
    account->SetAccountInfo(plain.id);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(account->heroSkin->BodyColor(), qx::Color::white());
    EXPECT_FALSE(shows(account->heroImg, gold));

    // The top list ranks the makers of published floors.
    seed->Floor(bob, "Gold", ShowcaseMap());
    seed->Floor(plain, "Plain", ShowcaseMap());
    account->ClkBack();
    MenuScr::instance->clkLift();
    TopListWindow* top = Find<TopListWindow>(engine);
    ASSERT_NE(top, nullptr);
    top->gameObject()->SetActive(true);
    ASSERT_TRUE(Settled());
    std::vector<AccountsButtonScr*> rows;
    // The scene may hold rows that are not on display, so those are left out before counting.
    for (AccountsButtonScr* row : engine.FindObjectsOfType<AccountsButtonScr>())
        if (row->gameObject()->activeInHierarchy()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    for (AccountsButtonScr* row : rows) {
        SCOPED_TRACE(row->GetInfo().login);
        ASSERT_TRUE(row->dummyPlayer);
        const bool isBob = row->GetInfo().login == "bob";
        EXPECT_EQ(row->dummyPlayer->BodyColor(), isBob ? gold : qx::Color::white());
        // Compares both ways: gold must appear in bob's row and must be absent from the other one.
        EXPECT_EQ(shows(row->heroImg, gold), isBob);
    }
    // Each row has a figure of its own, standing at a different place from the other.
    EXPECT_NE(rows[0]->dummyPlayer->transform()->position(), rows[1]->dummyPlayer->transform()->position());
    // A row's figure goes with the row.
    qx::Ref<SimpleVisualHero> figure = rows[0]->dummyPlayer;
    engine.Destroy(rows[0]->gameObject());
    // The destruction is given a frame to take effect. The reference then tests as false, so code
    // that still holds it can tell that the figure is gone.
    Steps(1);
    EXPECT_FALSE(figure);
}
