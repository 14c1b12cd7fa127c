// The client against the real quorvex-web on loopback: SQLite in a temporary folder, and the same
// suite once more against a throw-away PostgreSQL cluster.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>
#include <nlohmann/json.hpp>

#include "RedirectTransport.h"
#include "WebServerProcess.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "online/DBManager.h"
#include "online/LevelUploader.h"
#include "online/PlayerAccount.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/codecs/Deflate.h"
#include "platform/secrets/CredentialStore.h"
#include "support/TempDataFolder.h"

namespace fs = std::filesystem;

namespace {

// Shared by the postgres cases, each of which takes its own database from it. It stays null while
// only SQLite cases run.
PostgresCluster* cluster = nullptr;

// Gives each test its own folder, server process, engine and signed-out client; the parameter
// picks the store. Tests drive the game's components and step the engine until their callbacks
// have run, or send plain HTTP where they need a request the components do not make.
class WebServiceTest : public ::testing::TestWithParam<const char*> {
protected:
    // Runs once after the suite's last test. Resetting the pointer lets a repeated run in the same
    // program start a new cluster instead of using a deleted one.
    static void TearDownTestSuite() {
        delete cluster;
        cluster = nullptr;
    }

    void SetUp() override {
        if (std::string(GetParam()) == "postgres") {
            // Skipping returns from SetUp here, so nothing below is set up, yet TearDown still
            // runs.
            if (!PostgresCluster::Installed()) GTEST_SKIP() << "PostgreSQL 15 server binaries are not installed";
            if (!cluster) cluster = new PostgresCluster(); // one per test program, stopped after the suite
            ASSERT_TRUE(cluster && cluster->ok) << "the throw-away PostgreSQL cluster did not start";
            // A fresh database for each test keeps accounts and floors of one test out of the
            // next. For SQLite the string stays empty, which unsets the server's database
            // variable.
            postgres = cluster->NewDatabase();
        }
        serverData = data.path / "server";
        server = std::make_unique<WebServerProcess>(serverData, postgres);
        qx::CredentialStore::UseFileOnly(true);
        auto& http = qx::HttpService::Get();
        // The server has to be running by now: its base URL holds a port that is known only after
        // the start.
        http.SetTransport(std::make_unique<Redirect>(qx::MakeCurlTransport(), server->base));
        http.SetTimeout(10);
        // The sink captures this fixture, so TearDown must replace it before the fixture is
        // destroyed.
        WebRequest::SetMessageSink([this](std::string_view t, bool e) { shown.push_back({std::string(t), e}); });
        savedRoot = MyFileManager::root();
        // Map files are looked up below this root, so it is pointed into the temporary folder and
        // put back in TearDown.
        MyFileManager::root() = (data.path / "maps").string();
        fs::create_directories(data.path / "maps/myfloor");
        fs::create_directories(data.path / "maps/otherfloor");
        auto* go = engine.CreateGameObject("web");
        account = go->AddComponent<PlayerAccount>();
        db = go->AddComponent<DBManager>();
        up = go->AddComponent<LevelUploader>();
    }
    void TearDown() override {
        WebRequest::SetMessageSink({});
        // These pointers are static and outlive the engine of this test. Without the reset the
        // next test would begin with an owner left over from this one.
        PlayerAccount::owner = nullptr;
        PlayerAccount::allOwnerInfo = nullptr;
        // Empty when SetUp skipped before it saved the root; restoring then would wipe the real
        // one.
        if (!savedRoot.empty()) MyFileManager::root() = savedRoot;
    }

