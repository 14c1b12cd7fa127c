/*
 * Turns touch buttons and keys into moves of the local hero and drives the panels of a play scene.
 * A walk, jump, dash or hook input passes through Control, which fires its static event, then goes
 * to the control tiles through SuperTiles and, where the hero reacts, to its movement through
 * Hero. While the local player is dead the arrows also move the camera between players. Awake
 * finds the child objects, then Start reads the level's abilities and applies the button layout.
 * blockControll stops that whole path, whereas a control's own blocked flag stops a press only
 * after its event has fired.
 */
#include "gameplay/GameUIScr.h"

#include "foundation/MyConst.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameCoinPanelScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/IUsable.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SensorConfigurator.h"
#include "gameplay/WinScreenScr.h"
#include "multiplayer/GameNetScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/net/NetService.h"
#include "platform/render/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "presentation/MyLineDrawMouseScr.h"
#include "presentation/sound/MyMusicBox.h"
#include "world/CheckPointScr.h"
#include "world/SuperTileScr.h"

QX_COMPONENT(GameUIScr) {
    // CheckHost, UnblockMind and hideText are also started by name through Invoke and
    // InvokeRepeating, so renaming one means changing its string there too.
    r.field("goRestart", &GameUIScr::goRestart)
        .field("goIsHost", &GameUIScr::goIsHost)
        .field("drawBtn", &GameUIScr::drawBtn)
        .field("ttmLevel", &GameUIScr::ttmLevel)
        .field("ttmRoom", &GameUIScr::ttmRoom)
        .field("ttmText", &GameUIScr::ttmText)
        .field("dialog", &GameUIScr::dialog)
        .field("anim", &GameUIScr::anim)
        .field("isAllowed", &GameUIScr::isAllowed)
        .field("checkTime", &GameUIScr::checkTime)
        .field("zspd", &GameUIScr::zspd)
        .field("OnEmot", &GameUIScr::OnEmot)
        .method("dLeft", &GameUIScr::dLeft)
        .method("uLeft", &GameUIScr::uLeft)
        .method("dRight", &GameUIScr::dRight)
        .method("uRight", &GameUIScr::uRight)
        .method("dUp", &GameUIScr::dUp)
        .method("uUp", &GameUIScr::uUp)
        .method("dDash", &GameUIScr::dDash)
        .method("uDash", &GameUIScr::uDash)
        .method("dPower2", &GameUIScr::dPower2)
        .method("uPower2", &GameUIScr::uPower2)
        .method("dZoomOut", &GameUIScr::dZoomOut)
        .method("uZoomOut", &GameUIScr::uZoomOut)
        .method("dUse", &GameUIScr::dUse)
        .method("uUse", &GameUIScr::uUse)
        .method("clkSpeak", &GameUIScr::clkSpeak)
        .method("UnblockMind", &GameUIScr::UnblockMind)
        .method("clkPause", &GameUIScr::clkPause)
        .method("clkResume", &GameUIScr::clkResume)
        .method("clkRestart", &GameUIScr::clkRestart)
        .method("ClkRestartLevel", &GameUIScr::ClkRestartLevel)
        .method("clkRestartAfterFinish", &GameUIScr::clkRestartAfterFinish)
        .method("clkNextLevel", &GameUIScr::clkNextLevel)
        .method("clkToRoom", &GameUIScr::clkToRoom)
        .method("clkLeaveGame", &GameUIScr::clkLeaveGame)
        .method("clkRespawn", &GameUIScr::clkRespawn)
        .method("clkResurect", &GameUIScr::clkResurect)
        .method("clkStart", &GameUIScr::clkStart)
        .method("ClkGodMode", &GameUIScr::ClkGodMode)
        .method("clkTest", &GameUIScr::clkTest)
        .method("setControl", &GameUIScr::setControl)
        .method("clkControl", &GameUIScr::clkControl)
        .method("hideText", &GameUIScr::hideText)
        .method("CheckHost", &GameUIScr::CheckHost)
        .method("killMe", &GameUIScr::killMe)
        .order(-300);
}

