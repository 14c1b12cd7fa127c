/*
 * Serves HTTP through libmicrohttpd, with a few event threads for the sockets and separate worker
 * threads for the slow handler. An event thread gathers the body into a Pending and offers it to
 * the quick handler; if that declines, the connection is suspended and the Pending queued. A
 * worker fills in the reply and resumes the connection, upon which the library calls Access again
 * to send it. The mutex guards the queue, inFlight and stopping, while buffered is atomic and
 * bounds the body bytes held by all requests together.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace qxweb {

// One request from its headers to its reply; lives until the server says the request is over.
struct HttpServer::Pending {
    HttpServer* server = nullptr;
    MHD_Connection* connection = nullptr;
    HttpRequest request;
    size_t limit = 0;
    size_t reserved = 0;    // bytes counted against the server's buffered limit
    bool answered = false;  // a reply went out before the body was read (too large)
    // Set once the request is queued, so a further call of Access does not queue it twice.
    bool posted = false;
    // Set by the worker when the reply is complete, and read by the event thread after the resume.
    bool done = false;
    HttpReply reply;
};

namespace {

// Gives an empty text when the address is unknown or of another family than IPv4 and IPv6.
std::string Remote(MHD_Connection* c) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "";
    char text[INET6_ADDRSTRLEN] = "";
    const sockaddr* a = info->client_addr;
    if (a->sa_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
    else if (a->sa_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr, text, sizeof text);
    return text;
}

// An absent header and an empty one look the same to the caller.
std::string Header(MHD_Connection* c, const char* name) {
    const char* v = MHD_lookup_connection_value(c, MHD_HEADER_KIND, name);
    return v ? v : "";
}

MHD_Result Send(MHD_Connection* c, const HttpReply& reply) {
    // The library copies the body, so the reply may be a temporary, as in the refusals below.
    MHD_Response* r =
        MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    if (!r) return MHD_NO;
    if (!reply.contentType.empty()) MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    const MHD_Result ok = MHD_queue_response(c, unsigned(reply.status), r);
    // Drops only this function's reference; the queued response keeps its own until it is sent.
    MHD_destroy_response(r);
    return ok;
}

} // namespace

// The library calls Access several times per request: first with the headers, then for each piece
// of the body, then with no upload data at its end, and again after a resume. The Pending in
// *state carries the progress between these calls.
struct HttpCallbacks {
    static MHD_Result Access(void* cls, MHD_Connection* c, const char* url, const char* method, const char*,
                             const char* upload, size_t* uploadSize, void** state) {
        auto* server = static_cast<HttpServer*>(cls);
        auto* p = static_cast<HttpServer::Pending*>(*state);
        if (!p) {
            // Owned through *state and deleted in Completed, which runs however the request ends.
            p = new HttpServer::Pending;
            *state = p;
            p->server = server;
            p->connection = c;
            p->request.method = method;
            p->request.path = url;
            p->request.contentType = Header(c, MHD_HTTP_HEADER_CONTENT_TYPE);
            p->request.remote = Remote(c);
            p->limit = server->BodyLimit(p->request.contentType);
            // A declared length over the limit is refused before a byte of the body is read.
            const std::string length = Header(c, MHD_HTTP_HEADER_CONTENT_LENGTH);
            uint64_t declared = 0;
            if (!length.empty()) {
                auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), declared);
                // Refuses a length with trailing characters, such as "12a", and one too large for
                // 64 bits.
                if (ec != std::errc() || end != length.data() + length.size()) return MHD_NO;
                if (declared > p->limit) {
                    p->answered = true;
                    return Send(c, {413, "", ""});
                }
                // The whole declared length is counted before any of it arrives, so many large
                // uploads at once cannot pass the shared limit together.
                if (!server->Reserve(*p, size_t(declared))) {
                    p->answered = true;
                    return Send(c, {503, "", ""});
                }
                p->request.body.reserve(size_t(declared));
            }
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            if (p->answered) {
                *uploadSize = 0;
                return MHD_YES;
            }
            // A body without a declared length that outgrows the limit ends its connection.
            const size_t grown = p->request.body.size() + *uploadSize;
            if (grown > p->limit) return MHD_NO;
            // A body without a declared length reserves as it grows: pieces of 1000 and 500 bytes
            // ask for 1000 and then 1500 in total.
            if (grown > p->reserved && !server->Reserve(*p, grown)) return MHD_NO;
            p->request.body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        if (p->answered) return MHD_YES;
        // Must come before the test of posted, which is still true when the resumed connection
        // returns here for its reply.
        if (p->done) {
            p->answered = true;
            return Send(c, p->reply);
        }
        if (p->posted) return MHD_YES;
        HttpReply quick;
        // Runs on the event thread, where a slow quick handler would hold up the other connections
        // of that thread.
        if (server->quick && server->quick(p->request, quick)) {
            p->answered = true;
            return Send(c, quick);
        }
        {
            std::lock_guard lock(server->mutex);
            // Checked under the same lock that counts the request, so Stop either waits for it or
            // it gets a 503.
            if (server->stopping) {
                p->answered = true;
                return Send(c, {503, "", ""});
            }
            p->posted = true;
            // Suspended before a worker can resume it.
            MHD_suspend_connection(c);
            server->queue.push_back(p);
            ++server->inFlight;
        }
        server->wake.notify_one();
        return MHD_YES;
    }

    static void Completed(void* cls, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        auto* p = static_cast<HttpServer::Pending*>(*state);
        // Returns everything this request reserved; without it the shared count would only rise
        // until bodies were refused.
        if (p) static_cast<HttpServer*>(cls)->buffered -= p->reserved;
        delete p;
        *state = nullptr;
    }
};

HttpServer::HttpServer(Options o, QuickHandler q, Handler h)
    : options(std::move(o)), quick(std::move(q)), handler(std::move(h)) {}

HttpServer::~HttpServer() { Stop(); }

// Takes the total the request needs, not the increase: with 1000 reserved, 1500 adds 500 and 800
// adds nothing.
bool HttpServer::Reserve(Pending& p, size_t bytes) {
    const size_t more = bytes - std::min(bytes, p.reserved);
    size_t now = buffered.load();
    // A failed exchange reloads now and the limit is tested again, so two threads cannot both take
    // the last free bytes.
    do {
        if (now + more > options.bufferedLimit) return false;
    } while (!buffered.compare_exchange_weak(now, now + more));
    p.reserved += more;
    return true;
}

size_t HttpServer::BodyLimit(const std::string& contentType) const {
    // A prefix is compared because the boundary follows the type in the same header.
    return contentType.starts_with("multipart/form-data") ? options.multipartLimit : options.formLimit;
}

bool HttpServer::Start() {
    if (daemon) return true;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(options.port);
    if (::getaddrinfo(options.host.c_str(), service.c_str(), &hints, &found) != 0 || !found) return false;
    // Large enough for either family. The address is copied because the list it comes from is
    // freed before the daemon starts.
    sockaddr_storage addr{};
    std::memcpy(&addr, found->ai_addr, found->ai_addrlen);
    const bool v6 = found->ai_family == AF_INET6;
    ::freeaddrinfo(found);

    stopping = false;
    // Without the suspend flag the library does not allow the suspending that Access relies on.
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    if (v6) flags |= MHD_USE_IPv6;
    daemon = MHD_start_daemon(
        flags, uint16_t(options.port), nullptr, nullptr, &HttpCallbacks::Access, this, MHD_OPTION_SOCK_ADDR,
        reinterpret_cast<sockaddr*>(&addr), MHD_OPTION_THREAD_POOL_SIZE, unsigned(std::max(1, options.eventThreads)),
        MHD_OPTION_CONNECTION_LIMIT, options.maxConnections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        options.connectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT, options.idleSeconds,
        MHD_OPTION_LISTEN_BACKLOG_SIZE, 4096u, MHD_OPTION_NOTIFY_COMPLETED, &HttpCallbacks::Completed, this,
        MHD_OPTION_END);
    if (!daemon) return false;
    // With port 0 the system picks a free one, so the real port is asked for after the start.
    const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT);
    port = info ? int(info->port) : options.port;
    // Requests that arrive before the workers run wait in the queue; a worker tests the queue
    // before it sleeps.
    for (int i = 0; i < std::max(1, options.workers); ++i) workers.emplace_back([this] { WorkerLoop(); });
    return true;
}

void HttpServer::Stop() {
    if (!daemon) return;
    // Stops accepting connections but lets open ones go on. The listening socket passes to this
    // method, which closes it after the daemon has stopped.
    const int listening = int(MHD_quiesce_daemon(daemon));
    {
        std::unique_lock lock(mutex);
        stopping = true;
        wake.notify_all();
        // Every request a worker holds is finished and its connection resumed before the end.
        idle.wait(lock, [&] { return inFlight == 0; });
    }
    // Comes after the wait because libmicrohttpd must not be stopped while connections are
    // suspended.
    MHD_stop_daemon(daemon);
    // Makes a second Stop do nothing, such as the destructor's after an explicit call.
    daemon = nullptr;
    if (listening >= 0) ::close(listening);
    for (auto& t : workers) t.join();
    workers.clear();
}

void HttpServer::WorkerLoop() {
    for (;;) {
        Pending* p = nullptr;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || !queue.empty(); });
            // A stopping server still drains its queue: a worker leaves only when nothing is
            // queued.
            if (queue.empty()) return;
            p = queue.front();
            queue.pop_front();
        }
        try {
            // Runs outside the lock, so workers handle requests side by side and the handler must
            // bear parallel calls.
            p->reply = handler(p->request);
        } catch (const std::exception&) {
            p->reply = {500, "", ""};
        }
        // Set before the resume: from then on the event thread may send the reply and free p, so p
        // is not touched again.
        p->done = true;
        MHD_resume_connection(p->connection);
        {
            std::lock_guard lock(mutex);
            // Lowered only after the resume, since Stop takes zero to mean that no connection is
            // still suspended.
            --inFlight;
        }
        idle.notify_all();
    }
}

} // namespace qxweb