    // Runs frames until the flag is set (or ten seconds pass).
    bool Wait(const bool& flag) {
        // The flag is a reference to the caller's local, which a callback sets while the engine
        // steps. The steady clock keeps the limit independent of changes to the system time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!flag && std::chrono::steady_clock::now() < end) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // Returns the flag and not the reason for leaving the loop, so a callback that came in the
        // very last frame still counts.
        return flag;
    }
    // The text a text callback got ("null" for none), after the request ran.
    template <class Send> std::string TextOf(Send send) {
        bool done = false;
        std::string got;
        // The text is copied inside the callback, so nothing depends on how long the pointer stays
        // valid. A null answer reads as "null", while a timeout leaves the string empty and fails
        // the expectation below.
        send([&](const std::string* t) {
            got = t ? *t : "null";
            done = true;
        });
        EXPECT_TRUE(Wait(done));
        return got;
    }
    // Like TextOf, but for a typed record. An empty result means that the callback got null or
    // never came; only the second also fails here, so callers check the optional themselves.
    template <class T, class Send> std::optional<T> RecordOf(Send send) {
        bool done = false;
        std::optional<T> got;
        send([&](const T* v) {
            if (v) got = *v;
            done = true;
        });
        EXPECT_TRUE(Wait(done));
        return got;
    }
    // For callbacks without a value. True says only that the request ended, so tests look at its
    // effect separately.
    bool Finished(std::function<void(std::function<void()>)> send) {
        bool done = false;
        send([&] { done = true; });
        return Wait(done);
    }
    // A new account, signed in.
    void SignUp(const std::string& login, const std::string& password = "pass-word-1") {
        EXPECT_EQ(TextOf([&](auto cb) { account->Post_RegisterUser(login, password, login + "@example.org", 0, cb); }),
                  "enter");
        EXPECT_EQ(TextOf([&](auto cb) { account->Post_LoginUser(login, password, 0, cb, true); }), "enter");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(PlayerAccount::IsLogin());
    }
    FloorInfo NewFloor() {
        auto f = RecordOf<FloorInfo>([&](auto cb) { db->Post_CreateNewFloor(cb); });
        EXPECT_TRUE(f);
        // A default record lets the test go on to report its other failures instead of reading an
        // empty optional.
        return f.value_or(FloorInfo{});
    }
    // Puts the bytes where the uploader looks for the player's own maps, then starts the upload.
    // Floor 7 is written to maps/myfloor/7.qxmap and announced as myfloor/7. True means that the
    // callback ran; a message alone or a timeout gives false.
    bool Upload(const FloorInfo& f, const std::string& bytes) {
        EXPECT_TRUE(qx::Storage::WriteFileAtomic(data.path / "maps/myfloor" / (std::to_string(f.id) + ".qxmap"), bytes));
        FloorFileInfo info(&f);
        info.path = "myfloor/" + std::to_string(f.id);
        // The search test relies on this name: a floor that was not renamed contains "Tower"
        // without quotes.
        info.floorName = "Tower " + std::to_string(f.id);
        // Messages from earlier steps are still in the list, so the wait looks for growth and not
        // for a non-empty list.
        const size_t before = shown.size();
        bool reported = false;
        up->StartUpload(info, [&] { reported = true; });
        // Either the callback or the refusal's message ends it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!reported && shown.size() == before && std::chrono::steady_clock::now() < end) engine.Step();
        return reported;
    }
    // Talks to the server directly, past the game's client, for hand-made requests.
    httplib::Client Raw() {
        httplib::Client c("127.0.0.1", server->port);
        c.set_read_timeout(10, 0);
        return c;
    }

    struct Shown {
        std::string text;
        bool isError;
    };
    // Members are destroyed in reverse order. With the folder declared first it outlives the
    // server, which is stopped while its data still exists.
    TempDataFolder data;
    qx::Engine engine;
    std::string postgres;
    fs::path serverData;
    std::unique_ptr<WebServerProcess> server;
    std::vector<Shown> shown;
    std::string savedRoot;
    PlayerAccount* account = nullptr;
    DBManager* db = nullptr;
    LevelUploader* up = nullptr;
};

// Uploaded as it stands, hashed, and compared byte for byte with the downloads, so the tests need
// one fixed text.
const std::string kMap = "2;1;1;FFFFFFFF;15;;;;;1;0;\nI;1;2;3;\n";

} // namespace

