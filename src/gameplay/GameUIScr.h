#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

class Dialog;
class GameCoinPanelScr;
class IUsable;
class PlayerGOscr;
class SuperTileScr;
namespace qx {
class Animator;
class GameObject;
class Text;
} // namespace qx

// The in-game interface of a play scene: the touch buttons and keys that steer the local hero, the
// control events logic blocks and scripts listen to, the use button, emotes, pause, the win, lose,
// star and text messages, restart, respawn, next level, leave and zoom.
class GameUIScr : public qx::Component {
public:
    static inline qx::Ref<GameUIScr> instance;
    static inline bool fromGame = false;
    // A finger (or the mouse standing in for one) has touched the screen in this run: the touch
    // buttons are shown from then on.
    static inline bool touchUsed = false;
    // Control events: true on press, false on release; OnPause true on pause, false on resume.
    static inline qx::Event<bool> OnLeft, OnRight, OnUp, OnDash, OnHook, OnZoom, OnPause;
    // The emote number, -1 for the draw button.
    static inline qx::Event<int> OnEmotion;

    static constexpr int ABILITY_LEFT = 0, ABILITY_RIGHT = 1, ABILITY_UP = 2, ABILITY_DASH = 3,
                         ABILITY_HOOK = 4, ABILITY_ZOOM_OUT = 5;

    // Found by name at creation.
    qx::Ref<qx::GameObject> goGameBtns, goLeft, goRight, goUp, goPower, goPower2, goUse, speakBtn, goSpeak,
        goRespawn, goResurect, goZoomOut, goPauseBtn;
    qx::Ref<qx::GameObject> goText, goPause, goWin, goLose, goOpenClose, goTakeStarMsg;
    // Set on the scene.
    qx::Ref<qx::GameObject> goRestart, goIsHost, drawBtn;
    qx::Ref<qx::Text> ttmLevel, ttmRoom, ttmText, ttmDead;
    qx::Ref<Dialog> dialog;
    qx::Ref<GameCoinPanelScr> coinPanel;
    qx::Ref<qx::Animator> anim;
    qx::Ref<IUsable> usable_stuff;

    int followId = 0;
    bool blockControll = false;
    bool isLeftBlocked = false, isRightBlocked = false, isUpBlocked = false, isDashBlocked = false,
         isHookBlocked = false, isZoomOutBlocked = false;
    bool isAllowed = false;
    bool blockForMind = false;
    float savedTime = 1;
    float checkTime = 1;
    float zspd = 4;
    std::string firstWordOnTTMLevel = "Level:";
    std::string firstWordOnTTMRoom = "Room:";
    qx::SceneEvent<int> OnEmot;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- control presses and releases (touch buttons and keys)
    void dLeft();
    void uLeft();
    void dRight();
    void uRight();
    void dUp();
    void uUp();
    void dDash();
    void uDash();
    void dPower2();
    void uPower2();
    void dZoomOut();
    void uZoomOut();

    // ---- use button
    void dUse();
    void uUse();
    void SetUse(IUsable* usable);
    void RemoveUse(IUsable* usable);

    // ---- buttons
    void clkSpeak(int n);
    void UnblockMind() { blockForMind = false; }
    void clkPause();
    void clkResume();
    void clkRestart();
    void ClkRestartLevel();
    void clkRestartAfterFinish();
    void clkNextLevel();
    void clkToRoom();
    void clkLeaveGame();
    void clkRespawn();
    void clkResurect();
    void clkStart();
    void ClkGodMode();
    void clkTest() {}
    void setControl(int) {}
    void clkControl() {}

    // ---- what the level and the world call
    void setRespawn(bool show);
    void setResurect(bool show, int checkpoint);
    void checkTTMDead(int checkpoint);
    void SetBlockControll(bool block, bool stopPlayer);
    void RefreshPower();
    // The walking and jump controls follow the level's abilities (a level that starts without the
    // jump, a power-up that gives it back) without showing or hiding any button.
    void FollowAbilities();
    void RefreshPower(int ability, bool remove, bool hide);
    void setPower(int power);
    void showWin();
    void writeFirst(const std::string& name);
    void GameOver();
    void takeStar(const std::string& name);
    void showText(const std::string& text, float seconds);
    void hideText();
    void ShowOpenClose();
    void TakeCoin();
    void killMe();
    void CheckHost();

    Dialog* GetDialog() const { return dialog.get(); }
    bool IsDialog() const;
    qx::Animator* GetAnimator() const { return anim.get(); }

private:
    enum class HeroInput { DownLeft, UpLeft, DownRight, UpRight, DownUp, Dash, LaunchHook, HideHook };
    // Fires the control event unless all control is blocked; false when the press stops there.
    bool Control(qx::Event<bool>& event, bool press, bool removed);
    // The control tiles hear of every press and release that gets through.
    void SuperTiles(void (SuperTileScr::*op)());
    // The local player's movement, even while its hero is dead.
    void Hero(HeroInput input);
    void ArrowColour(qx::GameObject* arrow, bool pressed);
    // While the local player is dead the arrows choose whom the camera follows; false ends the press.
    bool Spectate(int step);
    void ReadKeys();
    void ShowTouchButtons(bool show);
    void ApplyLayout();
    static void Show(qx::GameObject* go, bool show);
    qx::GameObject* Child(const char* path) const;
};
