#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct MHD_Daemon;

namespace qxweb {

struct HttpRequest {
    std::string method;
    std::string path;
    std::string contentType;
    std::string remote;  // the peer's address, without its port
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

// An event-driven HTTP/1.1 server: a few event threads hold every connection, idle, slow or busy,
// and only complete requests reach the workers. An idle or slow client costs a connection, never a
// worker, so quick answers (health) keep coming while many sockets sit open.
class HttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;                      // 0 picks a free one
        int workers = 8;                   // requests handled at once
        int eventThreads = 2;
        unsigned maxConnections = 16384;
        unsigned connectionsPerAddress = 0;  // 0: no cap
        unsigned idleSeconds = 60;         // a connection silent this long is closed
        size_t formLimit = 64 << 10;       // bodies that are not multipart
        size_t multipartLimit = 4 << 20;
        // Bodies of all connections together, read or announced: past it new ones are turned away
        // (503) rather than many slow uploads filling the memory.
        size_t bufferedLimit = size_t(256) << 20;
    };
    // Answers on the event thread; must be quick and never block.
    using QuickHandler = std::function<bool(const HttpRequest&, HttpReply&)>;
    // Answers on a worker.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpServer(Options options, QuickHandler quick, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts serving; false when the address cannot be bound.
    bool Start();
    // Stops accepting, finishes the requests under way and closes every connection.
    void Stop();
    int Port() const { return port; }
    bool Running() const { return daemon != nullptr; }
    const Options& Settings() const { return options; }

    // The body limit of a request with this content type.
    size_t BodyLimit(const std::string& contentType) const;

    struct Pending;

private:
    // Counts a request's body (to `bytes` in all) against the buffered limit; false when it is full.
    bool Reserve(Pending& p, size_t bytes);
    void WorkerLoop();

    Options options;
    QuickHandler quick;
    Handler handler;
    MHD_Daemon* daemon = nullptr;
    int port = 0;
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Pending*> queue;
    size_t inFlight = 0;
    std::atomic<size_t> buffered{0};
    bool stopping = false;

    friend struct HttpCallbacks;
};

} // namespace qxweb
