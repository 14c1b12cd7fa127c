#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "story/RespawnHook.h"
#include "story/WhatToDoManager.h"
#include "world/IBody.h"

class Story13Console;
class WTDDot;
namespace qx {
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace qx

namespace StoryOnly {

// The flying machine at the end of chapter 13. It flies each attack as a queue of steps on its own
// sequencer, opens a window of vulnerability after every attack, takes one hit per window, casts a
// laser spell after the second hit and after the third gives way to the chase of the second phase,
// whose states the arena script advances by the hero's progress.
class Story13Boss : public qx::Component, public IBody {
public:
    qx::Ref<qx::GameObject> sprite;
    qx::Ref<qx::Transform> spriteTr;
    float speed = 7;
    int state = 0;
    std::unique_ptr<WhatToDoManager> wtdManager;
    qx::Ref<qx::GameObject> keyGo;
    qx::Ref<qx::GameObject> wtdGOMain;
    qx::Ref<qx::GameObject> eye;
    qx::Ref<qx::GameObject> invincibleLight;
    std::string circleBotAtack;
    qx::Ref<qx::GameObject> alert;
    qx::Ref<qx::GameObject> goa1, goa2, goa3;
    qx::Ref<qx::GameObject> letter3;
    std::vector<WTDDot*> wtdDotList;
    std::vector<qx::Ref<qx::Transform>> rotorTr;
    qx::Ref<qx::Transform> camTr;
    qx::Ref<qx::Transform> platform;
    qx::Ref<Story13Console> cons;
    int HP = 3;
    qx::Ref<qx::ParticleSystem> hitPs;
    std::string laserAtack;
    qx::Vector3 dPlatform;
    qx::Vector3 vecLeft{1, 1, 1};
    qx::Vector3 vecRight{-1, 1, 1};
    qx::Ref<qx::AudioSource> hitAus, hitAus2;
    qx::Ref<qx::GameObject> killAnimGo;
    qx::Ref<qx::GameObject> otherGos;
    float NIT = 5;
    int oldAtack = -1;
    std::string goKillBotCast;
    float spellCd = 0;
    qx::Ref<qx::ParticleSystem> psJump;
    qx::Ref<qx::GameObject> atack2GO;
    qx::SceneEvent<> atack3;
    std::vector<qx::Ref<qx::GameObject>> toEnab2, toDisab2, toEnab3, toDisab3;

    // Where things go back to at a respawn and where the defeat puts the hero (set in the scene).
    qx::Vector3 keyLocalPos{0, -2, 0};
    qx::Vector3 respawnLocalPos{85, 8.5f, 0};
    qx::Vector3 heroFase2Pos{84.5f, 4, 0};
    // The sweep: from this far right of the camera, at this height, to this far left of it.
    float sweepFromX = 25, sweepToX = -7, sweepY = 9;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerStay2D(qx::Collider2D* other) override;

    void Step();
    void GoFight();
    void Kick();
    void SetState(int s);
    void DoAtack(int atk_id);
    void RandomAtack();
    void NextRandomAtack();
    void FirstAtack();
    void DoSpell();
    void InvincibleTime();
    void NoInvincibleTime();
    void CreateCast1();
    void Cast1();
    void Cast2();
    void Cast3();
    void Cast4();
    void Cast5();
    void TakeHit();
    void GoFase2();
    void Rechange3();
    void Refresh();

    void DoAnim(int n);
    void EnabplePSJump();
    void ChangeArrows();
    void ChangeArrows3();
    void CastSpell(int) {}
    void InvisFase2() {}

    static qx::Vector3 GetVec3(float drm, float drr, float dr);
    void MoveTo(qx::Vector3 p);
    void MoveToLocal(qx::Vector3 p);

    // Pushes, kills and placements by world objects and logic blocks leave the boss alone.
    int GetBodyType() override { return 1; }
    void AddSpeed(qx::Vector2, float) override {}
    void Kill(int) override {}
    void SetPosition(qx::Vector3) override {}
    void SetMinYSpeed(float) override {}

    // Steps a queue holds now (the running one first).
    size_t QueuedSteps() const { return wtdManager ? wtdManager->Count() : 0; }

private:
    qx::Transform* tr() const { return transform(); }
    void Move(qx::Transform* ref, qx::Vector3 offset, float spd, int mode);
    void Act(void (Story13Boss::*fn)());
    void Wait(float seconds);
    qx::GameObject* Spawn(const std::string& templ, qx::Vector3 at, qx::Transform* parent);
    void Laser(qx::Vector3 at, float angle, float animSpeed, qx::Transform* parent);
    void RestartEye();
    RespawnHook respawn;
};

} // namespace StoryOnly
