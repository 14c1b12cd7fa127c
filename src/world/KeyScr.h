#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "gameplay/ICarried.h"
#include "mapdata/IParameters.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/CommonObjScr.h"

class HeroScr;
namespace qx {
class AudioSource;
class Collider2D;
class SpriteRenderer;
} // namespace qx

// A key: the local hero takes it by touching it and carries it to a lock of its colour number. Who
// holds it is replicated: takes, drops and its use go through the level controller, so every
// client of a team room sees it in the same hands; a dead carrier's key drifts to the grave, where
// another player may take it.
class KeyScr : public CommonObjScr, public ParameterHolder, public IRefresh, public ICarried {
public:
    static constexpr int ACT_TAKE = 0, ACT_PUT = 1, ACT_USE = 2;
    static constexpr float JUMP_DISTANCE = 15.f; // farther than this the key jumps to its carrier
    static constexpr float FOLLOW = 0.05f;        // share of the way covered each physics step

    qx::Color clr;
    qx::Ref<qx::SpriteRenderer> sprite;
    qx::Ref<HeroScr> target; // the carrier
    qx::Vector3 startPos;
    qx::Ref<qx::AudioSource> aus;
    qx::Vector3 dv; // where it hangs beside its carrier
    int lock_id = 0;
    bool ignorePlayer = false;
    bool iRefresh = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;

    bool CanAct(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f) override;
    void Act(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f) override;
    void Sync(qx::Vector3 pos_f, int act_id_f, int state_f, int player_f) override;
    // Both the restart of the registry and that of the replicated objects.
    void Refresh() override;
    void Check() override {}

    void SetLockId(int n);
    void SetColor(qx::Color c);
    void SetTarget(HeroScr* carrier) { target = carrier; }
    HeroScr* Carrier() const override { return target.get(); }
    void SetCarrier(HeroScr* hero) override { SetTarget(hero); }
    void SendCall(int act);

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

    // The palette entry of a colour number: keys and locks match on the number, not the colour.
    static qx::Color ColorOf(int n);
};