// The steps build on each other: ann must exist before "ANN" is refused as taken, which shows that
// logins are compared without regard to case, and before the repeated wrong passwords lock her.
TEST_P(WebServiceTest, AccountsRegisterSignInAutomaticallyForgetAndSignOut) {
    SignUp("ann");
    EXPECT_EQ(PlayerAccount::owner->login, "ann");
    EXPECT_EQ(PlayerAccount::owner->mytok.size(), 64u);
    EXPECT_EQ(PlayerAccount::owner->password, "null"); // never sent back
    ASSERT_TRUE(PlayerAccount::allOwnerInfo->floorsListResponse);
    EXPECT_EQ(PlayerAccount::allOwnerInfo->GetStartCount(), 0);

    // Signed out, then in again from the stored credentials.
    const std::string token = PlayerAccount::owner->mytok;
    account->ClearOwner();
    EXPECT_EQ(TextOf([&](auto cb) { account->Post_RegisterUser("bob", "bobs-pass", "bob@example.org", 0, cb); }),
              "enter");
    // The stored credentials are now bob's, although ann was the first to sign in.
    EXPECT_EQ(TextOf([&](auto cb) { account->TryConnectByPref(cb, false); }), "enter");
    EXPECT_EQ(PlayerAccount::owner->login, "bob");
    account->ClearOwner();
    bool any = false;
    account->TryConnectByPref([&](const std::string*) { any = true; }, false);
    // The callback is expected not to come, so there is nothing to wait for; a few frames give a
    // wrong one the chance to show up.
    engine.RunFrames(5);
    EXPECT_FALSE(any); // no stored login after sign-out
    EXPECT_NE(token, "");

    // The two answers differ by whether the address has an account: "email" for an unknown one,
    // "nomail" for ann's.
    EXPECT_EQ(TextOf([&](auto cb) { account->Post_ForgetPassword("nobody@example.org", cb); }), "email");
    EXPECT_EQ(TextOf([&](auto cb) { account->Post_ForgetPassword("ann@example.org", cb); }), "nomail");

    // Taken login, wrong password, then the lock after repeated failures.
    EXPECT_EQ(TextOf([&](auto cb) { account->Post_RegisterUser("ANN", "another-1", "x@example.org", 0, cb); }), "");
    const std::string wrong = TextOf([&](auto cb) { account->Post_LoginUser("ann", "nope-nope", 0, cb, true); });
    EXPECT_NE(wrong.find("Wrong login or password"), std::string::npos);
    // With the attempt above this makes six wrong passwords in a row. After them even the right
    // password gets the lock's message.
    for (int i = 0; i < 5; ++i) TextOf([&](auto cb) { account->Post_LoginUser("ann", "nope-nope", 0, cb, false); });
    const std::string locked = TextOf([&](auto cb) { account->Post_LoginUser("ann", "pass-word-1", 0, cb, false); });
    EXPECT_NE(locked.find("Too many attempts"), std::string::npos);
    EXPECT_FALSE(PlayerAccount::IsLogin());

    // A games-service login cannot take over an existing one.
    EXPECT_EQ(TextOf([&](auto cb) { account->Post_RegisterUser("_GPS_9", "Gamer", "", 1, cb); }), "enter");
    EXPECT_EQ(PlayerAccount::owner->login, "Gamer");
    EXPECT_GT(PlayerAccount::GetOwnerId(), 0);
    // The same identifier under another name is refused, and so is the login of an ordinary
    // password account in the next line.
    EXPECT_EQ(TextOf([&](auto cb) { account->Post_RegisterUser("_GPS_9", "Thief", "", 1, cb); }), "login_google_error");
    EXPECT_EQ(TextOf([&](auto cb) { account->Post_RegisterUser("ann", "Thief", "", 1, cb); }), "login_google_error");
}

