// The player's program itself, driven through the menu by a script, against the real web service:
// sign in, open the floor browser and the first floor, play it and come back to its window.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <httplib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "WebServerProcess.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Binary mode keeps the bytes exact for hashing. A file that cannot be opened gives an empty
// string, which the caller has to check for.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game headless on a script; its standard output (the summary) and its exit code.
std::pair<std::string, int> RunGame(const fs::path& dataFolder, const std::string& webHost, const fs::path& script,
                                    const fs::path& errors) {
    int out[2];
    // Returns the same -1 that a game ended by a signal gives, so callers need to test only for 0.
    if (::pipe(out) != 0) return {"", -1};
    const pid_t pid = ::fork();
    // The child changes its own descriptors and environment and then becomes the game, so the test
    // process keeps its settings. If the exec fails, _exit(127) ends the child without running the
    // test program's exit handlers.
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        // Errors go to a file, not a second pipe, so the parent has one stream to drain and the
        // child cannot stall on a full error pipe.
        FILE* err = std::fopen(errors.c_str(), "w");
        if (err) ::dup2(::fileno(err), 2);
        ::setenv("QUORVEX_DATA", dataFolder.c_str(), 1);
        ::setenv("QUORVEX_WEB_HOST", webHost.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        ::execl(QX_GAME, QX_GAME, "--headless", "--scene", "Menu", "--input", script.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent has closed its copy of the write end by now; while that stayed open, read would
    // never report the end of the stream and the loop below would hang.
    std::string text;
    char buf[4096];
    // Draining comes before waitpid, because a child that fills the pipe blocks until somebody
    // reads, and would then never exit.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The exit code is meaningful only after a normal exit, so an end by signal becomes -1.
    return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

httplib::Result Post(httplib::Client& c, const std::string& script, const httplib::Params& p) {
    return c.Post(("/game-dev/quorvex-db/" + script).c_str(), p);
}
} // namespace

TEST(MenuScriptFloor, SignInBrowsePlayTheFirstFloorAndComeBackToItsWindow) {
    // Declared before the server, the folder is destroyed after it, so the server's files outlive
    // the process that uses them.
    TempDataFolder data;
    WebServerProcess server(data.path / "server", "");
    httplib::Client c(server.base);
    // alice shares a level; bob plays it.
    for (const char* login : {"alice", "bob"})
        Post(c, "account.php", {{"action", "register_user"}, {"login", login}, {"password", "pass-word-1"},
                                {"email", std::string(login) + "@example.org"}, {"map_hash", "x"}});
    // Alice's login reply supplies the id and token that the later requests repeat as user_id and
    // tokk.
    const json alice = json::parse(
        Post(c, "account.php", {{"action", "login_user"}, {"login", "alice"}, {"password", "pass-word-1"}})->body);
    const std::string id = std::to_string(alice["data"]["playerAccountInfo"]["id"].get<int>());
    const std::string token = alice["data"]["playerAccountInfo"]["mytok"];
    // The floor has to exist before the upload, since its new id is both the floor_id field and
    // the name of the uploaded file.
    const json made = json::parse(Post(c, "userdb.php", {{"action", "create_new_floor"}, {"user_id", id}, {"tokk", token}})->body);
    const std::string floor = std::to_string(made["data"]["id"].get<int>());
    const std::string map = ReadAll(fs::path(qx::Content::Root()) / "maps" / "01-first-steps.qxmap");
    ASSERT_FALSE(map.empty());
    // A text map travels GZip-compressed, a container as it is.
    const bool container = map[0] == '\x89';
    // For a container this stays empty and the raw map is attached instead.
    const qx::Bytes zipped = container ? qx::Bytes() : MyFileManager::Zip(map);
    // Items with an empty file name travel as plain fields. The hash is taken over the
    // uncompressed map even when the attached file is zipped.
    auto up = c.Post("/game-dev/quorvex-db/upload_tokk.php",
                     httplib::MultipartFormDataItems{{"file", container ? map : std::string(zipped.begin(), zipped.end()),
                                                       floor + ".qxmap", "text/qxmap"},
                                                     {"action", "level_upload", "", ""},
                                                     {"map_hash", MyFunc::CreateHash(map), "", ""},
                                                     {"user_id", id, "", ""},
                                                     {"tokk", token, "", ""},
                                                     {"floor_id", floor, "", ""},
                                                     {"floor_name", "First Steps", "", ""},
                                                     {"preview", "", "", ""}});
    // The result is empty when the connection fails, so it is tested before the body is read.
    ASSERT_TRUE(up && up->body.find("\"success\":true") != std::string::npos);

    // Waits hold the script until the service has answered; 3700 steps are a minute of play.
    const fs::path script = data.path / "floor.txt";
    // Each line is a step number, a command and its target. The names must match the data prepared
    // above: bob's login and password, and "First Steps", the floor_name alice uploaded. The pause
    // click at 3725 comes 3700 steps after the wait at 25, and the last wait holds the script
    // until the floor's window shows its play button again.
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(script, R"(# bob signs in from the floors menu
5 click Floors
10 click Sign in
12 focus loginField
13 type bob
14 focus passwordField
15 type pass-word-1
16 click Enter
17 wait All floors
18 click All floors
19 wait First Steps
20 click First Steps
21 wait download
22 click download
23 wait play
24 click play
25 wait pauseBtn
3725 click pauseBtn
3727 click Menu
3728 wait play
)"));
    const fs::path game = data.path / "game";
    const auto [summary, code] = RunGame(game, server.base, script, data.path / "errors.txt");
    ASSERT_EQ(code, 0) << ReadAll(data.path / "errors.txt");
    // With exceptions turned off, bad output parses to a discarded value that fails the is_object
    // check, and the raw summary is printed.
    const json s = json::parse(summary, nullptr, false);
    ASSERT_TRUE(s.is_object()) << summary;
    EXPECT_EQ(s["scene"], "Menu");
    EXPECT_EQ(s["window"], "floorW");
    // bob's play was counted: carol's is the second.
    Post(c, "account.php", {{"action", "register_user"}, {"login", "carol"}, {"password", "pass-word-1"},
                            {"email", "carol@example.org"}, {"map_hash", "x"}});
    const json carol = json::parse(
        Post(c, "account.php", {{"action", "login_user"}, {"login", "carol"}, {"password", "pass-word-1"}})->body);
    // The reply's data is the running number of plays including this one, so 1 here would mean
    // that the game never registered bob's.
    const json play = json::parse(
        Post(c, "map_like.php", {{"action", "register_play"}, {"floor_id", floor},
                                 {"user_id", std::to_string(carol["data"]["playerAccountInfo"]["id"].get<int>())},
                                 {"tokk", carol["data"]["playerAccountInfo"]["mytok"].get<std::string>()}})->body);
    EXPECT_EQ(play["data"], 2) << ReadAll(data.path / "errors.txt");
    // The download was counted once, for bob.
    const json record = json::parse(Post(c, "userdb.php", {{"action", "get_all_floor_info"}, {"floor_id", floor}})->body);
    EXPECT_EQ(record["data"]["downloads_count"], 1);
    // Bob does not own the floor, so his copy lies in otherfloor. Equal hashes show that packing
    // for the upload and unpacking after the download gave back the same map.
    EXPECT_EQ(MyFunc::CreateHash(ReadAll(game / "maps" / "otherfloor" / (floor + ".qxmap"))), MyFunc::CreateHash(map));
}