// Looks a child up by its path below this object. A missing child gives null, which Show and the
// other users of the stored references accept, so a scene may leave out parts of the interface.
qx::GameObject* GameUIScr::Child(const char* path) const {
    qx::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Acts only when the object's own active flag differs, so repeated calls such as the timed
// CheckHost do not switch it again. Null is ignored.
void GameUIScr::Show(qx::GameObject* go, bool show) {
    if (go && go->activeSelf() != show) go->SetActive(show);
}

void GameUIScr::Awake() {
    instance = this;
    fromGame = true;
    goGameBtns = Child("gameBtns");
    goPauseBtn = Child("gameBtns/pauseBtn");
    goLeft = Child("gameBtns/left");
    goRight = Child("gameBtns/right");
    goUp = Child("gameBtns/up");
    goPower = Child("gameBtns/power");
    goPower2 = Child("gameBtns/power2");
    goUse = Child("gameBtns/useBtn");
    speakBtn = Child("gameBtns/speakBtn");
    goSpeak = Child("gameBtns/speakGO");
    goRespawn = Child("gameBtns/respawnBtn");
    goResurect = Child("gameBtns/resurectBtn");
    goZoomOut = Child("gameBtns/zoomOut");
    if (qx::GameObject* coin = Child("gameBtns/Coin")) coinPanel = coin->GetComponent<GameCoinPanelScr>();
    goText = Child("text");
    goPause = Child("pauseGO");
    goWin = Child("win");
    goLose = Child("lose");
    goOpenClose = Child("openclose");
    goTakeStarMsg = Child("takeStarMsg");
    if (qx::GameObject* dead = Child("gameBtns/resurectBtn/deadTTM"))
        ttmDead = dead->GetComponent<qx::Text>();
    // A label set on the scene wins; the search below the text object is the fallback.
    if (!ttmText && goText) ttmText = goText->GetComponentInChildren<qx::Text>(true);
    ArrowColour(goLeft, false);
    ArrowColour(goRight, false);
    GameScr* gs = GameScr::instance.get();
    Show(goPower, gs && gs->isDash);
    Show(goPower2, gs && gs->isHook);
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY || GameScr::mode != 1) {
        Show(goIsHost, false);
    } else {
        // Runs once now and then at intervals of checkTime, so the host mark follows a change of
        // master client during play.
        CheckHost();
        InvokeRepeating("CheckHost", checkTime, checkTime);
    }
    // clkPause appends the values to these words: a floor reads "Owner:" and its creator, other
    // states read "Level:" and the level name.
    if (MyConst::gameState == GameState::Floor) {
        firstWordOnTTMLevel = "Owner:";
        firstWordOnTTMRoom = "Name:";
    } else {
        firstWordOnTTMLevel = "Level:";
        firstWordOnTTMRoom = "Room:";
    }
}

void GameUIScr::Start() {
    GameScr* gs = GameScr::instance.get();
    // Restart is offered offline, in mode 0, and on a custom map with at most one player in the
    // room. The players are counted here once, so someone who joins later does not change the
    // answer.
    bool restart = GameScr::isOffline() || GameScr::mode == 0;
    if (!restart && gs && GameScr::gameType == MyConst::MAP_TYPE_CASTOM)
        restart = gs->Net().Players().size() <= 1;
    Show(goRestart, restart);
    FollowAbilities();
    ApplyLayout();
    if (!touchUsed) ShowTouchButtons(false);
}

// Left, right and up go by the blocked flags, while dash and hook ask the level directly. The
// pause, speak and use buttons are not touched.
void GameUIScr::ShowTouchButtons(bool show) {
    GameScr* gs = GameScr::instance.get();
    Show(goLeft, show && !isLeftBlocked);
    Show(goRight, show && !isRightBlocked);
    Show(goUp, show && !isUpBlocked);
    Show(goPower, show && gs && gs->isDash);
    Show(goPower2, show && gs && gs->isHook);
    Show(goZoomOut, show);
}

void GameUIScr::OnDestroy() {
    // timeScale is static and outlives the scene, so leaving while paused would carry the stopped
    // time into the next one.
    qx::Time::timeScale = 1;
    // Another object may already have registered itself in its Awake; clearing without this test
    // would drop that one.
    if (instance.get() == this) instance.reset();
}

