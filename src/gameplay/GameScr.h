#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"

class MapInfo;
class PlayerGOscr;
class CheckPointScr;
class CommonObjScr;
class ICarried;
class GameEventsScr;
class StoryScr;
class SuperTileScr;
class IBody;
struct WorldCensus;
namespace qx {
class Collider2D;
class NetService;
} // namespace qx

// The level controller of a play scene: game type and mode, the checkpoints, the player objects and
// the lives, the spawn at the current stage, deaths and the respawn of the room, the star, the win,
// the restart and players who leave. Online it keeps every client in step through remote calls;
// offline, and in solo mode where a call concerns the local player only, it runs the same handlers
// directly.
class GameScr : public qx::Component, public qx::NetCallbacks, public qx::NetViewHandler {
public:
    // The scene view that carries the level's remote calls.
    static constexpr int VIEW_ID = 1;
    static constexpr const char* PLAYER_TEMPLATE = "PlayerGO";
    // The music's volume drop per physics step while a won chapter hands over to the next.
    static constexpr float STORY_MUSIC_FADE = 0.02f;

    static inline qx::Ref<GameScr> instance;
    static inline int mode = 0;     // 0 solo, 1 team
    static inline int gameType = 0; // MyConst::MAP_TYPE_*
    static inline bool isRestart = false;
    // The floor being played, set by whoever starts a map scene; none for built-in levels.
    static inline std::optional<FloorFileInfo> loadMapInfo;

    // Scene values.
    bool OnlyOffline = false;
    bool bossRoom = false;
    bool noSaves = false;
    std::string levelName;

    bool isDash = true;
    bool isHook = true;
    bool isLeft = true;
    bool isRight = true;
    bool isUp = true;
    bool isZoomOut = true;

    int team_live = 20;
    int deathCount = 0;
    qx::Ref<PlayerGOscr> player;
    qx::Ref<PlayerGOscr> offlinePlayer;
    qx::Ref<StoryScr> sts;
    qx::Ref<GameEventsScr> gameEventsScr;
    bool starTaked = false;
    bool changedOffline = false;
    std::vector<qx::Ref<CommonObjScr>> comMas;
    // The level's active keys, and the component that carries each so that a destroyed one is skipped.
    struct CarriedEntry {
        qx::Ref<qx::Component> owner;
        ICarried* key = nullptr;
    };
    std::vector<CarriedEntry> keyMassive;
    int stage = 0;
    std::vector<qx::Ref<CheckPointScr>> checkPointsList;
    std::vector<qx::Ref<PlayerGOscr>> playerList;
    // The control tiles the in-game interface tells of the player's control presses.
    std::vector<qx::Ref<SuperTileScr>> superTileList;
    bool isHeroIntersection = false;
    bool isWin = false;      // the level was won (the win panel shown, or a chapter moving on)
    bool isGameOver = false; // the game-over panel was shown
    qx::Ref<qx::GameObject> worldGo;
    bool haveDied = false;
    double startTime = 0;
    float timeForWin = 0;
    bool heroIsInvinceble = false;
    bool isLoaded = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Applies a map header: sky colour, dash and hook, camera width and bounds, and for headers of
    // version above 0 the play options beside this controller.
    void SetMainInfo(const MapInfo& mapInfo);
    void CheckGameType();

    // ---- players
    void CreateOfflinePlayer();
    // Through the networking service: the other clients build their copies of it.
    void CreateOnlinePlayer();
    void tryJoinRoom();
    // The solo game's room was joined: the offline hero gives way to a networked one.
    void ReplaceHeroForOnline();
    // The room was left (or a networked hero won): the kept offline hero comes back.
    void ReplaceHeroForOffline();
    // True when no room is joined or the player asked for offline play.
    static bool isOffline();
    static bool forMe(const qx::GameObject* object, bool onlyBody);
    static bool forMe(const qx::Collider2D* collider);
    static bool forMeAndMyStuff(const qx::GameObject* object);
    static bool forMyStuff(const qx::Collider2D* collider);
    static IBody* forBody(const qx::Collider2D* collider);
    PlayerGOscr* getMyPlayer() const;
    const std::vector<qx::Ref<CheckPointScr>>& getCPS() const { return checkPointsList; }
    // Checkpoint n, or null outside the list.
    CheckPointScr* CheckPoint(int n) const;
    const std::vector<qx::Ref<CommonObjScr>>& GetComMas() const { return comMas; }
    // The walk of the level this start took, once (null after that or without a world).
    std::shared_ptr<WorldCensus> TakeCensus() { return std::move(census); }
    GameEventsScr* GetGameEvents() const { return gameEventsScr.get(); }
    int GetTeamLive() const { return team_live; }
    int GetDeathCount() const { return deathCount; }
    void IDie();

