/*
 * Provides the set-up for the hub and offline tests: an in-process hub, clients polled by hand,
 * and a recorder that turns callbacks into text lines. A test acts through a client, runs one or
 * more frames so that events are delivered, and then compares or searches the recorded lines. The
 * fixture keeps clients and recorders under the same index, so Rec(i) belongs to clients[i].
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/NetHub.h"

namespace qx::test {

// Whether a client in the lobby lists the room now (its events polled first).
inline bool ListsRoom(NetService& lobby, const std::string& name) {
    lobby.Poll();
    const auto& rooms = lobby.RoomList();
    for (const NetRoomInfo& r : rooms)
        if (r.name == name && !r.removed) return true;
    return false;
}

// Writes every event it hears as a short line, and every call to its view.
class Recorder : public NetCallbacks, public NetViewHandler {
public:
    // Registers twice: sub brings the service-wide events, view brings the calls and streams
    // addressed to viewId. A second recorder on the same client therefore hears the room events as
    // well.
    explicit Recorder(NetService& s, int viewId = 1) : service(s) {
        sub = s.Subscribe(*this);
        view = s.RegisterView(viewId, *this);
    }
    void OnConnected() override { Add("connected"); }
    void OnConnectedToMaster() override { Add("master"); }
    void OnDisconnected(NetDisconnectCause c) override { Add("disconnected " + std::to_string(int(c))); }
    void OnJoinedLobby() override { Add("lobby"); }
    void OnRoomListUpdate(const std::vector<NetRoomInfo>& rooms) override {
        for (auto& r : rooms) {
            std::string line = "list " + r.name;
            line += r.removed ? std::string(" removed") : std::string(" ").append(std::to_string(r.playerCount));
            Add(line);
        }
    }
    void OnCreatedRoom() override { Add("created"); }
    void OnCreateRoomFailed(NetJoinError e, const std::string&) override { Add("create failed " + std::to_string(int(e))); }
    // Dereferences the current room, so the service must have set it before it reports the join.
    void OnJoinedRoom() override { Add("joined " + service.CurrentRoom()->name); }
    void OnJoinRoomFailed(NetJoinError e, const std::string&) override { Add("join failed " + std::to_string(int(e))); }
    void OnJoinRandomFailed(NetJoinError e, const std::string&) override { Add("random failed " + std::to_string(int(e))); }
    void OnLeftRoom() override { Add("left"); }
    void OnPlayerEnteredRoom(const NetPlayer& p) override { Add("entered " + std::to_string(p.actor)); }
    void OnPlayerLeftRoom(const NetPlayer& p) override { Add("gone " + std::to_string(p.actor)); }
    void OnMasterClientSwitched(const NetPlayer& p) override { Add("master is " + std::to_string(p.actor)); }
    void OnRoomPropertiesUpdate(const NetProps& c) override {
        for (auto& [k, v] : c) Add("room " + k + "=" + v.ToText());
    }
    void OnPlayerPropertiesUpdate(const NetPlayer& p, const NetProps& c) override {
        for (auto& [k, v] : c) Add("player " + std::to_string(p.actor) + " " + k + "=" + v.ToText());
    }
    void OnNetObjectCreated(const NetObject& o) override { Add("object " + std::to_string(o.viewId) + " " + o.prefab); }
    void OnNetObjectDestroyed(int viewId) override { Add("object gone " + std::to_string(viewId)); }
    void OnLoadScene(const NetValue& s, bool onJoin) override { Add(std::string(onJoin ? "scene on join " : "scene ") + s.ToText()); }
    // Each argument is preceded by a space, so a call without any ends at the sender: "call ping
    // from 2".
    void OnRemoteCall(const NetCall& c) override {
        std::string args;
        for (auto& a : c.args) {
            args += ' ';
            args += a.ToText();
        }
        Add("call " + c.method + " from " + std::to_string(c.sender) + args);
    }
    void OnStream(int sender, const NetValue& d) override { Add("stream from " + std::to_string(sender) + " " + d.ToText()); }

    // Matches whole lines and leaves them in place, so an old event keeps answering true until
    // Take empties the list.
    bool Heard(const std::string& line) const {
        for (auto& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    // Declared after lines and so destroyed before it: the registrations end while the vector they
    // write to still exists.
    NetSubscription sub, view;

private:
    void Add(std::string s) { lines.push_back(std::move(s)); }
    NetService& service;
};

inline NetRoomOptions LevelRoom(const std::string& map) {
    NetRoomOptions o;
    o.maxPlayers = 8;
    o.props = {{"map", map}, {"type", "f"}, {"mode", 0}, {"mapHash", "abc"}};
    // mapHash is in the props but left out of the lobby keys, which lets a test tell room data
    // from what the lobby shows.
    o.lobbyKeys = {"map", "mode", "type"};
    return o;
}

// A hub with clients that each keep a recorder; Frame() is one frame on every client.
struct HubFixture : ::testing::Test {
    // Members are destroyed in reverse order: recorders first, then the client pointers, then the
    // hub.
    NetHub hub;
    std::vector<std::shared_ptr<NetClient>> clients;
    std::vector<std::unique_ptr<Recorder>> recorders;

    NetClient& Add(const std::string& nick) {
        clients.push_back(hub.NewClient(nick));
        recorders.push_back(std::make_unique<Recorder>(*clients.back()));
        return *clients.back();
    }
    Recorder& Rec(size_t i) { return *recorders[i]; }
    void Frame(int n = 1) {
        for (int k = 0; k < n; ++k)
            for (auto& c : clients) c->Poll();
    }
    // n ready clients in room "r", joined in order (actors 1..n, the first is master), events cleared.
    std::vector<NetClient*> Team(int n) {
        std::vector<NetClient*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(&Ready(std::string(1, char('a' + i))));
            if (i == 0) out.back()->CreateRoom("r", LevelRoom("m"));
            else out.back()->JoinRoom("r");
            Frame();
        }
        for (auto& r : recorders) r->Take();
        return out;
    }
    // Connected and ready, events cleared.
    NetClient& Ready(const std::string& nick) {
        NetClient& c = Add(nick);
        c.Connect("");
        // All clients are polled here, yet the new recorder alone is cleared; events the others
        // receive meanwhile stay recorded.
        Frame(2);
        recorders.back()->Take();
        return c;
    }
};

} // namespace qx::test
