/*
 * Ties a player's hero, grave, nickname and network identity together and drives death and
 * respawn. Awake gathers the parts, AttachView sets the view and owner once, and Start attaches a
 * local view if that has not happened. HeroDie chooses by game type and mode between waiting as a
 * dead team player and a timed respawn. The respawn routines end in DieAndGoToStage, which moves
 * the hero to a checkpoint and revives it through GoToStage, tpHeroTo and HeroRevival. The stage,
 * kept here and published as a player property, selects that checkpoint.
 */
#include "gameplay/PlayerGOscr.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/DeathAnimScr.h"
#include "gameplay/FirstAwaker.h"
#include "gameplay/GameNetUIScr.h"
#include "gameplay/GameParameter.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/GraveScr.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/MindScr.h"
#include "gameplay/PlayerSoundScr.h"
#include "gameplay/ReviveAnim.h"
#include "menus/HeroSkinBodyInGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/render/TextMesh.h"
#include "presentation/CameraFollowScr.h"
#include "world/CheckPointScr.h"

// HeroRevival passes the name RespHero to Invoke as a string, so the registered name and that
// string must change together.
QX_COMPONENT(PlayerGOscr) {
    r.field("hero", &PlayerGOscr::hero)
        .field("grave", &PlayerGOscr::grave)
        .field("nick", &PlayerGOscr::nick)
        .field("heroEffects", &PlayerGOscr::heroEffects)
        .field("iOnlinePlayer", &PlayerGOscr::iOnlinePlayer)
        .field("nickName", &PlayerGOscr::nickName)
        .field("appearTime", &PlayerGOscr::appearTime)
        .method("RespHero", &PlayerGOscr::RespHero);
}

namespace {
// From a death to the respawn; the screen closes and opens over its last 0.3 s.
constexpr float RESPAWN_WAIT = 0.6f;
// Subtracted from the respawn wait: 0.6 s splits into 0.3 s before the screen effect and 0.3 s
// during it. A wait below this value would make the first pause negative.
constexpr float CLOSE_OPEN_TIME = 0.3f;
constexpr float TRACK_SPEED = 8.f;
constexpr float MIN_GLIDE_SPEED = 30.f;
// A nickname larger than this is shown without its rich-text formatting.
constexpr float NICK_MAX_WIDTH = 4.8f;
constexpr float NICK_MAX_HEIGHT = 1.4f;

qx::NetService& Net(const qx::Component& c) {
    return qx::NetModule::Of(*c.gameObject()->engine());
}
} // namespace

CameraFollowScr* PlayerGOscr::PlayCamera() {
    // The camera that FirstAwaker supplies takes precedence; the global one is the fallback.
    if (FirstAwaker::instance)
        if (CameraFollowScr* c = FirstAwaker::instance->GetCFS()) return c;
    return CameraFollowScr::instance.get();
}

// ---------------------------------------------------------------- creation

void PlayerGOscr::Awake() {
    if (!hero)
        if (HeroScr* h = GetComponentInChildren<HeroScr>(true)) hero = h->gameObject();
    if (hero) {
        hs = hero->GetComponent<HeroScr>();
        hms = hero->GetComponent<HeroMoveScr>();
        heroSkinBodyInGame = hero->GetComponent<HeroSkinBodyInGame>();
        animCS = hero->GetComponent<AnimatorControllerScr>();
    }
    pss = GetComponent<PlayerSoundScr>();
    if (grave) {
        graveScr = grave->GetComponent<GraveScr>();
        // The grave stays where the hero died, whatever carries the player object.
        grave->transform()->SetParent(nullptr, true);
    }
    if (nick) {
        nickText = nick->GetComponent<qx::TextMesh>();
        if (nick->transform()->childCount() > 0)
            mindScr = nick->transform()->GetChild(0)->gameObject()->GetComponent<MindScr>();
    }
    // The back link lets the hero reach its player object, and must exist before AttachView calls
    // OnViewKnown.
    if (hs) hs->pgs = this;
    lives = MyConst::HERO_LIVES;
}

void PlayerGOscr::AttachView(int viewId, int owner) {
    // A second call would register the view again and add a duplicate entry to the player lists.
    if (viewAttached) return;
    viewAttached = true;
    pv = viewId;
    player = owner;
    qx::NetService& net = Net(*this);
    if (pv != 0) viewSub = net.RegisterView(pv, *this);
    // Outside a room any player object counts as the local one, whatever its view number.
    if (pvIsMine() || !net.InRoom()) setInstance();
    id = pgsId++;
    setPlayer(owner);
    if (hs) hs->OnViewKnown();
    // A player without a network actor ends here and is not entered in the game's lists.
    if (player == qx::kNoActor) return;
    const qx::NetPlayer* p = net.FindPlayer(player);
    if (pvIsMine() && p && !p->props.contains("stage")) setStage(0);
    if (GameScr* gs = GameScr::instance.get()) gs->playerList.emplace_back(this);
    if (GameNetUIScr* list = GameNetUIScr::instance.get()) list->addPlayerToList(this);
}

