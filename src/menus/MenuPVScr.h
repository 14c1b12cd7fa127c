#pragma once
#include <string>

#include "menus/MapTransfer.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {
class Engine;
class NetService;
} // namespace qx

// The lobby's networked object, one per player of a team room: the map request and its answer, the
// chat line and the kick travel through it. The local player's own object is `instance`.
class MenuPVScr : public qx::Component, public qx::NetViewHandler {
public:
    static inline qx::Ref<MenuPVScr> instance;
    static constexpr std::string_view TEMPLATE = "menuPV";

    int pv = 0;
    int owner = qx::kNoActor;
    MapTransfer::Chunks messages;
    std::string mes;
    std::string getMes;

    void OnDestroy() override;
    void AttachView(int viewId, int ownerActor);

    void callWantDownload();
    // Runs on the master: the map kept in the menu goes back to `player` in five chunks.
    void sendMap(int player);
    void CallSendMessageToChat(std::string text);
    void callKickPlayer(int player);
    void callSendMyStatus();

    void OnRemoteCall(const qx::NetCall& call) override;

    // ---- the lobby objects of the joined room, kept by the menu
    // The local player's object, made through the service as soon as a room is joined.
    static void SpawnLocal(qx::Engine& engine);
    // Another player's object (also those already in the room at the join).
    static void Build(qx::Engine& engine, const qx::NetObject& object);
    static void Remove(qx::Engine& engine, int viewId);
    static void RemoveAll(qx::Engine& engine);
    // The local player's object of that engine's room.
    static MenuPVScr* Local(qx::Engine& engine);

    // The received "getMessage" (sender stamped by the service).
    void getMessage(const MapTransfer::Chunks& chunks, int sender);
    void kickPlayer(int player, int sender);

private:
    qx::NetService& Net() const;
    qx::NetSubscription viewSub;
};
