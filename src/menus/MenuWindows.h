#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// The windows that the floor browser and the lobby switch between, reached through instance.
class MenuWindows : public qx::Component {
public:
    static inline qx::Ref<MenuWindows> instance;

    qx::Ref<qx::GameObject> menu, lift, floor, account, createRoom, searchRoom, hardLevel, room, lobbyMod;

    void Awake() override;
    void OnDestroy() override;

    // Hides every window but the lobby moderator's.
    void CloseAll();
    // The floor window's and the lobby moderator window's own components come with their windows.
    qx::GameObject* GetFloorWindow() const { return floor.get(); }
    qx::GameObject* GetLobbyModWindow() const { return lobbyMod.get(); }
};
