/*
 * Declares the component that holds the room's player rows and follows the room through network
 * callbacks. The callbacks change playerList through addPlayer, RemoveRow and Clear, and the row
 * queries read it. Its subscription lasts from Awake to OnDestroy, so the list also follows the
 * room between those two while its window is closed.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"

namespace qx {
class GameObject;
class NetService;
} // namespace qx
class PlayerButtonScr;

// The joined room's player rows, kept in step with the room's players; answers the master's
// question whether everybody is ready.
class PlayerListMenuScr : public qx::Component, public qx::NetCallbacks {
public:
    static constexpr float ROW_HEIGHT = 58.f;
    // At most one row per actor; entries can turn null when a row is destroyed elsewhere, so test
    // each before use.
    std::vector<qx::Ref<PlayerButtonScr>> playerList;
    std::string _playerButtonPrefab = "menu/lobby/PlayerRow";
    qx::Ref<qx::GameObject> _content;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void refreshPlayerList();
    void addPlayer(int actor);
    void kickPlayer(int actor);
    void FindMaster();
    void showGotMap();
    bool isAllPlayersHaveMap(bool unused = false);
    void ShowChatMessage(int actor, const std::string& text);
    void Clear();
    PlayerButtonScr* Row(int actor) const;

    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const qx::NetPlayer& p) override;
    void OnPlayerLeftRoom(const qx::NetPlayer& p) override;
    void OnPlayerPropertiesUpdate(const qx::NetPlayer&, const qx::NetProps&) override;

private:
    qx::NetService& Net() const;
    void RemoveRow(int actor);
    void CountPlayers();
    qx::NetSubscription sub;
};
