#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {
class NetService;
}

// The level's room controller. In a solo game it puts the player into the shared room of the level
// being played (room property "map" names the level), creating it when none can be joined, and has
// the level controller swap the offline hero for a networked one; it carries the leave sequence and
// the in-level kick. Team games arrive already in their room and are left alone.
class GameNetScr : public qx::Component, public qx::NetCallbacks {
public:
    static inline qx::Ref<GameNetScr> instance;

    bool leave = false;
    qx::NetProps expectedCustomRoomProperties;
    bool isOpen = true;
    bool changeScene = false;
    bool replaceHero = true;

    void Awake() override;
    void OnDestroy() override;

    // The value of "map" for the level being played: "floor_<id>", "story_<chapter>" or
    // "solo<level name>".
    static std::string LevelKey();
    // "f" for a floor, "s" for a story chapter, "h" for anything else.
    static std::string RoomType();

    void TryConnect();
    void findRoom();
    void CreateRoom();
    void GoLeave(bool changeScene, bool replaceHero);
    // The kick, sent through the level's view to everyone; only the master's is obeyed.
    void callKickMe(int actor);
    // The received kick (sender stamped by the service).
    void kickMe(int actor, int sender);
    bool isOffline() const;
    void ShowRoomProperties();
    void TestFunc() {}

    void OnConnectedToMaster() override;
    void OnDisconnected(qx::NetDisconnectCause) override;
    void OnJoinedLobby() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(qx::NetJoinError, const std::string&) override;
    void OnJoinRandomFailed(qx::NetJoinError, const std::string& message) override;
    void OnCreateRoomFailed(qx::NetJoinError, const std::string& message) override;
    void OnLeftRoom() override;

private:
    qx::NetService& Net() const;
    // The automatic level room: the level's key, eight players, listed with "map", "mode", "type".
    qx::NetRoomOptions LevelRoomOptions() const;
    qx::NetSubscription sub;
};