    // ---- lives, deaths, checkpoints
    void SetTeamLive(int n);
    void AddTeamLive(int n);
    void RefreshTextOnCPs();
    void ChangeTextOnCP(const std::string& text);
    void checkHeroes();
    void callAllDie();
    void GameOver();
    void respawnTo(int checkpoint);
    void RespawnFromStage();
    // The local hero of a story chapter comes back at this stage: the chapter clears what it spawned
    // near that checkpoint.
    void StoryHeroDie(int checkpoint);
    // The player leaves the level from its pause panel.
    void Exit();
    void SetCP(int n);
    void callToCheckPoint(int checkpoint, int actor);
    void callResurectAfterStage(int checkpoint);
    int allDeadAfter(int checkpoint) const;
    void goRespawnFrom(int stage);

    // ---- end of the level
    void Win(int actor);
    void soloWinGame();
    void callWinTheGame(int actor);
    void goRestart();
    void Restart();
    // The room's restart: a team room reloads together from its master, a solo room's players each
    // start again on their own.
    void RestartRoom();
    void callTakeStar(int actor);
    void kickPlayer(int actor);
    int findPlayer(int actor) const;
    PlayerGOscr* GetPlayerGo(int actorNumber) const;

    // ---- shared actions
    void CallAct(int index, int act, qx::Vector3 vec, bool onlySolo);
    void DoActOfl(int index, int act, qx::Vector3 vec);
    // A finished finger drawing goes to the other players of the room; offline it stays local.
    void CallSendPicture(const std::vector<qx::Vector3>& points, qx::Color color);
    // A boss part was hit here: offline the boss takes it at once, online every client of the room does.
    void callHitBoss(int hbt_id);

    // ---- remote call handlers; sender is the actor number the service stamped on the call. A
    // refused call changes nothing and logs one line with the call's name and sender.
    void DoAct(int index, int act, int actor, qx::Vector3 vec, int sender);
    void allDie(int lives, int stage, int sender);
    void WinTheGame(int actor, int sender);
    void rpcRestart(int sender);
    void TakeStar(int actor, int sender);
    void GoCheckPoint(int checkpoint, int actor, int sender);
    void goResurectAfterStage(int checkpoint, int sender);
    void kickMe(int actor, int sender);
    // A boss hit from the master, or from the player it names within a few hits a second.
    void hitBoss(int hbt_id, int actor, int sender);
    // Shows another player's drawing in that player's trousers colour.
    void drawLine(const std::vector<qx::Vector2>& points, int sender);
    // The player object's revival at a checkpoint, which always goes through the service.
    void SendReviveStage(PlayerGOscr& who, int checkpoint);

    // ---- the room as this client sees it
    qx::NetService& Net() const;
    int LocalActor() const;
    bool IsMasterClient() const;
    int MasterActor() const;
    bool InRoom() const;
    // Whether heroes collide and stand on each other, switched for every hero of the running level.
    void SetHeroIntersection(bool on);

    // ---- the networking service's deliveries
    void OnRemoteCall(const qx::NetCall& call) override;
    void OnPlayerLeftRoom(const qx::NetPlayer& player) override;
    void OnRoomPropertiesUpdate(const qx::NetProps& changed) override;
    void OnLeftRoom() override;
    void OnNetObjectCreated(const qx::NetObject& object) override;
    void OnNetObjectDestroyed(int viewId) override;

    // The level's state for reports: game type, mode, lives, stage, deaths, coins, won.
    nlohmann::json Summary() const;

private:
    void SpawnNetworkedAtStage();
    void DropNetworkedCopy(qx::GameObject* go);
    void ReloadScene();
    void Rpc(const char* method, qx::NetTarget target, qx::NetArgs args);
    PlayerGOscr* BuildPlayer(const qx::NetObject& object, bool mine);

    qx::NetSubscription viewSub;
    qx::NetSubscription roomSub;
    std::map<int, qx::Ref<qx::GameObject>> netObjects; // view id → the copy built here
    std::map<int, std::vector<double>> bossHitTimes;    // sender → times of its recent boss hits
    // The level walk of this start, until the sync master takes it.
    std::shared_ptr<WorldCensus> census;
    bool Refuse(std::string_view call, int sender, std::string_view why) const;
};