// Follows two floors from creation to play, first as their maker and then as a second account.
// Later counts depend on the earlier steps: one like and one download are recorded before they are
// read.
TEST_P(WebServiceTest, FloorsUploadListSearchLikeDownloadRenameAndPlay) {
    SignUp("maker");
    const int makerId = PlayerAccount::GetOwnerId();
    const FloorInfo first = NewFloor(), second = NewFloor();
    EXPECT_EQ(first.owner_id, makerId);
    // The first floor is uploaded as plain map text and the second as a packed file, so both forms
    // go through upload and download.
    const qx::Bytes archive = MapFormat::WriteMapFile(kMap, "1;2;10");
    const std::string archiveBytes(archive.begin(), archive.end());
    EXPECT_TRUE(Upload(first, kMap));
    EXPECT_TRUE(Upload(second, archiveBytes));
    EXPECT_EQ(shown.back().text, "Map uploaded");

    bool renamed = false;
    // The quotes, the semicolon and the dashes must come back unchanged, which they do only if the
    // name is stored as plain data.
    up->Post_UpdateFloorName(first, "Sky 'tower'; --", [&] { renamed = true; });
    EXPECT_TRUE(Wait(renamed));
    EXPECT_TRUE(Finished([&](auto cb) { up->Post_UpdateFloorDescription(first, "Climb.\nThen fall.", cb); }));
    auto info = RecordOf<FloorInfo>([&](auto cb) { db->Post_GetAllFloorInfo(first.id, cb); });
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "Sky 'tower'; --");
    EXPECT_EQ(info->description, "Climb.\nThen fall.");
    EXPECT_EQ(info->hash, MyFunc::CreateHash(kMap));
    // An uploaded floor has status 1; one that was only created has 0, as the refused uploads in
    // the next test show.
    EXPECT_EQ(info->status, 1);

    // The first number is the page, counted from 0, and the second the page size. Two floors at
    // one per page make two pages.
    auto page = RecordOf<FloorsListResponse>([&](auto cb) { db->Post_RefreshAllFloorsBy({0, 1, 0, 0}, cb); });
    ASSERT_TRUE(page && page->floors);
    EXPECT_EQ(page->floors->size(), 1u);
    EXPECT_EQ(page->pagination.total_items, 2);
    EXPECT_EQ(page->pagination.total_pages, 2);
    auto page2 = RecordOf<FloorsListResponse>([&](auto cb) { db->Post_RefreshAllFloorsBy({1, 1, 0, 0}, cb); });
    ASSERT_TRUE(page2 && page2->floors && page2->floors->size() == 1);
    // Page 1 must hold the other floor; the same one twice would mean that the offset is ignored.
    EXPECT_NE((*page2->floors)[0].id, (*page->floors)[0].id);
    // Case does not matter, but the quotes do: the first floor's name contains 'tower' in quotes,
    // the second's has the word without them, so one floor is found.
    auto found = RecordOf<FloorsListResponse>([&](auto cb) { db->Post_FindFloor("'TOWER'", cb); });
    ASSERT_TRUE(found && found->floors && found->floors->size() == 1);
    EXPECT_EQ((*found->floors)[0].id, first.id);
    // The search also looks at the owner's login, which neither floor name contains, so both
    // floors come back.
    auto byOwner = RecordOf<FloorsListResponse>([&](auto cb) { db->Post_FindFloor("maker", cb); });
    ASSERT_TRUE(byOwner && byOwner->floors);
    EXPECT_EQ(byOwner->floors->size(), 2u);
    // In an SQL LIKE pattern a bare percent sign matches any text. Taken literally it is in
    // neither name.
    auto wildcard = RecordOf<FloorsListResponse>([&](auto cb) { db->Post_FindFloor("%", cb); });
    ASSERT_TRUE(wildcard && wildcard->floors);
    EXPECT_TRUE(wildcard->floors->empty()); // matched literally

    // Someone else likes, downloads and plays.
    account->ClearOwner();
    SignUp("player");
    auto like = RecordOf<LikeResponse>([&](auto cb) { db->Post_SetLike(first.id, cb); });
    ASSERT_TRUE(like);
    EXPECT_TRUE(like->isLiked);
    EXPECT_EQ(like->totalLikes, 1);
    // The ids are asked for in reverse order of creation, and the answer has to keep that order.
    auto listed = RecordOf<FloorsListResponse>([&](auto cb) { db->Post_GetFloorListByIdList({second.id, first.id}, cb); });
    ASSERT_TRUE(listed && listed->floors && listed->floors->size() == 2);
    EXPECT_EQ((*listed->floors)[0].id, second.id);
    EXPECT_TRUE((*listed->floors)[1].player_like);
    auto summary = RecordOf<AllMapLikeDBInfo>([&](auto cb) { db->Post_GetAllMapLikeInfo("maker", cb); });
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->is_like, "1");
    EXPECT_EQ(summary->likes_count, "1");

    // The signed-in player does not own these floors, so the files land in otherfloor and not in
    // myfloor. They must equal the uploaded bytes.
    EXPECT_TRUE(Finished([&](auto cb) { up->Post_DownloadMap(first, cb, false); }));
    EXPECT_EQ(qx::Storage::ReadFile(data.path / "maps/otherfloor" / (std::to_string(first.id) + ".qxmap")), kMap);
    EXPECT_TRUE(Finished([&](auto cb) { up->Post_DownloadMap(second, cb, false); }));
    EXPECT_EQ(qx::Storage::ReadFile(data.path / "maps/otherfloor" / (std::to_string(second.id) + ".qxmap")),
              archiveBytes);
    EXPECT_TRUE(Finished([&](auto cb) { db->Post_RegisterDownload(first.id, cb); }));
    EXPECT_TRUE(Finished([&](auto cb) { db->Post_RegisterDownload(first.id, cb); })); // counted once
    // The same player registered the download twice, yet the total stays 1.
    EXPECT_EQ(TextOf([&](auto cb) { db->Post_HowMuchDownloads(first.id, cb); }), "1");
    // Uses the user id and token of the current session. The first play of this floor answers with
    // 1.
    auto play = Raw().Post("/game-dev/quorvex-db/map_like.php",
                           "action=register_play&floor_id=" + std::to_string(first.id) + "&user_id=" +
                               std::to_string(PlayerAccount::GetOwnerId()) + "&tokk=" + PlayerAccount::owner->mytok,
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(play);
    EXPECT_EQ(nlohmann::json::parse(play->body)["data"], 1);

    // The same call again takes the like back, so the total goes from 1 to 0.
    auto unlike = RecordOf<LikeResponse>([&](auto cb) { db->Post_SetLike(first.id, cb); });
    ASSERT_TRUE(unlike);
    EXPECT_FALSE(unlike->isLiked);
    EXPECT_EQ(unlike->totalLikes, 0);

    // The service refuses an upload over someone else's floor, and the client says so.
    shown.clear();
    EXPECT_FALSE(Upload(first, kMap));
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().isError);
    // The owner is read back from the service, since the refusal message alone does not prove that
    // the record was left as it was.
    auto still = RecordOf<FloorInfo>([&](auto cb) { db->Post_GetAllFloorInfo(first.id, cb); });
    ASSERT_TRUE(still);
    EXPECT_EQ(still->owner_id, makerId);

    auto top = RecordOf<PlayerAccountListResponse>([&](auto cb) { db->Post_GetTopPlayersBy(1, cb); });
    ASSERT_TRUE(top && top->playerAccountInfos && !top->playerAccountInfos->empty());
    EXPECT_EQ((*top->playerAccountInfos)[0].login, "maker");
    EXPECT_EQ((*top->playerAccountInfos)[0].email, "null"); // other players' mail stays private
    // Still asked in the player's session: another account's details come without its mail and
    // token, but with its floors.
    auto other = RecordOf<AccountAllInfo>([&](auto cb) { db->Post_GetAllAccountInfo(makerId, cb); });
    ASSERT_TRUE(other && other->playerAccountInfo);
    EXPECT_EQ(other->playerAccountInfo->email, "null");
    EXPECT_EQ(other->playerAccountInfo->mytok, "");
    EXPECT_EQ(other->GetFloors().size(), 2u);
}

