// Hostile and careless clients against the real quorvex-web: sockets left open or fed a byte at a
// time, wrong passwords sent all at once (to one process and to two sharing a PostgreSQL database),
// malformed UTF-8, forms at the rules' own limits and pages past the end of every list; and lists,
// which keep their pages for a moment, showing every change at once.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/resource.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "WebServerProcess.h"
#include "platform/codecs/Deflate.h"
#include "support/TempDataFolder.h"

namespace {

using nlohmann::json;
const std::string kBase = "/game-dev/quorvex-db/";
const char* kForm = "application/x-www-form-urlencoded";

std::string Escape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%%%02X", c);
        out += std::isalnum(c) ? std::string(1, char(c)) : std::string(buf);
    }
    return out;
}

// A plain TCP connection to the service that sends only what it is told to.
class RawSocket {
public:
    explicit RawSocket(int port) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(uint16_t(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~RawSocket() {
        if (fd >= 0) ::close(fd);
    }
    RawSocket(const RawSocket&) = delete;
    bool Ok() const { return fd >= 0; }
    void Send(std::string_view bytes) {
        if (fd >= 0) [[maybe_unused]] auto n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

private:
    int fd = -1;
};

PostgresCluster* cluster = nullptr;

class WebHostileClientsTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        // A thousand sockets and more: this process needs the descriptors too.
        rlimit files{};
        if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
            files.rlim_cur = files.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &files);
        }
    }
    static void TearDownTestSuite() {
        delete cluster;
        cluster = nullptr;
    }
    void SetUp() override {
        if (std::string(GetParam()) == "postgres") {
            if (!PostgresCluster::Installed()) GTEST_SKIP() << "PostgreSQL 15 server binaries are not installed";
            if (!cluster) cluster = new PostgresCluster();
            ASSERT_TRUE(cluster && cluster->ok) << "the throw-away PostgreSQL cluster did not start";
            postgres = cluster->NewDatabase();
        }
    }
    std::unique_ptr<WebServerProcess> Start(const std::vector<std::string>& extra = {}) {
        return std::make_unique<WebServerProcess>(data.path / "server", postgres, extra);
    }
    static httplib::Client Client(const WebServerProcess& s) {
        httplib::Client c("127.0.0.1", s.port);
        c.set_connection_timeout(5, 0);
        c.set_read_timeout(10, 0);
        return c;
    }
    static json Post(const WebServerProcess& s, const std::string& script, const std::string& body, int* status = nullptr) {
        auto c = Client(s);
        auto r = c.Post((kBase + script).c_str(), body, kForm);
        if (status) *status = r ? r->status : -1;
        return r ? json::parse(r->body, nullptr, false) : json();
    }
    static std::string PostText(const WebServerProcess& s, const std::string& script, const std::string& body) {
        auto c = Client(s);
        auto r = c.Post((kBase + script).c_str(), body, kForm);
        return r ? r->body : "(no reply)";
    }
    // A new account, signed in: its id and token.
    static std::pair<std::string, std::string> SignUp(const WebServerProcess& s, const std::string& login) {
        Post(s, "account.php", "action=register_user&login=" + login + "&password=pass-word-1&email=" + login +
                                   "%40example.org");
        json in = Post(s, "account.php", "action=login_user&login=" + login + "&password=pass-word-1");
        const json& who = in["data"]["playerAccountInfo"];
        EXPECT_EQ(in["success"], true) << in.dump();
        return {who.is_object() ? std::to_string(who["id"].get<int64_t>()) : "", who.value("mytok", "")};
    }
    // Every sign-in message of `tries` wrong passwords sent at once, spread over the servers given.
    static std::vector<std::string> WrongAtOnce(const std::vector<const WebServerProcess*>& servers,
                                                const std::string& login, int tries) {
        std::vector<std::string> messages(static_cast<size_t>(tries));
        std::vector<std::thread> threads;
        std::atomic<int> ready{0};
        for (int i = 0; i < tries; ++i)
            threads.emplace_back([&, i] {
                auto c = Client(*servers[size_t(i) % servers.size()]);
                ++ready;
                while (ready < tries) std::this_thread::yield();
                auto r = c.Post((kBase + "account.php").c_str(),
                                "action=login_user&login=" + login + "&password=wrong-" + std::to_string(i), kForm);
                messages[size_t(i)] =
                    r ? json::parse(r->body, nullptr, false)["addInfo"].value("message", "(none)") : "(no reply)";
            });
        for (auto& t : threads) t.join();
        return messages;
    }

    TempDataFolder data;
    std::string postgres;
};

