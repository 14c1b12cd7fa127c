#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class PlayerButtonInGameScr;
class PlayerGOscr;
namespace qx {
class GameObject;
}

// The host's in-game player list under the host marker: a row per player, each with a kick button.
class GameNetUIScr : public qx::Component {
public:
    static inline qx::Ref<GameNetUIScr> instance;

    qx::Ref<qx::GameObject> goIsHost;
    qx::Ref<qx::GameObject> goPlayerList;        // "playerList" under the host marker
    qx::Ref<qx::GameObject> goPlayerListContent; // where rows go
    qx::Ref<qx::GameObject> pPlayerInGameBtn;    // the row template, an inactive object in the scene
    std::vector<qx::Ref<PlayerButtonInGameScr>> pbList;

    void Awake() override;
    void clkHost();
    void addPlayerToList(PlayerGOscr* player);
    void removePlayer(PlayerGOscr* player);
};

// One row of the host's player list.
class PlayerButtonInGameScr : public qx::Component {
public:
    qx::Ref<PlayerGOscr> player;
    qx::Ref<qx::GameObject> kickBtn;

    void setInfo(PlayerGOscr* who);
    void click();
    void clkKick();
};