void PlayerGOscr::setPlayer(int actor) {
    player = actor;
    if (!nickText) return;
    nickText->text = nickName;
    if (actor == qx::kNoActor) return;
    const qx::NetService& net = Net(*this);
    if (!net.InRoom() || GameScr::gameType == MyConst::MAP_TYPE_STORY) {
        nickText->text.clear();
        return;
    }
    if (MyConst::blockNickNames) {
        nickText->text = std::string("Player_").append(std::to_string(actor));
        return;
    }
    const qx::NetPlayer* p = net.FindPlayer(actor);
    nickText->text = p ? p->nickName : std::string();
    // Formatting must be on while the bounds are taken, because it is the formatted size that is
    // judged. A box 5.0 wide exceeds 4.8, so that name is shown with its tags as plain characters.
    nickText->richText = true;
    const qx::Rect box = nickText->bounds();
    if (box.width > NICK_MAX_WIDTH || box.height > NICK_MAX_HEIGHT) nickText->richText = false;
}

std::string PlayerGOscr::getNick() const {
    const qx::NetPlayer* p = player == qx::kNoActor ? nullptr : Net(*this).FindPlayer(player);
    return p ? p->nickName : std::string();
}

bool PlayerGOscr::pvIsMine() const {
    // View 0 stands for a player without a network view, which belongs to this client.
    return pv == 0 || player == Net(*this).LocalPlayer().actor;
}

void PlayerGOscr::setInstance() {
    instance = this;
    // The function reads instance when it is called, so it follows a later change of local player
    // and returns null once the player or its hero is gone.
    CameraFollowScr::localHero = [] {
        PlayerGOscr* me = instance.get();
        return me && me->hero ? me->hero->transform() : nullptr;
    };
}

void PlayerGOscr::Start() {
    // A player object built by hand (not by the level controller) is a local one.
    if (!viewAttached) AttachView(0, qx::kNoActor);
    if (pvIsMine() || !Net(*this).InRoom()) setCamera(false);
    if (heroEffects && hs) heroEffects->Init(hs->getBodyColor(), hs->getPantsColor());
    // Comes after AttachView, since setStage needs the view and owner to decide whether to
    // publish.
    if (pvIsMine()) setStage(stage);
}

void PlayerGOscr::setCamera(bool glide) {
    qx::Log::Debug("setCamera to Hero");
    CameraFollowScr* cam = PlayCamera();
    if (!cam || !hero) return;
    if (!glide) {
        cam->setState(1, TRACK_SPEED);
    } else {
        const float d = MyFunc::dist(cam->transform()->position(), hero->transform()->position());
        // The speed grows with the distance but has a floor: 12 units give 30, 50 units give 50.
        cam->setState(2, std::max(d, MIN_GLIDE_SPEED));
    }
    cam->setTarget(hero->transform(), true);
}

void PlayerGOscr::OnDisable() {
    qx::Engine* e = gameObject()->engine();
    // Leaves the grave alone while the whole scene or the engine is going down. Otherwise it must
    // be hidden here, because Awake detached it and it does not follow this object's state.
    if (e->UnloadingScene() || e->ShuttingDown()) return;
    if (graveScr) graveScr->Hide(true);
}

void PlayerGOscr::OnDestroy() {
    qx::Log::Debug("PlayerDestrroy");
    viewSub.Reset();
    // Also clears entries whose player is already gone. HeroDie uses the size of this list to tell
    // whether a team player is alone, so stale entries would mislead it.
    if (GameScr* gs = GameScr::instance.get())
        std::erase_if(gs->playerList,
                      [this](const qx::Ref<PlayerGOscr>& p) { return !p || p.get() == this; });
    qx::Engine* e = gameObject()->engine();
    if (e->UnloadingScene() || e->ShuttingDown()) return;
    if (GameNetUIScr* list = GameNetUIScr::instance.get()) list->removePlayer(this);
    // The grave is no longer a child, so it would outlive the player without this.
    if (grave) e->Destroy(grave.get());
}

// ---------------------------------------------------------------- stage