TEST_P(WebHostileClientsTest, IdleAndSlowSocketsCostAConnectionNotAWorker) {
    if (!postgres.empty()) GTEST_SKIP() << "the HTTP layer is the same for both stores";
    auto server = Start({"--connections-per-address", "0"});
    std::vector<std::unique_ptr<RawSocket>> idle, slow;
    for (int i = 0; i < 1000; ++i) idle.push_back(std::make_unique<RawSocket>(server->port));
    for (int i = 0; i < 100; ++i) {
        slow.push_back(std::make_unique<RawSocket>(server->port));
        slow.back()->Send("POST /game-dev/quorvex-db/userdb.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    ASSERT_TRUE(std::all_of(idle.begin(), idle.end(), [](auto& s) { return s->Ok(); }));
    // The slow ones keep trickling header bytes the whole time.
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        while (!done) {
            for (auto& s : slow) s->Send("a");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    auto c = Client(*server);
    for (int i = 0; i < 20; ++i) {
        auto health = c.Get("/health");
        ASSERT_TRUE(health) << "no answer to health check " << i;
        EXPECT_EQ(health->body, "ok");
    }
    // Requests that need a worker and the store are served as well, from fresh connections.
    auto [id, token] = SignUp(*server, "patient");
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(Post(*server, "userdb.php", "action=get_floors_count")["success"], true);
    EXPECT_EQ(Post(*server, "userdb.php", "action=create_new_floor&user_id=" + id + "&tokk=" + token)["success"], true);
    done = true;
    trickle.join();
    EXPECT_TRUE(server->Alive());
}

TEST_P(WebHostileClientsTest, OneAddressHoldsAtMostItsShareOfConnections) {
    if (!postgres.empty()) GTEST_SKIP() << "the HTTP layer is the same for both stores";
    auto server = Start({"--connections-per-address", "4"});
    std::vector<std::unique_ptr<RawSocket>> held;
    for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<RawSocket>(server->port));
    // The fifth is closed as soon as it is taken.
    httplib::Client c("127.0.0.1", server->port);
    c.set_read_timeout(5, 0);
    EXPECT_FALSE(c.Get("/health"));
    held.pop_back();
    bool answered = false;
    for (int i = 0; i < 50 && !answered; ++i) {
        auto r = c.Get("/health");
        answered = r && r->body == "ok";
        if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(answered);
}

TEST_P(WebHostileClientsTest, SlowUploadsTogetherHoldAtMostTheBufferedLimit) {
    if (!postgres.empty()) GTEST_SKIP() << "the HTTP layer is the same for both stores";
    auto server = Start({"--buffered-mb", "1"});
    // An upload that announces nearly the whole limit and then sends its body slowly.
    auto hog = std::make_unique<RawSocket>(server->port);
    hog->Send("POST /game-dev/quorvex-db/upload_tokk.php HTTP/1.1\r\nHost: x\r\n"
              "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 1000000\r\n\r\n--b\r\n");
    const std::string form = "action=get_floors_count&pad=" + std::string(60000, 'p');
    int status = 0;
    // The server takes the slow upload's share once it has read its headers: give it time on a busy machine.
    for (int i = 0; i < 250 && status != 503; ++i) {
        Post(*server, "userdb.php", form, &status);
        if (status != 503) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(status, 503);
    // Small requests still fit beside it.
    EXPECT_EQ(Post(*server, "userdb.php", "action=get_floors_count")["success"], true);
    // Once the slow upload is gone, its share is free again.
    hog.reset();
    bool served = false;
    for (int i = 0; i < 250 && !served; ++i) {
        const json after = Post(*server, "userdb.php", form, &status);
        served = after.is_object() && after.value("success", false);
        if (!served) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(served) << "last status " << status;
}

TEST_P(WebHostileClientsTest, WrongPasswordsSentAtOnceAreCountedBeforeTheyAreChecked) {
    auto server = Start();
    SignUp(*server, "victim");
    const auto messages = WrongAtOnce({server.get()}, "victim", 16);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Wrong login or password"), 5);
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(), [](auto& m) { return m.starts_with("Too many attempts"); }),
              11);
    // The right password waits out the window too.
    json right = Post(*server, "account.php", "action=login_user&login=victim&password=pass-word-1");
    EXPECT_EQ(right["success"], false);
    EXPECT_TRUE(right["addInfo"]["message"].get<std::string>().starts_with("Too many attempts"));
    // Another login is not held back by this one.
    json other = Post(*server, "account.php", "action=login_user&login=nobody&password=whatever");
    EXPECT_EQ(other["addInfo"]["message"], "Wrong login or password");
}

TEST_P(WebHostileClientsTest, TwoProcessesOnOneDatabaseShareLimitsAndTokens) {
    if (postgres.empty()) GTEST_SKIP() << "two processes share a PostgreSQL database";
    auto a = Start();
    auto b = Start();
    // A token issued by one process signs in on the other.
    auto [id, token] = SignUp(*b, "roamer");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(Post(*a, "userdb.php", "action=create_new_floor&user_id=" + id + "&tokk=" + token)["success"], true);
    EXPECT_EQ(Post(*a, "userdb.php", "action=create_new_floor&user_id=" + id + "&tokk=" + token + "0")["success"],
              false);
    // Attempts at both count against one limit.
    SignUp(*a, "shared");
    const auto messages = WrongAtOnce({a.get(), b.get()}, "shared", 16);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Wrong login or password"), 5);
    for (const auto* s : {a.get(), b.get()}) {
        json again = Post(*s, "account.php", "action=login_user&login=shared&password=pass-word-1");
        EXPECT_TRUE(again["addInfo"]["message"].get<std::string>().starts_with("Too many attempts"));
    }
}

TEST_P(WebHostileClientsTest, MalformedUtf8IsRefusedBeforeAnythingIsWritten) {
    auto server = Start();
    const std::vector<std::string> bad = {
        "\xC0\xAF",          // overlong "/"
        "\xE0\x80\xAF",      // overlong in three bytes
        "\xF0\x80\x80\xAF",  // overlong in four bytes
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past the last code point
        "\xC3",              // cut short
    };
    for (const std::string& b : bad) {
        const std::string login = "_GPS_a" + b;
        EXPECT_EQ(PostText(*server, "account.php",
                           "action=register_user_google&login=" + Escape(login) + "&name=" + Escape("n" + b)),
                  "login_google_error")
            << Escape(b);
        // The same with a clean name: the login alone is refused.
        EXPECT_EQ(PostText(*server, "account.php", "action=register_user_google&login=" + Escape(login) + "&name=n"),
                  "login_google_error");
    }
    // Valid multi-byte text goes through, and its reply carries a token.
    json fine = json::parse(
        PostText(*server, "account.php",
                 "action=register_user_google&login=" + Escape("_GPS_\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAE") + "&name=" +
                     Escape("\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA")),
        nullptr, false);
    EXPECT_EQ(fine.value("mytok", "").size(), 64u) << fine.dump();

    // Floor names: refused, and the stored name stays.
    auto [id, token] = SignUp(*server, "namer");
    json floor = Post(*server, "userdb.php", "action=create_new_floor&user_id=" + id + "&tokk=" + token)["data"];
    const std::string floorId = std::to_string(floor["id"].get<int64_t>());
    for (const std::string& b : bad) {
        json r = Post(*server, "upload_tokk.php", "action=update_floor_name&user_id=" + id + "&tokk=" + token +
                                                      "&floor_id=" + floorId + "&new_floor_name=" + Escape("x" + b));
        EXPECT_EQ(r["success"], false) << Escape(b);
    }
    json info = Post(*server, "userdb.php", "action=get_all_floor_info&floor_id=" + floorId);
    EXPECT_EQ(info["data"]["name"], floor["name"]);
}

TEST_P(WebHostileClientsTest, FormsAsLargeAsTheRulesAllowReachTheRules) {
    auto server = Start();
    auto [id, token] = SignUp(*server, "writer");
    json floor = Post(*server, "userdb.php", "action=create_new_floor&user_id=" + id + "&tokk=" + token)["data"];
    const std::string floorId = std::to_string(floor["id"].get<int64_t>());
    auto describe = [&, id = id, token = token](const std::string& text, int* status) {
        return Post(*server, "upload_tokk.php",
                    "action=update_floor_description&user_id=" + id + "&tokk=" + token + "&floor_id=" + floorId +
                        "&new_floor_description=" + Escape(text),
                    status);
    };
    std::string cjk;
    for (int i = 0; i < 900; ++i) cjk += "\xE5\xA1\x94";  // 900 characters, 2,700 bytes, 8,100 escaped
    int status = 0;
    EXPECT_EQ(describe(cjk, &status)["success"], true);
    EXPECT_EQ(status, 200);
    json info = Post(*server, "userdb.php", "action=get_all_floor_info&floor_id=" + floorId);
    EXPECT_EQ(info["data"]["description"], cjk);
    // Past the rule's 1,000 characters the rule answers, not the HTTP layer.
    std::string tooLong = cjk;
    for (int i = 0; i < 101; ++i) tooLong += "\xE5\xA1\x94";
    json refused = describe(tooLong, &status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(refused["success"], false);
    EXPECT_EQ(refused["addInfo"]["message"], "A description is at most 1000 characters");

    const std::string look(12000, '7');
    EXPECT_EQ(Post(*server, "upload_tokk.php",
                   "action=update_user_skin&user_id=" + id + "&tokk=" + token + "&skin_code=" + look)["success"],
              true);
    EXPECT_EQ(Post(*server, "userdb.php", "action=get_hero_skin&user_id=" + id)["data"], look);
    // Even escaped byte by byte, the largest look fits.
    const std::string fullLook(16384, '%');
    EXPECT_EQ(Post(*server, "upload_tokk.php",
                   "action=update_user_skin&user_id=" + id + "&tokk=" + token + "&skin_code=" + Escape(fullLook),
                   &status)["success"],
              true);
    // A form far beyond anything the rules allow is refused unread.
    Post(*server, "upload_tokk.php", "action=update_user_skin&skin_code=" + std::string(200000, 'x'), &status);
    EXPECT_EQ(status, 413);
}

TEST_P(WebHostileClientsTest, APageFarPastTheEndIsEmpty) {
    auto server = Start();
    auto [id, token] = SignUp(*server, "lister");
    json floor = Post(*server, "userdb.php", "action=create_new_floor&user_id=" + id + "&tokk=" + token)["data"];
    const qx::Bytes gz = qx::Deflate::CompressGZip(qx::AsBytes(std::string("2;1;1;FFFFFFFF;15;;;;;1;0;\nI;1;2;3;\n")));
    httplib::MultipartFormDataItems items = {
        {"action", "level_upload", "", ""}, {"map_hash", "0123456789abcdef0123456789abcdef", "", ""},
        {"user_id", id, "", ""},            {"tokk", token, "", ""},
        {"floor_id", std::to_string(floor["id"].get<int64_t>()), "", ""},
        {"file", std::string(gz.begin(), gz.end()), "1.qxmap", "text/qxmap"}};
    auto c = Client(*server);
    auto up = c.Post((kBase + "upload_tokk.php").c_str(), items);
    ASSERT_TRUE(up);
    ASSERT_EQ(json::parse(up->body)["success"], true) << up->body;
    auto list = [&](const std::string& from, const std::string& size) {
        return Post(*server, "userdb.php",
                    "action=get_all_floors_by&from=" + from + "&how_much=" + size + "&sort_mode=0&time_mode=0")["data"];
    };
    EXPECT_EQ(list("0", "50")["floors"].size(), 1u);
    // Pages whose first row lies beyond any count the store can hold, for every page size.
    for (const char* from : {"999999999999999999", "184467440737095517"})
        for (const char* size : {"1", "50"}) {
            json page = list(from, size);
            EXPECT_TRUE(page["floors"].empty()) << from << " x " << size;
            EXPECT_EQ(page["pagination"]["current_page"], std::stoll(from));
            EXPECT_EQ(page["pagination"]["total_items"], 1);
        }
}

TEST_P(WebHostileClientsTest, MultipartBodiesAreReadAsWrittenAndBrokenOnesRefused) {
    if (!postgres.empty()) GTEST_SKIP() << "the HTTP layer is the same for both stores";
    auto server = Start();
    auto c = Client(*server);
    auto post = [&](const std::string& type, const std::string& body) {
        return c.Post((kBase + "userdb.php").c_str(), body, type.c_str());
    };
    // A quoted boundary holding ';', a preamble, blanks after a delimiter, a repeated field (the
    // first holds) and a file part that is not the floor file.
    const std::string body = "ignored preamble\r\n--a;b \r\n"
                             "Content-Disposition: form-data; name=\"action\"\r\n\r\nget_floors_count\r\n"
                             "--a;b\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\nnothing\r\n"
                             "--a;b\r\nContent-Disposition: form-data; name=\"other\"; filename=\"x;y.txt\"\r\n"
                             "Content-Type: text/plain\r\n\r\nline one\r\nline two\r\n--a;b--\r\n";
    auto ok = post("multipart/form-data; boundary=\"a;b\"", body);
    ASSERT_TRUE(ok);
    EXPECT_EQ(json::parse(ok->body, nullptr, false)["success"], true) << ok->body;
    for (const std::string& broken : {
             std::string("--a;b\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\nget_floors_count"),  // never closed
             std::string("--a;b\r\nContent-Disposition: attachment; name=\"action\"\r\n\r\nx\r\n--a;b--"),
             std::string("--a;b\r\nX-Nothing: 1\r\n\r\nx\r\n--a;b--"),
             std::string("no delimiter at all")}) {
        auto r = post("multipart/form-data; boundary=\"a;b\"", broken);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << broken;
    }
    auto noBoundary = post("multipart/form-data", body);
    ASSERT_TRUE(noBoundary);
    EXPECT_EQ(noBoundary->status, 400);
    // Url-encoded: '+' and escapes decode, a stray '%' stays, the first of a repeated field holds.
    auto [id, token] = SignUp(*server, "decoder");
    json floor = Post(*server, "userdb.php", "action=create_new_floor&user_id=" + id + "&tokk=" + token)["data"];
    const std::string floorId = std::to_string(floor["id"].get<int64_t>());
    EXPECT_EQ(Post(*server, "upload_tokk.php",
                   "action=update_floor_description&user_id=" + id + "&tokk=" + token + "&floor_id=" + floorId +
                       "&new_floor_description=a+b%41%zz%2&new_floor_description=second")["success"],
              true);
    EXPECT_EQ(Post(*server, "userdb.php", "action=get_all_floor_info&floor_id=" + floorId)["data"]["description"],
              "a bA%zz%2");
}

TEST_P(WebHostileClientsTest, ListsShowEveryChangeAtOnce) {
    auto server = Start();
    auto [owner, ownerToken] = SignUp(*server, "maker");
    auto [viewer, viewerToken] = SignUp(*server, "player");
    json floor = Post(*server, "userdb.php", "action=create_new_floor&user_id=" + owner + "&tokk=" + ownerToken)["data"];
    const std::string floorId = std::to_string(floor["id"].get<int64_t>());
    const qx::Bytes gz = qx::Deflate::CompressGZip(qx::AsBytes(std::string("2;1;1;FFFFFFFF;15;;;;;1;0;\nI;1;2;3;\n")));
    httplib::MultipartFormDataItems items = {
        {"action", "level_upload", "", ""}, {"map_hash", "0123456789abcdef0123456789abcdef", "", ""},
        {"user_id", owner, "", ""},         {"tokk", ownerToken, "", ""},
        {"floor_id", floorId, "", ""},      {"file", std::string(gz.begin(), gz.end()), "1.qxmap", "text/qxmap"}};
    auto c = Client(*server);
    auto up = c.Post((kBase + "upload_tokk.php").c_str(), items);
    ASSERT_TRUE(up && json::parse(up->body)["success"] == true);
    auto first = [&, viewer = viewer](const char* sort) {
        json page = Post(*server, "userdb.php", std::string("action=get_all_floors_by&from=0&how_much=10&sort_mode=") +
                                                    sort + "&time_mode=0&user_id=" + viewer)["data"]["floors"];
        return page.empty() ? json() : page[0];
    };
    for (const char* sort : {"0", "1", "2"}) {
        EXPECT_EQ(first(sort)["likes_count"], 0);
        EXPECT_EQ(first(sort)["player_like"], false);
    }
    Post(*server, "map_like.php", "action=register_like&from_user=" + viewer + "&token=" + viewerToken +
                                      "&floor_id=" + floorId);
    Post(*server, "upload_tokk.php", "action=update_floor_name&user_id=" + owner + "&tokk=" + ownerToken +
                                         "&floor_id=" + floorId + "&new_floor_name=Renamed");
    Post(*server, "map_like.php", "action=register_download&from_user=" + viewer + "&token=" + viewerToken +
                                      "&floor_id=" + floorId);
    for (const char* sort : {"0", "1", "2"}) {
        json f = first(sort);
        EXPECT_EQ(f["downloads_count"], 1) << sort;
        EXPECT_EQ(f["likes_count"], 1) << sort;
        EXPECT_EQ(f["player_like"], true) << sort;
        EXPECT_EQ(f["name"], "Renamed") << sort;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, WebHostileClientsTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
