#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class HeroScr;
class HeroMoveScr;

// A player object: the hero and what the level keeps per player. So far a stand-in with what the
// level flow needs of it: its stage, lives and death, the respawn at a checkpoint and the win. The
// grave, effects, camera, label and remote copies come with the player object's own work.
class PlayerGOscr : public qx::Component {
public:
    static inline qx::Ref<PlayerGOscr> instance; // the local player's object

    int player = -1; // actor number of its room player; -1 offline
    bool iOnlinePlayer = false;
    qx::Ref<HeroScr> hs;
    qx::Ref<HeroMoveScr> hms;
    bool isDead = false;
    bool isWin = false;
    bool isBlocked = false;
    int lives = 1;
    int stage = 0;
    int heroState = 0; // 0 walking, 1 the flying form

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The local player, or a copy of another player's.
    bool IsMine() const;
    qx::Vector3 GetPos() const;
    int getStage() const { return stage; }
    // Also lights that checkpoint.
    void setStage(int n);
    void refreshLives();
    // The token back for the own player, and the grave hidden.
    void RefreshGraveAndLive();
    void tpHeroTo(qx::Vector3 position, bool call, bool revive, bool hideGrave);
    void GoToStage(int n, bool call, bool hideGrave);
    void DieAndGoToStage(int n);
    void HeroRevival();
    // Routes a death of this player's hero; lifeToken is the solo token when it died.
    void HeroDie(qx::Vector3 position, int lifeToken);
    void callReviveStage(int n);
    void goReviveStage(int n);
    void Win();
    void BlockHero() { isBlocked = true; }
    void SetState(int s) { heroState = s; }

    // The end of a solo death: back at the stage the token allows, the level restored.
    void SoloRespawn();

private:
    int tokenAtDeath = 0;
};
