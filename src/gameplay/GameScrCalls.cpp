// The level controller's shared actions and remote calls, with the checks of who may send them.
#include "gameplay/GameScr.h"

#include "foundation/MyConst.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "world/CheckPointScr.h"
#include "world/CommonObjScr.h"
#include "world/StarScr.h"

namespace {
constexpr int STAR_LIVES = 10;
}

bool GameScr::Refuse(std::string_view call, int sender, std::string_view why) const {
    qx::Log::Warning("GameScr: refused \"" + std::string(call) + "\" from " + std::to_string(sender) + ": " +
                     std::string(why));
    return false;
}

int GameScr::LocalActor() const {
    return -1;
}

int GameScr::MasterActor() const {
    return -1;
}

bool GameScr::IsMasterClient() const {
    return MasterActor() == LocalActor();
}

bool GameScr::InRoom() const {
    return false;
}

// ---- shared actions

void GameScr::CallAct(int index, int act, qx::Vector3 vec, bool onlySolo) {
    if (isOffline() || (mode == 0 && onlySolo)) {
        DoActOfl(index, act, vec);
        return;
    }
    DoAct(index, act, LocalActor(), vec, LocalActor());
}

void GameScr::DoActOfl(int index, int act, qx::Vector3 vec) {
    if (index < 0 || index >= static_cast<int>(comMas.size()) || !comMas[static_cast<size_t>(index)]) return;
    CommonObjScr& cos = *comMas[static_cast<size_t>(index)];
    PlayerGOscr* me = PlayerGOscr::instance.get();
    if (cos.CanAct(act, me, vec)) cos.Act(act, me, vec);
}

void GameScr::DoAct(int index, int act, int actor, qx::Vector3 vec, int sender) {
    if (IsMasterClient() ? actor != sender : sender != MasterActor()) {
        Refuse("DoAct", sender, IsMasterClient() ? "names another player" : "not from the master");
        return;
    }
    if (index < 0 || index >= static_cast<int>(comMas.size()) || !comMas[static_cast<size_t>(index)]) {
        Refuse("DoAct", sender, "unknown object " + std::to_string(index));
        return;
    }
    CommonObjScr& cos = *comMas[static_cast<size_t>(index)];
    PlayerGOscr* who = GetPlayerGo(actor);
    if (!cos.CanAct(act, who, vec)) return;
    cos.Act(act, who, vec);
}

// ---- lives and respawn

void GameScr::callAllDie() {
    --team_live;
    allDie(team_live, stage, LocalActor());
}

void GameScr::allDie(int lives, int atStage, int sender) {
    if (sender != MasterActor()) {
        Refuse("allDie", sender, "not from the master");
        return;
    }
    RespawnFromStage();
    team_live = lives;
    stage = atStage;
    if (lives < 0) {
        GameOver();
        return;
    }
    RefreshTextOnCPs();
    respawnTo(atStage);
}

// ---- checkpoints

void GameScr::callToCheckPoint(int checkpoint, int actor) {
    GoCheckPoint(checkpoint, actor, LocalActor());
}

void GameScr::GoCheckPoint(int checkpoint, int actor, int sender) {
    if (sender != actor) {
        Refuse("GoCheckPoint", sender, "names another player");
        return;
    }
    CheckPointScr* cp = CheckPoint(checkpoint);
    if (!cp) {
        Refuse("GoCheckPoint", sender, "unknown checkpoint " + std::to_string(checkpoint));
        return;
    }
    if (mode == 1) {
        stage = checkpoint;
        for (auto& p : playerList) {
            if (!p) continue;
            if (p->player == actor) p->refreshLives();
            else p->tpHeroTo(cp->getPos(), false, true, true);
        }
        return;
    }
    qx::Log::Info("GoCheckPoint");
    if (PlayerGOscr* p = GetPlayerGo(actor)) p->RefreshGraveAndLive();
}

void GameScr::callResurectAfterStage(int checkpoint) {
    goResurectAfterStage(checkpoint, LocalActor());
}

void GameScr::goResurectAfterStage(int checkpoint, int sender) {
    if (!CheckPoint(checkpoint)) {
        Refuse("goResurectAfterStage", sender, "unknown checkpoint " + std::to_string(checkpoint));
        return;
    }
    if (player && player->isDead && player->getStage() >= checkpoint) player->callReviveStage(checkpoint);
}

void GameScr::SendReviveStage(PlayerGOscr& who, int checkpoint) {
    who.goReviveStage(checkpoint);
}

// ---- win, restart, star, kick

void GameScr::callWinTheGame(int actor) {
    WinTheGame(actor, LocalActor());
}

void GameScr::WinTheGame(int actor, int sender) {
    if (actor != -1 && sender != actor) {
        Refuse("WinTheGame", sender, "names another player");
        return;
    }
    if (player) player->BlockHero();
    if (!isWin) {
        isWin = true;
        timeForWin = static_cast<float>(qx::Time::time - startTime);
    }
}

void GameScr::rpcRestart(int sender) {
    if (sender != MasterActor()) {
        Refuse("rpcRestart", sender, "not from the master");
        return;
    }
    ReloadScene();
}

void GameScr::callTakeStar(int actor) {
    TakeStar(actor, LocalActor());
}

void GameScr::TakeStar(int actor, int sender) {
    if (sender != actor) {
        Refuse("TakeStar", sender, "names another player");
        return;
    }
    if (starTaked) return;
    qx::Log::Info("Player " + std::to_string(actor) + " take the star!");
    if (gameType == MyConst::MAP_TYPE_STORY) return;
    starTaked = true;
    for (StarScr* star : gameObject()->engine()->FindObjectsOfType<StarScr>(true))
        star->gameObject()->SetActive(false);
    AddTeamLive(STAR_LIVES);
}

void GameScr::kickMe(int actor, int sender) {
    if (sender != MasterActor()) {
        Refuse("kickMe", sender, "not from the master");
        return;
    }
    kickPlayer(actor);
}
