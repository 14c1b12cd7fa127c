/*
 * Runs a room server inside the process and stands in for the network. A link's Send calls
 * straight into the server, and Deliver queues the answers in one inbox per connection id until
 * that link's Pump moves them out. Hub links hold the shared Impl weakly, so they go quiet once
 * the hub is gone.
 */
#include "platform/net/NetHub.h"

#include <limits>
#include <map>
#include <set>
#include <unordered_map>

namespace qx {

struct NetHub::Impl {
    explicit Impl(RoomLimits limits, std::string region)
        : server([this](RoomServerCore::ClientId id, const netmsg::ServerMsg& m) { Deliver(id, m); }, limits,
                 std::move(region)) {}

    void Deliver(RoomServerCore::ClientId id, const netmsg::ServerMsg& m) {
        auto it = inboxes.find(id);
        if (it == inboxes.end()) return;
        NetLinkEvent e;
        e.kind = NetLinkEvent::Kind::Message;
        e.msg = m;
        it->second.push_back(std::move(e));
    }

    RoomServerCore server;
    double now = 0;
    // Counts up from 1, as a link's id of 0 means not connected.
    RoomServerCore::ClientId nextId = 1;
    std::unordered_map<RoomServerCore::ClientId, std::vector<NetLinkEvent>> inboxes;
    std::map<const NetService*, RoomServerCore::ClientId> byClient;
    std::set<RoomServerCore::ClientId> dropped;
};

class NetHub::Link : public NetLink {
public:
    explicit Link(std::shared_ptr<Impl> hub) : hub(std::move(hub)) {}
    // keep is destroyed only after this body has run, so an offline link still reaches its server
    // to disconnect.
    ~Link() override { Close(); }

    bool Open(const std::string&) override {
        auto h = hub.lock();
        if (!h) return false;
        Close();
        id = h->nextId++;
        // Queued before the server hears of the id, so Opened comes ahead of anything Connected
        // sends.
        h->inboxes[id].push_back({NetLinkEvent::Kind::Opened, NetDisconnectCause::None, {}});
        h->server.Connected(id);
        if (owner) h->byClient[owner] = id;
        return true;
    }
    void Close() override {
        auto h = hub.lock();
        if (!h || !id) return;
        h->server.Disconnected(id);
        h->inboxes.erase(id);
        h->dropped.erase(id);
        if (owner) h->byClient.erase(owner);
        id = 0;
    }
    void Send(const netmsg::ClientMsg& msg) override {
        auto h = hub.lock();
        if (h && id && h->inboxes.count(id)) h->server.Handle(id, msg, h->now);
    }
    void Pump(std::vector<NetLinkEvent>& out) override {
        auto h = hub.lock();
        if (!h || !id) return;
        auto it = h->inboxes.find(id);
        if (it == h->inboxes.end()) return;
        for (auto& e : it->second) out.push_back(std::move(e));
        it->second.clear();
        // A dropped link keeps its id until its queue, with the Closed event, has been read; from
        // then on Send and Close do nothing until the next Open.
        if (h->dropped.erase(id)) {
            h->inboxes.erase(it);
            id = 0;
        }
    }

    std::weak_ptr<Impl> hub;
    RoomServerCore::ClientId id = 0;
    const NetService* owner = nullptr;
    std::shared_ptr<Impl> keep;  // set when the link owns its server (offline)
};

NetHub::NetHub(RoomLimits limits) : impl(std::make_shared<Impl>(limits, "local")) {}
NetHub::~NetHub() = default;

RoomLimits NetHub::Unlimited() {
    RoomLimits l;
    l.callsPerSecond = std::numeric_limits<double>::infinity();
    l.streamsPerSecond = std::numeric_limits<double>::infinity();
    l.chatLinesPerSecond = std::numeric_limits<double>::infinity();
    l.countsPeriod = 0;
    return l;
}

std::shared_ptr<NetClient> NetHub::NewClient(const std::string& nickName) {
    auto link = std::make_unique<Link>(impl);
    Link* raw = link.get();
    auto client = std::make_shared<NetClient>(std::move(link), false);
    // Open files the link under its owner for Drop to find, so this must be set before the client
    // connects.
    raw->owner = client.get();
    client->SetNickName(nickName);
    return client;
}

void NetHub::Advance(double seconds) {
    // Time moves only here: two calls of 0.5 from zero make 1.0. A private link's server is never
    // advanced and stays at 0.
    impl->now += seconds;
    impl->server.Tick(impl->now);
}

void NetHub::Drop(const NetService& client) {
    auto it = impl->byClient.find(&client);
    if (it == impl->byClient.end()) return;
    auto id = it->second;
    impl->byClient.erase(it);
    auto box = impl->inboxes.find(id);
    if (box == impl->inboxes.end()) return;
    impl->server.Disconnected(id);
    // Comes after Disconnected, so anything that call still queues for this id is read before the
    // timeout.
    box->second.push_back({NetLinkEvent::Kind::Closed, NetDisconnectCause::Timeout, {}});
    impl->dropped.insert(id);  // the link lets go once its client has read the timeout
}

RoomServerCore& NetHub::Server() { return impl->server; }

std::unique_ptr<NetLink> NetHub::PrivateLink() {
    auto server = std::make_shared<Impl>(Unlimited(), "offline");
    auto link = std::make_unique<Link>(server);
    // No hub holds this server, so the link must; otherwise it would die on return and Open would
    // fail.
    link->keep = std::move(server);
    return link;
}

OfflineNetService::OfflineNetService() : NetClient(NetHub::PrivateLink(), true) {}

} // namespace qx
