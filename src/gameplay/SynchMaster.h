#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"

class IRefresh;
class MoveGO;
class CommonObjScr;
class GroundRefreshScr;
struct WorldCensus;

// The play scene's registry of objects that carry level state. At level start it walks the level
// once and lets every refreshable object remember its start; at every respawn it puts the level
// back. In a team room the master sends a joining player the state of every networked object.
class SynchMaster : public qx::Component, public qx::NetCallbacks, public qx::NetViewHandler {
public:
    // The scene view that carries "goSyncCOS".
    static constexpr int VIEW_ID = 2;

    static inline qx::Ref<SynchMaster> instance;

    // A refreshable object: the interface, and the component that carries it so that a destroyed
    // one is skipped.
    struct RefreshEntry {
        qx::Ref<qx::Component> owner;
        IRefresh* ir = nullptr;
    };

    qx::Ref<qx::GameObject> recreate; // optional: rebuilt from this on every respawn
    qx::Ref<qx::GameObject> oldRecreate;
    std::vector<qx::Ref<MoveGO>> PMSlist;
    std::vector<qx::Ref<CommonObjScr>> COSlist; // inactive ones included
    std::vector<RefreshEntry> IRList;
    std::vector<qx::Ref<GroundRefreshScr>> grsList;
    std::vector<qx::Ref<qx::GameObject>> destroyOnRefresh;

    void Awake() override;
    // One walk of the level under root, in tree order (an object, then its children in order).
    static WorldCensus Census(qx::Transform* root);

    // With checkForDouble an object already listed is not added again.
    void AddRefreshTile(IRefresh* obj, bool checkForDouble);
    void RemoveRefreshTile(IRefresh* obj);
    void AddToGroundList(GroundRefreshScr* obj);
    void GroundRefresh();
    void refresh();

    // The state arrays of "goSyncCOS", in COSlist order.
    struct SyncState {
        std::vector<qx::Vector3> positions;
        std::vector<int> actIds;
        std::vector<int> states;
        std::vector<int> players;
    };
    SyncState CollectSync() const;
    // Applies a late joiner's state: entries below the shortest of the arrays and the list.
    void ApplySync(const SyncState& s);
    // On the master in team mode: the state of every networked object to a player who joined.
    void COSSync(int actor);
    // Receiver of "goSyncCOS": only from the master, with one entry per object of the registry.
    void goSyncCOS(const qx::NetArgs& args, int sender);

    void OnPlayerEnteredRoom(const qx::NetPlayer& player) override;
    void OnRemoteCall(const qx::NetCall& call) override;

private:
    // Lists what the walk found and lets every refreshable object remember its start.
    void Register(WorldCensus& census);
    qx::NetSubscription viewSub;
    qx::NetSubscription roomSub;
    void MakeRecreate();
};

// What one walk of a level finds for its start: the level controller and the sync master both wake
// then, and a walk touches every component of a map's thousands of objects.
struct WorldCensus {
    qx::Transform* root = nullptr;
    std::int64_t frame = -1;  // taken in this frame
    std::size_t objects = 0;  // with this many objects in the engine
    std::vector<CommonObjScr*> activeCommons;  // every common object of the active objects
    std::vector<qx::Ref<MoveGO>> movers;       // the first of each object, inactive ones included
    std::vector<qx::Ref<CommonObjScr>> commons; // likewise
    std::vector<SynchMaster::RefreshEntry> refreshers;
};
