#pragma once
#include <cstdint>
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class RotationGO;
class SynchSRandBC;
namespace qx {
class AudioSource;
class BoxCollider2D;
class Collider2D;
} // namespace qx

// The rolling crusher: once started it rolls to the end of its track and falls off, unless the
// player stops it at the control first. A restart from a checkpoint puts it back where it stood,
// still in the state it had (a rolling crusher rolls on from there).
class BossLog1 : public qx::Component, public IRefresh {
public:
    enum Mode { kWaiting = 0, kRolling = 1, kStopped = 2, kFallen = 3 };

    qx::Vector3 startPos;
    int mode = kWaiting;
    float spd = 1;
    qx::Vector3 targetPos;
    qx::Vector3 endPos{226, 0.5f, 0};  // where the track ends and the crusher falls
    std::vector<qx::Ref<qx::GameObject>> toDisableOnStop, toEnableOnStop, toDisableOnFall, toEnableOnFall;
    qx::Ref<qx::GameObject> psGo;
    std::vector<qx::Ref<RotationGO>> rotList;
    qx::Ref<qx::AudioSource> ausCrush, ausWork, ausWork2;
    qx::Ref<qx::AudioSource> bossMusic, gameMusic;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Go();
    void StartStoping();
    void StartFalling();
    void SetState(int state);
    void PlaySound(int n);
    void StopAllSounds();
    void Check() override {}
    void Refresh() override;

private:
    void SwitchMusic(qx::AudioSource* music);
};

// The crusher's front: whatever sized tile it overlaps is ground down by a unit a frame, and the
// spikes in its way are knocked out.
class BossLog1Destroy : public qx::Component {
public:
    std::vector<qx::Collider2D*> colist;
    uint32_t layerMask = 0xFFFFFFFFu;  // the overlap query's filter
    bool useTriggers = true;
    qx::Ref<SynchSRandBC> ssb;
    qx::Ref<qx::GameObject> particleGo;

    void Awake() override;
    void Update() override;

    // The z turn as the front reads it: above 1 degree the tile stands upright.
    static float TiltFromHorizontal(float zDegrees);

private:
    qx::Ref<qx::BoxCollider2D> box;
    void Grind(SynchSRandBC& tile);
    void Burst(qx::Vector3 at);
};
