#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameState.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class InputField;
class NetService;
} // namespace qx
class ScreenBridge;
struct AddInfo;

// The menu controller: prepares the maps folders and the player's own floor, reads the settings,
// reacts to the state the last game left behind, and owns the menu's windows, its message boxes,
// the nickname and the game starts. Room events of the networking service arrive here too.
class MenuScr : public qx::Component, public qx::NetCallbacks {
public:
    static inline qx::Ref<MenuScr> instance;
    // An online floor whose window the next menu start opens; -1 none.
    static inline int openFloorId = -1;
    // The challenge level started last, whose page the level window opens on; 0 none.
    static inline int lastLevelId = 0;

    // Where the packed text assets of the first start are found.
    static constexpr std::string_view MY_FLOOR_ASSET = "texts/MyFloor.txt";
    static constexpr std::string_view MY_FLOOR_PREVIEW_ASSET = "texts/MyFloor preview.txt";
    static constexpr std::string_view MY_FIRST_FLOOR_ASSET = "texts/MY FIRST FLOOR.txt";
    static constexpr std::string_view MY_FIRST_FLOOR = "MY FIRST FLOOR";
    static constexpr std::string_view TEST_NICKNAME = "zoxnafeku";
    // Window numbers past the ten list windows.
    static constexpr int FLOOR_WINDOW = 11;

    // The window objects, in the order of their numbers.
    qx::Ref<qx::GameObject> menu, options, room, createRoom, searchRoom, customiseRoom, story, levels,
        constructor, black;
    qx::Ref<qx::GameObject> lift;   // the floor browser
    qx::Ref<qx::GameObject> floorW; // the floor window
    std::vector<qx::Ref<qx::GameObject>> allWindows;

    qx::Ref<qx::InputField> _nickName;
    qx::Ref<qx::InputField> _searchRoom;
    qx::Ref<ScreenBridge> screenBridge;

    std::string compressedString;
    int story_id = 1;
    bool removeSoundFromStart = false;
    bool changeOfflineMode = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Short boxes under the scene's first canvas that remove themselves after a second.
    static void SimpleMsg(const std::string& text);
    static void errorMsg(const std::string& text);
    void MessageFromServer(const AddInfo& resp, bool isSuccess);
    // 0 plain text, 1 an error ("<ERR>..."), 2 a message ("<MSG>..."); with writeMsg the rest is shown.
    static int MsgIsError(const std::string& text, bool writeMsg);

    static void SetGameState(GameState state);
    static GameState GetGameState();

    // Shows the list window of that number and hides the others; 11 also shows the floor window.
    void OpenWindow(int number);
    // The window shown now: the name of the first active list window, else the floor browser's or
    // the floor window's, else empty.
    std::string OpenWindowName() const;
    static void CreateMyFloor(const std::string& floorName);
    void takeNickName();

    // ---- window switching
    void clkStart();
    void clkOptions();
    void clkCreateRoom();
    void clkSearchRoom();
    void clkCustomise();
    void clkConstructor();
    void clkBack();
    void clkLift();

    // ---- rooms
    void clkJoinRoom();
    void clkFindRandomRoom();
    void clkLeaveRoom();
    void clkReconnect();

    // ---- settings
    void clkOffline();
    void clkLang(int i);
    void ClkDeleteDownloadedFloors();
    void clkPrivacyPolicy();
    void clkAchivements();
    void clkCRUK();
    void clkErase();

    // ---- game starts
    void StartGame(int levelId);
    void StartStory(int chapter);
    void loadStoryScene();
    void ClkContinue();
    void clkStory();
    void clkStartGame();
    // The editor on a map under the maps folder ("myfloor/-1" is the own floor).
    void StartEditor(const std::string& mapName);
    void clkEditMyFloor();
    void clkEditFirstFloor();
    // A local map played as a custom map.
    void PlayCustomMap(const std::string& mapName);
    void clkPlayFirstFloor();

    void changeFromGame();
    // The map file kept compressed for joiners who lack it; false when it cannot be read.
    bool Compress(const std::string& mapName);

    // The room name of a team challenge game: a number below 99999.
    static std::string RandomRoomName();
    // What a team challenge room is created with.
    static qx::NetRoomOptions ChallengeRoomOptions(int levelId);
    // Whether content holds a scene of that name: starts of scenes not made yet are refused.
    static bool SceneExists(std::string_view name);

    void OnJoinedRoom() override;
    void OnJoinRoomFailed(qx::NetJoinError code, const std::string& message) override;
    void OnCreateRoomFailed(qx::NetJoinError code, const std::string& message) override;
    void OnJoinRandomFailed(qx::NetJoinError code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnNetObjectCreated(const qx::NetObject& object) override;
    void OnNetObjectDestroyed(int viewId) override;

private:
    qx::NetService& Net() const;
    void PrepareFolders();
    void ReadSettings();
    void ReactToPreviousGame(GameState last);
    void Show(const qx::Ref<qx::GameObject>& window, bool show);
    bool Shown(const qx::Ref<qx::GameObject>& window) const;
    qx::NetSubscription sub;
    int importListener = -1;
    int reopenFloorId = -1;
};
