/*
 * Drives HttpService through real loopback sockets and a counting transport to check how calls
 * fail and how often transfers move. Calls progress only while the service is polled and the
 * engine steps, so the tests run frames until a call reports that it is done. The service is one
 * shared instance: a timeout or transport set by one test stays set for later ones, so the test
 * that replaces the transport comes last.
 */
#include "platform/http/HttpService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A loopback socket that takes connections into its backlog and never answers.
struct SilentListener {
    int fd = -1;
    int port = 0;
    // The port is left at zero in the address, so the system picks a free one; getsockname then
    // reads it back for the tests to connect to.
    SilentListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~SilentListener() { ::close(fd); }
};

// Runs frames until the call ends or the limit passes; the seconds it took.
double RunUntilDone(qx::Engine& engine, const qx::HttpCall& call, double limit = 10) {
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    // Both calls are needed in each round, since the service moves transfers once per frame and
    // Step starts the next frame. The limit keeps a call that never ends from hanging the test.
    while (!call.done && elapsed() < limit) {
        qx::HttpService::Get().Poll();
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return elapsed();
}

} // namespace

TEST(HttpService, AServerThatNeverAnswersEndsAsAFailureAfterTheTimeOut) {
    qx::Engine engine;
    SilentListener silent;
    auto& http = qx::HttpService::Get();
    http.SetTimeout(0.3);
    auto call = http.Post("http://127.0.0.1:" + std::to_string(silent.port) + "/x.php",
                          qx::HttpForm().Add("action", "a b&c"));
    const double took = RunUntilDone(engine, *call);
    ASSERT_TRUE(call->done);
    EXPECT_TRUE(call->failed);
    EXPECT_FALSE(call->error.empty());
    // The lower bound sits just under the 0.3 s timeout to allow for timing differences. It shows
    // that the call really waited; the upper one leaves room for a slow machine.
    EXPECT_GE(took, 0.25);
    EXPECT_LT(took, 5.0);
}

TEST(HttpService, ARefusedConnectionAndAForeignSchemeFail) {
    qx::Engine engine;
    int port = 0;
    {
        // The listener lives only in this block. Once it is closed nothing listens on the port, so
        // connecting to it is refused.
        SilentListener closed;
        port = closed.port;
    }
    auto& http = qx::HttpService::Get();
    auto refused = http.Post("http://127.0.0.1:" + std::to_string(port) + "/", {});
    auto file = http.Post("file:///etc/passwd", {});
    RunUntilDone(engine, *refused);
    RunUntilDone(engine, *file);
    EXPECT_TRUE(refused->failed);
    EXPECT_TRUE(file->failed);
    // The path names a file that usually exists, so an empty body shows that it was not read.
    EXPECT_TRUE(file->body.empty());
}

TEST(HttpService, TransfersMoveOnceAFrame) {
    qx::Engine engine;
    // Stands in for the network and only counts the polls that the service passes on.
    struct Counting : qx::HttpTransport {
        int* polls;
        explicit Counting(int* p) : polls(p) {}
        void Start(const std::shared_ptr<qx::HttpCall>&) override {}
        void Poll() override { ++*polls; }
    };
    int polls = 0;
    auto& http = qx::HttpService::Get();
    http.SetTransport(std::make_unique<Counting>(&polls));
    // The second poll in the same frame must not reach the transport; after Step, one more may.
    http.Poll();
    http.Poll();
    EXPECT_EQ(polls, 1);
    engine.Step();
    http.Poll();
    http.Poll();
    EXPECT_EQ(polls, 2);
}