void PlayerGOscr::setStage(int n) {
    stage = n;
    if (pv != 0 && player != qx::kNoActor && pvIsMine()) {
        qx::NetService& net = Net(*this);
        // Only the owner publishes the stage; on a copy the call changes just the local field.
        if (net.InRoom()) net.SetPlayerProperties({{"stage", n}}, true);
    }
    if (GameScr::instance) GameScr::instance->SetCP(n);
}

int PlayerGOscr::getStage() const {
    // The published property wins over the local field when there is an owner to ask. An owner
    // that has not published a stage counts as 0, while one no longer found falls back to the
    // field.
    if (player == qx::kNoActor || pv == 0) return stage;
    const qx::NetPlayer* p = Net(*this).FindPlayer(player);
    if (!p) return stage;
    auto it = p->props.find("stage");
    return it == p->props.end() ? 0 : it->second.asInt(0);
}

void PlayerGOscr::refreshLives() {
    lives = MyConst::HERO_LIVES;
}

// ---------------------------------------------------------------- death

bool PlayerGOscr::HeroInCamera() const {
    CameraFollowScr* cam = PlayCamera();
    return cam && hs && cam->InCamera(hs->getPos());
}

void PlayerGOscr::HideHero() {
    if (hero) hero->SetActive(false);
}

void PlayerGOscr::ShowDeath(qx::Vector3 at, qx::Vector2 velocity) {
    if (heroEffects && heroEffects->deathAnim) heroEffects->deathAnim->Show(at, velocity, hms.get());
}

void PlayerGOscr::HeroDie(qx::Vector3 position, int teamLive) {
    GameScr* gs = GameScr::instance.get();
    // Taken before the branches below hide or move the hero, so the death effect gets the speed at
    // the moment of death.
    const qx::Vector2 velocity = hs ? hs->GetVelocity() : qx::Vector2{};
    --lives;
    if (pss) pss->playSound(2, true);
    const bool local = instance.get() == this;
    if (GameScr::gameType != MyConst::MAP_TYPE_STORY) {
        if (local && gs) gs->IDie();
        if (GameScr::mode == 1) {
            // A lone team player has nobody to wait for: back to the start at once.
            if (!gs || gs->playerList.size() < 2) {
                GoToStage(0, false, true);
                if (gs) gs->RespawnFromStage();
                return;
            }
            isDead = true;
            HideHero();
            if (graveScr) graveScr->SetTo(position);
            if (hs) hs->setPosTo(position);
            // gs cannot be null here, because the lone player test above returns in that case.
            gs->checkHeroes();
        } else {
            qx::Log::Debug("HeroDie");
            if (local) {
                if (CameraFollowScr* cam = PlayCamera()) cam->Stop();
                StartCoroutine(SoloRespawn(RESPAWN_WAIT, teamLive, position));
            } else {
                // A copy of another client's hero runs no respawn routine: it gets its grave and a
                // delayed respawn, and this client's camera and screen are left alone.
                if (graveScr) graveScr->SetTo(position);
                isDead = false;
                if (hs) hs->respawn(RESPAWN_WAIT);
            }
            lives = 0;
        }
    } else if (local) {
        if (gs) gs->IDie();
        if (CameraFollowScr* cam = PlayCamera()) cam->Stop();
        StartCoroutine(StoryRespawn(RESPAWN_WAIT));
    }
    // Uses the position passed in, because the hero may have been moved by now.
    ShowDeath(position, velocity);
}

qx::Routine PlayerGOscr::SoloRespawn(float wait, int token, qx::Vector3 deathAt) {
    isDead = true;
    HideHero();
    qx::Log::Debug("WaitAndDo");
    if (GameScr* gs = GameScr::instance.get())
        if (CheckPointScr* cp = gs->CheckPoint(token != 0 ? stage : 0))
            if (hs) hs->setPosTo(cp->getPos());
    if (graveScr) graveScr->SetTo(deathAt);
    co_await qx::Seconds(wait - CLOSE_OPEN_TIME);
    if (GameUIScr::instance) GameUIScr::instance->ShowOpenClose();
    co_await qx::Seconds(CLOSE_OPEN_TIME);
    // Progress is lost only when OneWaySave is set and the token is 0. From stage 3 that leads to
    // stage 0; any other combination returns to stage 3.
    const bool oneWay = GameParameter::instance && GameParameter::instance->OneWaySave;
    DieAndGoToStage(oneWay && token == 0 ? 0 : stage);
    isDead = false;
    GameScr* gs = GameScr::instance.get();
    if (!gs) co_return;
    // ReviveSelf and RefreshGraveAndLive set this to 1; a solo respawn puts it back to 0.
    gs->SetTeamLive(0);
    gs->RespawnFromStage();
    // HeroDie stopped the camera, so tracking has to be started again.
    if (CameraFollowScr* cam = PlayCamera()) cam->setState(1, TRACK_SPEED);
}