void GameUIScr::ApplyLayout() {
    const auto& layout = SensorConfigurator::controls;
    // A layout with too few entries is ignored as a whole, and the buttons keep their places from
    // the scene.
    if (layout.size() < SensorLayout::CONTROL_COUNT) return;
    // The order must match the entries of the layout, since both are read with the same index.
    // There are ten slots here, so CONTROL_COUNT must not exceed ten.
    qx::GameObject* byEntry[] = {
        goPauseBtn, goLeft,   goRight,  goUp,
        goPower,    goPower2, speakBtn, coinPanel ? coinPanel->gameObject() : nullptr,
        goUse,      goZoomOut};
    for (size_t i = 0; i < SensorLayout::CONTROL_COUNT; ++i) {
        if (!byEntry[i]) continue;
        auto* rt = qx::RectTransform::Of(byEntry[i]);
        rt->anchoredPosition = {layout[i].posX, layout[i].posY};
        // Entries 1 to 5 (left, right, up, power, power2) also take a size; the pause button at 0
        // and those from 6 on are only moved.
        if (i >= 1 && i <= 5) rt->sizeDelta = {layout[i].sizeX, layout[i].sizeY};
    }
}

// The tint goes on the graphic of the first child, not on the button's own, so the icon has to
// stay the first child.
void GameUIScr::ArrowColour(qx::GameObject* arrow, bool pressed) {
    if (!arrow || arrow->transform()->childCount() == 0) return;
    if (auto* icon = arrow->transform()->GetChild(0)->gameObject()->GetComponent<qx::Graphic>())
        icon->color = pressed ? MyConst::UI_COLOR_PRESSED : MyConst::MAIN_UI_COLOR_ALP;
}

// ---- keys

void GameUIScr::Update() {
    // Passes once per run: touchUsed is static, so in later scenes Start no longer hides the
    // buttons.
    if (!touchUsed && qx::Input::touchCount() > 0) {
        touchUsed = true;
        ShowTouchButtons(true);
    }
    ReadKeys();
}

void GameUIScr::ReadKeys() {
    using qx::Input;
    using qx::KeyCode;
    // One key of the list is enough, so a frame in which both A and the left arrow go down gives a
    // single dLeft.
    auto down = [](std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys)
            if (Input::GetKeyDown(k)) return true;
        return false;
    };
    auto up = [](std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys)
            if (Input::GetKeyUp(k)) return true;
        return false;
    };
    if (down({KeyCode::A, KeyCode::LeftArrow})) dLeft();
    if (up({KeyCode::A, KeyCode::LeftArrow})) uLeft();
    if (down({KeyCode::D, KeyCode::RightArrow})) dRight();
    if (up({KeyCode::D, KeyCode::RightArrow})) uRight();
    if (down({KeyCode::W, KeyCode::Z, KeyCode::Space, KeyCode::UpArrow})) dUp();
    GameScr* gs = GameScr::instance.get();
    // isAllowed lets the key through even where the level has no dash, and the hook below works
    // the same way. dDash still applies isDashBlocked afterwards.
    if (down({KeyCode::X}) && ((gs && gs->isDash) || isAllowed)) dDash();
    if ((gs && gs->isHook) || isAllowed) {
        if (down({KeyCode::C})) dPower2();
        if (up({KeyCode::C})) uPower2();
    }
    if (down({KeyCode::M})) {
        MyConst::isSound = !MyConst::isSound;
        MyConst::isMusic = !MyConst::isMusic;
        qx::PlayerPrefs::SetInt("sound", MyConst::isSound ? 1 : 0);
        qx::PlayerPrefs::SetInt("music", MyConst::isMusic ? 1 : 0);
        // Refresh comes after both flags have changed, so that it works with the new settings.
        if (MyMusicBox::instance) MyMusicBox::instance->Refresh();
    }
    // Esc opens and closes the pause panel.
    if (down({KeyCode::Escape})) {
        if (goPause && goPause->activeSelf())
            clkResume();
        else
            clkPause();
    }
}

// ---- controls

void GameUIScr::Hero(HeroInput input) {
    // Without a local player or its movement component the input is dropped; nothing is kept for
    // later.
    PlayerGOscr* p = PlayerGOscr::instance.get();
    HeroMoveScr* hms = p ? p->hms.get() : nullptr;
    if (!hms) return;
    switch (input) {
    case HeroInput::DownLeft:
        hms->downLeft();
        break;
    case HeroInput::UpLeft:
        hms->upLeft();
        break;
    case HeroInput::DownRight:
        hms->downRight();
        break;
    case HeroInput::UpRight:
        hms->upRight();
        break;
    case HeroInput::DownUp:
        hms->downUp();
        break;
    case HeroInput::Dash:
        hms->dDash();
        break;
    case HeroInput::LaunchHook:
        hms->launchHook();
        break;
    case HeroInput::HideHook:
        hms->hideHook();
        break;
    }
}

// For a living player this returns true at once and the press goes on to the hero. For a dead one
// it steps followId around playerList: with 3 players, 2 plus 1 gives 3 and wraps to 0, while 0
// minus 1 gives -1 and wraps to 2. The left arrow passes 1 and the right arrow -1.
bool GameUIScr::Spectate(int step) {
    PlayerGOscr* me = PlayerGOscr::instance.get();
    GameScr* gs = GameScr::instance.get();
    if (!me || !me->isDead || !gs) return true;
    const int count = static_cast<int>(gs->playerList.size());
    // Leaves before the wrapping below, which would set followId to -1 for an empty list.
    if (count == 0) return step > 0;
    followId += step;
    if (step > 0 && followId >= count) followId = 0;
    // A backward step can still land past the end of a shortened list, for example from 5 to 4
    // with 3 players. The next check then leaves the camera alone, and further backward steps
    // bring the index into range.
    if (followId < 0) followId = count - 1;
    // The list may have shrunk since the last press.
    if (followId >= count) return true;
    PlayerGOscr* target = gs->playerList[static_cast<size_t>(followId)].get();
    if (target && target->hs)
        if (CameraFollowScr* cam = CameraFollowScr::instance.get())
            cam->setTarget(target->hs->transform(), false);
    return true;
}

// The event fires before removed is considered, so listeners hear the press of a control the level
// has taken away, while the tiles and the hero do not. Under blockControll nobody hears it.
// Releases pass removed as false, so a control that gets blocked while held can still be let go.
bool GameUIScr::Control(qx::Event<bool>& event, bool press, bool removed) {
    if (blockControll) return false;
    event.Invoke(press);
    return !removed;
}

// The event and the tiles get the press even while the player is dead; Spectate decides only
// whether it also reaches the hero.
void GameUIScr::dLeft() {
    if (!Control(OnLeft, true, isLeftBlocked)) return;
    SuperTiles(&SuperTileScr::DownLeft);
    ArrowColour(goLeft, true);
    if (Spectate(1)) Hero(HeroInput::DownLeft);
}

void GameUIScr::uLeft() {
    if (!Control(OnLeft, false, false)) return;
    SuperTiles(&SuperTileScr::UpLeft);
    ArrowColour(goLeft, false);
    Hero(HeroInput::UpLeft);
}

void GameUIScr::dRight() {
    if (!Control(OnRight, true, isRightBlocked)) return;
    SuperTiles(&SuperTileScr::DownRight);
    ArrowColour(goRight, true);
    if (Spectate(-1)) Hero(HeroInput::DownRight);
}

void GameUIScr::uRight() {
    if (!Control(OnRight, false, false)) return;
    SuperTiles(&SuperTileScr::UpRight);
    ArrowColour(goRight, false);
    Hero(HeroInput::UpRight);
}

void GameUIScr::dUp() {
    if (!Control(OnUp, true, isUpBlocked)) return;
    SuperTiles(&SuperTileScr::DownUp);
    Hero(HeroInput::DownUp);
}

// The release of the jump goes to the event and the tiles but not to the hero, which has no input
// for it. uDash works the same way.
void GameUIScr::uUp() {
    if (Control(OnUp, false, false)) SuperTiles(&SuperTileScr::UpUp);
}

void GameUIScr::dDash() {
    if (!Control(OnDash, true, isDashBlocked)) return;
    SuperTiles(&SuperTileScr::DownP1);
    Hero(HeroInput::Dash);
}

void GameUIScr::uDash() {
    if (Control(OnDash, false, false)) SuperTiles(&SuperTileScr::UpP1);
}

void GameUIScr::dPower2() {
    if (!Control(OnHook, true, isHookBlocked)) return;
    SuperTiles(&SuperTileScr::DownP2);
    Hero(HeroInput::LaunchHook);
}

// Unlike the jump and the dash, the hook does pass its release on to the hero, where it becomes
// hideHook.
void GameUIScr::uPower2() {
    if (!Control(OnHook, false, false)) return;
    SuperTiles(&SuperTileScr::UpP2);
    Hero(HeroInput::HideHook);
}

void GameUIScr::SuperTiles(void (SuperTileScr::*op)()) {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    // Walks a copy, so a tile that changes superTileList while reacting cannot invalidate this
    // loop.
    const auto tiles = gs->superTileList;
    for (const auto& t : tiles)
        if (SuperTileScr* tile = t.get()) (tile->*op)();
}

void GameUIScr::dZoomOut() {
    // Zoom does not pass through Control: blockControll has no effect on it, and the event fires
    // even when the zoom itself is blocked.
    OnZoom.Invoke(true);
    if (isZoomOutBlocked) return;
    MyCameraScr* view = MyCameraScr::instance.get();
    if (!view) return;
    // Read before changeSize, so the vertical inset is based on the height at the moment of the
    // press.
    const float halfHeight = view->size.y;
    view->changeSize(1.4f * view->fixWidth, zspd, false);
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) {
        // With a fixWidth of 10 the view is asked to grow to 14 and the horizontal inset is 4. The
        // minimum limit gets plus 4 and the maximum minus 4, so the camera's range narrows from
        // both sides.
        const qx::Vector2 inward{0.4f * view->fixWidth, 0.4f * halfHeight};
        cam->SetAddToMinXAndY(inward, zspd);
        cam->SetAddToMaxXAndY(inward * -1.f, zspd);
    }
}

// isZoomOutBlocked is not tested here, so a zoom taken away while it is held still returns to
// fixWidth and clears the added limits. RefreshPower relies on that when it hides the button.
void GameUIScr::uZoomOut() {
    OnZoom.Invoke(false);
    MyCameraScr* view = MyCameraScr::instance.get();
    if (!view) return;
    view->changeSize(view->fixWidth, 4, false);
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) {
        cam->SetAddToMinXAndY({0, 0}, zspd);
        cam->SetAddToMaxXAndY({0, 0}, zspd);
    }
}

// ---- use button

void GameUIScr::dUse() {
    if (IUsable* u = usable_stuff.get()) u->StartUse();
}

void GameUIScr::uUse() {
    if (IUsable* u = usable_stuff.get()) u->StopUse();
}

// The button is visible exactly when a target is passed; null clears the target and hides it.
void GameUIScr::SetUse(IUsable* usable) {
    usable_stuff = usable;
    Show(goUse, usable != nullptr);
}

// Only the current target can hide the button: if a second object calls SetUse before the first
// calls RemoveUse, the button stays for the second. usable_stuff is kept, so a later uUse can
// still end a use in progress.
void GameUIScr::RemoveUse(IUsable* usable) {
    if (usable && usable_stuff.get() == usable) Show(goUse, false);
}

// ---- buttons

void GameUIScr::clkSpeak(int n) {
    // Both events fire before blockForMind is tested, so listeners also get the presses that come
    // too early to produce an emote.
    OnEmot.Invoke(n);
    OnEmotion.Invoke(n);
    qx::Log::Debug(std::to_string(n));
    if (blockForMind) return;
    blockForMind = true;
    if (n == -1) {
        // The press still takes the emote's turn.
        if (MyLineDrawMouseScr* draw = MyLineDrawMouseScr::instance.get()) draw->setDrawMode(true);
    } else if (PlayerGOscr* p = PlayerGOscr::instance.get()) {
        p->callToSay(n);
    }
    // Allows the next emote after BLOCK_MIND_TIME. Presses during the wait have already returned
    // above, so they cannot prolong it.
    Invoke("UnblockMind", MyConst::BLOCK_MIND_TIME);
    Show(speakBtn, true);
    Show(goSpeak, false);
}

void GameUIScr::clkPause() {
    OnPause.Invoke(true);
    // Time stops only offline or in mode 0; otherwise the game runs on behind the panel. savedTime
    // keeps the scale that was in force, so clkResume goes back to that and not simply to 1.
    if (GameScr::isOffline() || GameScr::mode == 0) {
        savedTime = qx::Time::timeScale;
        qx::Time::timeScale = 0;
    }
    Show(goPause, true);
    GameScr* gs = GameScr::instance.get();
    std::string level = firstWordOnTTMLevel, room = firstWordOnTTMRoom;
    if (MyConst::gameState == GameState::Floor && GameScr::loadMapInfo) {
        level.append(" ").append(GameScr::loadMapInfo->creator);
        room.append(" ").append(GameScr::loadMapInfo->name);
    } else {
        level.append(" ").append(gs ? gs->levelName : std::string());
        room.append(" ");
        // In mode 1, a room named Arena gives "Room: Arena"; any other mode online gives "Room:
        // NO", and offline play gives "Room: offline".
        if (!GameScr::isOffline() && gs) {
            const qx::NetRoom* current = gs->Net().CurrentRoom();
            room.append(GameScr::mode == 1 ? (current ? current->name : std::string()) : std::string("NO"));
        } else {
            room.append("offline");
        }
    }
    if (ttmLevel) ttmLevel->text = level;
    if (ttmRoom) ttmRoom->text = room;
    CheckHost();
}

void GameUIScr::clkResume() {
    // Also runs when no pause has stopped the time, as from killMe. savedTime then holds its last
    // value, which is 1 at first.
    qx::Time::timeScale = savedTime;
    OnPause.Invoke(false);
    Show(goPause, false);
}

void GameUIScr::clkRestart() {
    // Lifts a control block before the restart, which ClkRestartLevel does not do.
    blockControll = false;
    if (GameScr* gs = GameScr::instance.get()) gs->goRestart();
}

void GameUIScr::ClkRestartLevel() {
    if (GameScr* gs = GameScr::instance.get()) gs->goRestart();
}

void GameUIScr::clkRestartAfterFinish() {
    qx::Engine* engine = gameObject()->engine();
    // In a room the reload goes through the net service; outside one, or without a GameScr, only
    // the local engine loads the scene.
    if (GameScr* gs = GameScr::instance.get(); gs && gs->InRoom())
        gs->Net().LoadScene(qx::NetValue(engine->ActiveSceneName()));
    else
        engine->LoadScene(engine->ActiveSceneName());
}

void GameUIScr::clkNextLevel() {
    GameScr* gs = GameScr::instance.get();
    const bool inRoom = gs && gs->InRoom();
    // In a mode 1 room only the master client may advance, and it updates the room's map property
    // before the load. With scene 4 active and 6 scenes in the build order, next is 5, which is
    // below 6, so order[5] is written.
    if (inRoom && GameScr::mode == 1) {
        if (!gs->IsMasterClient()) return;
        const auto order = qx::Engine::BuildOrder();
        const int next = gameObject()->engine()->ActiveSceneIndex() + 1;
        if (next >= 0 && next < static_cast<int>(order.size()))
            gs->Net().SetRoomProperties({{"map", qx::NetValue(order[static_cast<size_t>(next)])}});
    } else if (GameScr::mode != 0) {
        // Reached in mode 1 outside a room and in modes other than 0 and 1. Mode 0 falls through
        // to the load below.
        return;
    }
    qx::Engine* engine = gameObject()->engine();
    const int next = engine->ActiveSceneIndex() + 1;
    if (inRoom)
        gs->Net().LoadScene(qx::NetValue(next));
    else
        engine->LoadScene(next);
}

void GameUIScr::clkToRoom() {
    // Loads scene 0 without leaving the network room; that is done in clkLeaveGame.
    gameObject()->engine()->LoadScene(0);
}

void GameUIScr::clkLeaveGame() {
    GameScr* gs = GameScr::instance.get();
    // Exit runs first, before the room is left. Leaving goes through GameNetScr where there is one
    // and straight to the net service otherwise, and the scene change comes last.
    if (gs) gs->Exit();
    if (GameNetScr* gns = GameNetScr::instance.get()) gns->GoLeave(true, true);
    else if (gs && gs->InRoom()) gs->Net().LeaveRoom();
    gameObject()->engine()->LoadScene(1);
}

void GameUIScr::clkRespawn() {
    // The player's stage is set back before the level is called, so both start from 0.
    if (PlayerGOscr* p = PlayerGOscr::instance.get()) p->stage = 0;
    if (GameScr* gs = GameScr::instance.get()) gs->goRespawnFrom(0);
}

void GameUIScr::clkResurect() {
    // With no current checkpoint nothing is started and the button stays as it is.
    if (CheckPointScr::nowId < 0) return;
    if (GameScr* gs = GameScr::instance.get()) gs->callResurectAfterStage(CheckPointScr::nowId);
    Show(goResurect, false);
}

void GameUIScr::clkStart() {}

void GameUIScr::ClkGodMode() {
    if (PlayerGOscr* p = PlayerGOscr::instance.get(); p && p->hs)
        p->hs->isInvulnerability = !p->hs->isInvulnerability;
}

// ---- what the level and the world call

void GameUIScr::setRespawn(bool show) {
    Show(goRespawn, show);
}

void GameUIScr::setResurect(bool show, int checkpoint) {
    // The count is written before the button appears, and hiding the button does not compute it.
    if (show) checkTTMDead(checkpoint);
    Show(goResurect, show);
}

void GameUIScr::checkTTMDead(int checkpoint) {
    GameScr* gs = GameScr::instance.get();
    // When allDeadAfter returns 3 the label reads "3 ppl".
    if (ttmDead && gs) ttmDead->text = std::to_string(gs->allDeadAfter(checkpoint)).append(" ppl");
}

void GameUIScr::SetBlockControll(bool block, bool stopPlayer) {
    // The releases go straight to the hero and before the block is set. Once blockControll is
    // true, uLeft and uRight stop in Control, and a hero walking at that moment would never be
    // told to stop.
    if (block && stopPlayer) {
        Hero(HeroInput::UpLeft);
        Hero(HeroInput::UpRight);
    }
    blockControll = block;
}

// Takes all six abilities from the level at once: a button is shown where the level has the
// ability, and its blocked flag is the opposite. Both arrays follow the order of the ABILITY
// constants, so a new ability needs the same place in each, and the loop bound has to grow with
// them.
void GameUIScr::RefreshPower() {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    const std::pair<bool, bool*> abilities[] = {
        {gs->isLeft, &isLeftBlocked}, {gs->isRight, &isRightBlocked}, {gs->isUp, &isUpBlocked},
        {gs->isDash, &isDashBlocked}, {gs->isHook, &isHookBlocked},   {gs->isZoomOut, &isZoomOutBlocked}};
    qx::GameObject* buttons[] = {goLeft, goRight, goUp, goPower, goPower2, goZoomOut};
    for (size_t i = 0; i < 6; ++i) {
        Show(buttons[i], abilities[i].first);
        *abilities[i].second = !abilities[i].first;
    }
}

// Without a level the flags keep their values. A level with isUp false sets isUpBlocked, so dUp
// still fires OnUp but stops before the tiles and the hero.
void GameUIScr::FollowAbilities() {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    // The dash and the hook are asked of the level by the hero itself; the walking controls only here.
    isLeftBlocked = !gs->isLeft;
    isRightBlocked = !gs->isRight;
    isUpBlocked = !gs->isUp;
}

// Changes a single ability, where ability indexes the three arrays and remove sets the blocked
// flag. remove and hide are independent: with remove true and hide false the button stays visible,
// but its press stops before the hero.
void GameUIScr::RefreshPower(int ability, bool remove, bool hide) {
    bool* flags[] = {&isLeftBlocked, &isRightBlocked, &isUpBlocked,
                     &isDashBlocked, &isHookBlocked,  &isZoomOutBlocked};
    qx::GameObject* buttons[] = {goLeft, goRight, goUp, goPower, goPower2, goZoomOut};
    void (GameUIScr::*releases[])() = {&GameUIScr::uLeft, &GameUIScr::uRight,  &GameUIScr::uUp,
                                       &GameUIScr::uDash, &GameUIScr::uPower2, &GameUIScr::uZoomOut};
    // Must come before the index is used; values outside 0 to 5 change nothing.
    if (ability < 0 || ability > 5) return;
    const auto i = static_cast<size_t>(ability);
    *flags[i] = remove;
    // Hiding also sends the release, since a button that disappears under a finger may not send
    // its own. For ability 0 that is uLeft, which works even though isLeftBlocked may have just
    // been set, because releases ignore that flag.
    if (hide) {
        Show(buttons[i], false);
        (this->*releases[i])();
    } else {
        Show(buttons[i], true);
    }
}

void GameUIScr::setPower(int power) {
    if (power == 1 && goPower)
        if (auto* icon = goPower->GetComponentInChildren<qx::Image>(true)) {
            // Only the hue changes; the alpha is carried over so the button keeps its
            // transparency.
            const float alpha = icon->color.a;
            icon->color = {255 / 255.f, 172 / 255.f, 88 / 255.f, alpha};
        }
}

// Without an animator the panel still appears, just without the animation.
void GameUIScr::showWin() {
    Show(goWin, true);
    if (anim) {
        anim->SetEnabled(true);
        anim->Play("winUI");
    }
}

void GameUIScr::writeFirst(const std::string& name) {
    if (!goWin) return;
    if (auto* win = goWin->GetComponent<WinScreenScr>()) win->setFirst(name);
}

void GameUIScr::GameOver() {
    Show(goLose, true);
}

// An empty name stands for the local player and gives "You take the star!"; otherwise the name
// takes the place of "You".
void GameUIScr::takeStar(const std::string& name) {
    Show(goTakeStarMsg, true);
    if (goTakeStarMsg)
        if (auto* label = goTakeStarMsg->GetComponentInChildren<qx::Text>(true))
            label->text = (name.empty() ? std::string("You") : name) + " take the star!";
}

void GameUIScr::showText(const std::string& text, float seconds) {
    Show(goText, true);
    if (ttmText) ttmText->text = text;
    // Drops the timer of an earlier message. If one is shown for 5 seconds and another for 5
    // seconds follows at second 3, the old timer would hide the new text at second 5 instead of 8.
    CancelInvoke("hideText");
    Invoke("hideText", seconds);
}

void GameUIScr::hideText() {
    Show(goText, false);
}

void GameUIScr::ShowOpenClose() {
    if (!goOpenClose) return;
    // Shown again from the start when it is already up.
    goOpenClose->SetActive(false);
    goOpenClose->SetActive(true);
}

void GameUIScr::TakeCoin() {
    if (coinPanel) coinPanel->Show();
}

// Lifts the control block and restores the time scale before the hit, so the death does not play
// out in stopped time when this is called from the pause panel.
void GameUIScr::killMe() {
    blockControll = false;
    clkResume();
    if (PlayerGOscr* p = PlayerGOscr::instance.get(); p && p->hs) p->hs->takeHit(9999);
}

void GameUIScr::CheckHost() {
    GameScr* gs = GameScr::instance.get();
    // Story maps, and CM maps in mode 0, show no host mark whatever the network state is. clkPause
    // calls this too, so the mark is current when the panel opens.
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY ||
        (GameScr::gameType == MyConst::MAP_TYPE_CM && GameScr::mode == 0)) {
        Show(goIsHost, false);
        return;
    }
    Show(goIsHost, gs && gs->InRoom() && gs->IsMasterClient());
}

// Without a dialog set on the scene the answer is false.
bool GameUIScr::IsDialog() const {
    return dialog && dialog->isShow();
}
