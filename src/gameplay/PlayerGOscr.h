#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/net/NetCallbacks.h"

class HeroScr;
class HeroMoveScr;
class HeroSkinBodyInGame;
class AnimatorControllerScr;
class GraveScr;
class HeroEffects;
class MindScr;
class PlayerSoundScr;
class CameraFollowScr;
namespace qx {
class GameObject;
class TextMesh;
class Transform;
} // namespace qx

// One player of a play scene: the hero, its grave, nickname label, emote bubble and effects. It
// routes the hero's death by game type and mode, moves the hero to its checkpoint, revives it at a
// place or a checkpoint, ends the level for this player on a win and shows emotes. Its network view
// carries the player's remote calls and those of its hero.
class PlayerGOscr : public qx::Component, public qx::NetViewHandler {
public:
    static inline qx::Ref<PlayerGOscr> instance; // the local player's object
    static inline int pgsId = 0;                 // creation counter

    bool isDead = false;
    int id = 0;
    int stage = 0;
    int state = 0;
    qx::Ref<PlayerSoundScr> pss;
    qx::Ref<qx::GameObject> hero;
    qx::Ref<qx::GameObject> grave;
    qx::Ref<qx::GameObject> nick;
    qx::Ref<HeroEffects> heroEffects;
    bool iOnlinePlayer = true;
    int lives = 1;
    qx::Ref<MindScr> mindScr;
    qx::Ref<HeroMoveScr> hms;
    qx::Ref<AnimatorControllerScr> animCS;
    qx::Ref<HeroScr> hs;
    qx::Ref<HeroSkinBodyInGame> heroSkinBodyInGame;
    qx::Ref<GraveScr> graveScr;
    int pv = 0;      // network view id; 0 for a local object
    int player = -1; // the view's owner (actor number); -1 without one
    qx::Ref<qx::TextMesh> nickText;
    std::string nickName;
    bool isWin = false;
    float appearTime = 0.5f;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Runs the creation steps that need the network view: the level controller calls it right after
    // building the object (viewId 0 and owner -1 for a local object).
    void AttachView(int viewId, int owner);

    // ---- the player
    void setPlayer(int actor);
    int getPlayer() const { return player; }
    std::string getNick() const;
    bool pvIsMine() const;
    void setInstance();
    void setCamera(bool glide);
    // The scene's play camera controller, or none.
    static CameraFollowScr* PlayCamera();

    // ---- stage and death
    void setStage(int n);
    int getStage() const;
    void HeroDie(qx::Vector3 position, int teamLive);
    void GoToStage(int n, bool call, bool hideGrave);
    void DieAndGoToStage(int n);
    void tpHeroTo(qx::Vector3 position, bool call, bool revive, bool hideGrave);
    void HeroRevival(bool hideGrave, float delay);
    void HeroRevival(qx::Vector3 place, bool withInvulnerability, bool hideGrave, int reviver);
    void RespHero();
    void PlayReviveAnimation();
    void ReviveSelf();
    void ReviveSelf(qx::Vector3 position);
    void RefreshGraveAndLive();
    void refreshLives();

    // ---- remote calls
    void callRevivePlace(qx::Vector3 position);
    void callReviveStage(int n);
    void callToSay(int emote);
    void say(int emote, int sender);
    void goRevivePlace(qx::Vector3 place, int sender);
    void goReviveStage(int n, int sender);
    // The revival at checkpoint n, once the sender has been checked.
    void goReviveStage(int n);
    void OnRemoteCall(const qx::NetCall& call) override;
    void OnStream(int sender, const qx::NetValue& data) override;

    // ---- the rest
    void Win();
    void CopyPlayer(PlayerGOscr& other, bool local);
    void kickMe();
    void SetState(int s);
    void BlockHero();
    void SetParrent(qx::Transform* parent);
    qx::Vector3 GetPos() const;
    bool IsDead() const { return isDead; }
    int GetLives() const { return lives; }
    HeroMoveScr* getHMS() const;
    HeroScr* getHS() const;
    HeroSkinBodyInGame* GetHeroSkinBodyInGame() const;
    GraveScr* getGrave() const;
    AnimatorControllerScr* GetACS() const;

private:
    qx::Routine SoloRespawn(float wait, int token, qx::Vector3 deathAt);
    qx::Routine StoryRespawn(float wait);
    bool SenderInRoom(int sender) const;
    bool HeroInCamera() const;
    void ShowDeath(qx::Vector3 at, qx::Vector2 velocity);
    void HideHero();

    bool viewAttached = false;
    double lastSay = -1e9; // when the last emote of this player was shown
    qx::NetSubscription viewSub;
};