qx::Routine PlayerGOscr::StoryRespawn(float wait) {
    isDead = true;
    HideHero();
    co_await qx::Seconds(wait - CLOSE_OPEN_TIME);
    if (GameUIScr::instance) GameUIScr::instance->ShowOpenClose();
    co_await qx::Seconds(CLOSE_OPEN_TIME);
    isDead = false;
    if (GameScr* gs = GameScr::instance.get()) {
        // The game handles the death and resets the level before the hero is put back, the reverse
        // of the order in SoloRespawn.
        gs->StoryHeroDie(stage);
        gs->RespawnFromStage();
    }
    DieAndGoToStage(stage);
    if (CameraFollowScr* cam = PlayCamera()) cam->setState(1, TRACK_SPEED);
}

// ---------------------------------------------------------------- moves and revival

void PlayerGOscr::tpHeroTo(qx::Vector3 position, bool call, bool revive, bool hideGrave) {
    if (hs) {
        if (call)
            hs->callTeleport(position);
        else
            hs->setPosTo(position);
    }
    // A hook left out would still tie the hero to the place it has just left.
    if (hms) hms->hideHook();
    if (revive) {
        refreshLives();
        HeroRevival(hideGrave, 0);
    }
}

void PlayerGOscr::GoToStage(int n, bool call, bool hideGrave) {
    GameScr* gs = GameScr::instance.get();
    // If stage n has no checkpoint nothing happens at all, the revival included.
    if (CheckPointScr* cp = gs ? gs->CheckPoint(n) : nullptr) tpHeroTo(cp->getPos(), call, true, hideGrave);
}

void PlayerGOscr::DieAndGoToStage(int n) {
    setStage(n);
    // The grave is kept, so it still marks the place of death after the hero returns.
    GoToStage(stage, false, false);
}

// A delay of zero or more goes through Invoke, so RespHero is scheduled by name; a negative delay
// respawns the hero within this call.
void PlayerGOscr::HeroRevival(bool hideGrave, float delay) {
    isDead = false;
    if (hideGrave && graveScr) graveScr->Hide(true);
    if (pvIsMine()) setCamera(false);
    if (delay >= 0)
        Invoke("RespHero", delay);
    else
        RespHero();
    if (pss) pss->playSound(3, true);
}

// A reviver below -1 means a plain revival with no effects and no delay. From -1 up the death
// effect plays, and if the reviver is not this player the revive animation follows and the respawn
// waits for appearTime.
void PlayerGOscr::HeroRevival(qx::Vector3 place, bool withInvulnerability, bool hideGrave, int reviver) {
    float delay = 0;
    if (reviver >= -1) {
        // Must run before setXY, since the effect belongs at the place the hero is leaving.
        if (hs) ShowDeath(hs->getPos(), hs->GetVelocity());
        delay = appearTime;
    }
    // The delay is added so that waiting for the animation does not use up the protection: an
    // appearTime of 1 gives INVULNERABILITY_TIME plus 1.
    if (withInvulnerability && hs) hs->SetInvulnerability(delay + MyConst::INVULNERABILITY_TIME);
    if (hs) hs->setXY(place.x, place.y);
    // The animation hides the hero, so only this branch keeps the delay before RespHero.
    if (reviver >= -1 && reviver != player)
        PlayReviveAnimation();
    else
        delay = 0;
    HeroRevival(hideGrave, delay);
}

void PlayerGOscr::RespHero() {
    if (hs) hs->respawn();
    if (hms) hms->refreshSpeed();
}

void PlayerGOscr::PlayReviveAnimation() {
    HideHero();
    if (heroEffects && heroEffects->reviveAnim) heroEffects->reviveAnim->Show();
}

void PlayerGOscr::ReviveSelf() {
    if (GameScr::mode != 0) return;
    if (GameScr* gs = GameScr::instance.get()) gs->SetTeamLive(1);
    if (graveScr) graveScr->Hide(true);
}

void PlayerGOscr::ReviveSelf(qx::Vector3 position) {
    if (GameScr::mode != 0) return;
    // Repeats the mode test, then sets the team life and hides the grave before the hero is moved.
    ReviveSelf();
    if (hs) hs->setPosTo(position);
}

void PlayerGOscr::RefreshGraveAndLive() {
    qx::Log::Debug("RefreshGraveAndLive");
    // Copies of other players only hide their grave; the team life is changed by the owner, or in
    // an offline game.
    if (pvIsMine() || GameScr::isOffline())
        if (GameScr* gs = GameScr::instance.get()) gs->SetTeamLive(1);
    if (graveScr) graveScr->Hide(true);
}