// Sends malformed or unauthorised requests and expects refusals, then checks that the floor is
// unpublished and that the same process still answers. The order matters: the owner is banned only
// after the upload checks, which need a working token.
TEST_P(WebServiceTest, HostileRequestsAreRefusedStoreNothingAndTheServiceGoesOn) {
    const std::string base = "/game-dev/quorvex-db/";
    const std::string form = "application/x-www-form-urlencoded";
    auto cli = Raw();
    auto post = [&](const std::string& script, const std::string& body) {
        auto r = cli.Post((base + script).c_str(), body, form.c_str());
        // Parsing without exceptions turns a body that is not JSON into a discarded value, and a
        // missing reply becomes a null value.
        return r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
    };
    // SQL text in every field of a registration and a login is only text.
    const std::string evil = "x'%3B DROP TABLE accounts%3B --";
    // The %3B decodes to a semicolon, so the server receives x'; DROP TABLE accounts; -- in each
    // of the three fields.
    auto reg = post("account.php", "action=register_user&login=" + evil + "&password=" + evil + "&email=" + evil);
    EXPECT_EQ(reg["success"], false);
    auto login = post("account.php", "action=login_user&login=' OR '1'='1&password=' OR '1'='1");
    EXPECT_EQ(login["success"], false);
    SignUp("owner");
    const FloorInfo floor = NewFloor();
    const std::string id = std::to_string(PlayerAccount::GetOwnerId()), token = PlayerAccount::owner->mytok;
    // One field at a time carries the text, so a failure names the field. The listing must still
    // answer with success.
    for (const char* field : {"arg_for_search", "from", "how_much", "sort_mode", "time_mode", "user_id"}) {
        auto r = post("userdb.php", std::string("action=get_all_floors_by&") + field + "=1 OR 1=1; DROP TABLE floors");
        EXPECT_EQ(r["success"], true) << field;
    }
    auto idList = post("userdb.php", "action=get_floors_by_id_list&id_list=1) OR (1=1,2");
    EXPECT_EQ(idList["data"]["floors"].size(), 0u);

    // Uploads: wrong token, not a map, oversized, malformed multipart.
    auto upload = [&](const std::string& tok, const std::string& bytes) {
        // The part "file" appears twice: first as a plain field with the text "file", last as the
        // upload with a file name. The hash is that of the valid map whatever the bytes are, so
        // calls differ only in token and content.
        httplib::MultipartFormDataItems items = {
            {"file", "file", "", ""},          {"action", "level_upload", "", ""},
            {"map_hash", MyFunc::CreateHash(kMap), "", ""}, {"user_id", id, "", ""},
            {"tokk", tok, "", ""},             {"floor_id", std::to_string(floor.id), "", ""},
            {"floor_name", "n", "", ""},       {"preview", "", "", ""},
            {"file", bytes, "1.qxmap", "text/qxmap"}};
        return cli.Post((base + "upload_tokk.php").c_str(), items);
    };
    // A properly packed valid map, so that in the next two uploads the token is the only thing
    // wrong.
    const qx::Bytes gz = qx::Deflate::CompressGZip(qx::AsBytes(kMap));
    const std::string goodFile(gz.begin(), gz.end());
    auto wrongToken = upload(token + "0", goodFile);
    ASSERT_TRUE(wrongToken);
    EXPECT_EQ(nlohmann::json::parse(wrongToken->body)["success"], false);
    auto anonymous = upload(MyConst::FALLBACK_ACCESS_TOKEN, goodFile);
    EXPECT_EQ(nlohmann::json::parse(anonymous->body)["success"], false);
    // The first text is given with a length because it contains a zero byte, where a C string
    // would end. The last one lacks the final four bytes of the gzip trailer, which hold the
    // unpacked size.
    for (const std::string& notMap : {std::string("MZ\x90\x00 an executable", 17), std::string("PK\x03\x04zip"),
                                      std::string(gz.begin(), gz.end() - 4)}) {
        auto r = upload(token, notMap);
        ASSERT_TRUE(r);
        EXPECT_EQ(nlohmann::json::parse(r->body)["success"], false);
    }
    // Six MiB of one letter pack into very little, so it is the five MiB appended below that make
    // the request itself large.
    const qx::Bytes bigGz = qx::Deflate::CompressGZip(qx::AsBytes(kMap + std::string(6 << 20, 'x')), 1);
    std::string big(bigGz.begin(), bigGz.end());
    big += std::string(5 << 20, 'y'); // over the cap whatever it compresses to
    auto oversized = upload(token, big);
    // Three endings are accepted: the connection closed without a reply, status 413, or a JSON
    // refusal. The missing reply is tested first because the other two read it.
    EXPECT_TRUE(!oversized || oversized->status == 413 || nlohmann::json::parse(oversized->body)["success"] == false);
    // The single part has no name and the closing boundary never comes.
    auto malformed = cli.Post((base + "upload_tokk.php").c_str(), "--xx\r\nContent-Disposition: form-data\r\n\r\nzz",
                              "multipart/form-data; boundary=xx");
    ASSERT_TRUE(malformed);
    EXPECT_GE(malformed->status, 400);
    auto stored = RecordOf<FloorInfo>([&](auto cb) { db->Post_GetAllFloorInfo(floor.id, cb); });
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, 0); // nothing was published
    // The name climbs out of the map folder towards a database file; it must get the same 404 as a
    // file that does not exist.
    auto download = cli.Post((base + "LevelUpload.php").c_str(),
                             "file=file&action=level_download&filename=../../quorvex-web.sqlite", form.c_str());
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 404);

    // A banned account can neither sign in nor use its token.
    EXPECT_TRUE(Upload(floor, kMap));
    // The upload has to succeed first, so that the 404 further down can only come from the ban.
    // The tool runs as a second process on the same store, and the running server must notice the
    // change.
    EXPECT_EQ(WebServerProcess::Tool(serverData, postgres, {"--ban", "owner"}), 0);
    auto banned = post("account.php", "action=login_user&login=owner&password=pass-word-1");
    EXPECT_EQ(banned["success"], false);
    EXPECT_EQ(banned["addInfo"]["message"], "This account is banned");
    // This token was issued before the ban and worked for the upload just above.
    auto byToken = post("userdb.php", "action=create_new_floor&user_id=" + id + "&tokk=" + token);
    EXPECT_EQ(byToken["success"], false);
    // The ban also takes the account's floor out of download.
    auto gone = cli.Post((base + "LevelUpload.php").c_str(),
                         "file=file&action=level_download&filename=" + std::to_string(floor.id) + ".qxmap", form.c_str());
    EXPECT_EQ(gone->status, 404);

    // Still serving, with its tables intact.
    auto health = cli.Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->body, "ok");
    EXPECT_TRUE(server->Alive());
    // Counting reads the floors, and the new account below writes the accounts, so both are shown
    // to be usable.
    auto count = post("userdb.php", "action=get_floors_count");
    EXPECT_EQ(count["success"], true);
    SignUp("survivor");
}

INSTANTIATE_TEST_SUITE_P(Stores, WebServiceTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });
