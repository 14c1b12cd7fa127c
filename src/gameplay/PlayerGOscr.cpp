#include "gameplay/PlayerGOscr.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "gameplay/GameParameter.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "world/CheckPointScr.h"

QX_COMPONENT(PlayerGOscr) {
    r.method("SoloRespawn", &PlayerGOscr::SoloRespawn);
}

namespace {
// Time from a solo death to the respawn at the checkpoint.
constexpr float SOLO_RESPAWN_WAIT = 0.6f;
} // namespace

void PlayerGOscr::Awake() {
    hs = GetComponentInChildren<HeroScr>(true);
    hms = GetComponentInChildren<HeroMoveScr>(true);
    if (hs) hs->pgs = this;
    if (IsMine()) instance = this;
    if (GameScr* gs = GameScr::instance.get()) gs->playerList.emplace_back(this);
}

void PlayerGOscr::Start() {
    if (IsMine()) setStage(stage);
}

void PlayerGOscr::OnDestroy() {
    if (GameScr* gs = GameScr::instance.get())
        std::erase_if(gs->playerList, [this](const qx::Ref<PlayerGOscr>& p) { return !p || p.get() == this; });
}

bool PlayerGOscr::IsMine() const {
    return !iOnlinePlayer || !GameScr::instance || player == GameScr::instance->LocalActor();
}

qx::Vector3 PlayerGOscr::GetPos() const {
    return hs ? hs->getPos() : transform()->position();
}

void PlayerGOscr::setStage(int n) {
    stage = n;
    if (GameScr::instance) GameScr::instance->SetCP(n);
}

void PlayerGOscr::refreshLives() {
    lives = MyConst::HERO_LIVES;
}

void PlayerGOscr::RefreshGraveAndLive() {
    qx::Log::Info("RefreshGraveAndLive");
    if (IsMine() && GameScr::instance) GameScr::instance->SetTeamLive(1);
}

void PlayerGOscr::tpHeroTo(qx::Vector3 position, bool /*call*/, bool revive, bool /*hideGrave*/) {
    if (hs) hs->setPosTo(position);
    if (revive) {
        refreshLives();
        HeroRevival();
    }
}

void PlayerGOscr::GoToStage(int n, bool call, bool hideGrave) {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    if (CheckPointScr* cp = gs->CheckPoint(n)) tpHeroTo(cp->getPos(), call, true, hideGrave);
}

void PlayerGOscr::DieAndGoToStage(int n) {
    setStage(n);
    GoToStage(stage, false, false);
}

void PlayerGOscr::HeroRevival() {
    isDead = false;
    if (hs) hs->respawn();
}

void PlayerGOscr::HeroDie(qx::Vector3 /*position*/, int lifeToken) {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    --lives;
    if (IsMine()) gs->IDie();
    if (GameScr::mode == 1) {
        // A lone team player has nobody to wait for: back to the team's checkpoint at once.
        if (gs->playerList.size() < 2) {
            GoToStage(gs->stage, false, true);
            gs->RespawnFromStage();
            return;
        }
        isDead = true;
        gs->checkHeroes();
        return;
    }
    qx::Log::Info("HeroDie");
    lives = 0;
    if (!IsMine()) return;
    isDead = true;
    tokenAtDeath = lifeToken;
    Invoke("SoloRespawn", SOLO_RESPAWN_WAIT);
}

void PlayerGOscr::SoloRespawn() {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    const bool oneWay = GameParameter::instance && GameParameter::instance->OneWaySave;
    DieAndGoToStage(oneWay && tokenAtDeath == 0 ? 0 : stage);
    isDead = false;
    gs->SetTeamLive(0);
    gs->RespawnFromStage();
}

void PlayerGOscr::callReviveStage(int n) {
    if (GameScr::instance) GameScr::instance->SendReviveStage(*this, n);
}

void PlayerGOscr::goReviveStage(int n) {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    if (CheckPointScr* cp = gs->CheckPoint(n)) tpHeroTo(cp->getPos(), false, true, true);
    gs->RespawnFromStage();
}

void PlayerGOscr::Win() {
    isWin = true;
    BlockHero();
}
