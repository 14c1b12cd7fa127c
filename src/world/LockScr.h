#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "mapdata/IParameters.h"
#include "platform/Ref.h"
#include "world/CommonObjScr.h"

class KeyScr;
namespace qx {
class AudioClip;
class Collider2D;
class GameObject;
class SpriteRenderer;
} // namespace qx

// A lock: opens, fading away, when a key of its colour number reaches it, and uses that key up.
// The opening is replicated like the key's take.
class LockScr : public CommonObjScr, public ParameterHolder, public IRefresh {
public:
    static constexpr int ACT_OPEN = 0;

    bool isOpen = false;
    std::vector<qx::Ref<KeyScr>> keys;
    std::shared_ptr<qx::AudioClip> auc;
    std::string soundPAD = "sound/OneShot"; // the one-shot sound player
    qx::Ref<qx::GameObject> mainImage;
    int lock_id = 0;
    bool canOpenOnlyHero = true;
    std::vector<qx::Ref<qx::SpriteRenderer>> sprites;
    bool iRefresh = false;
    bool isActive = false; // this client has asked for the opening

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;

    bool CanAct(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f) override;
    void Act(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f) override;
    void Sync(qx::Vector3 pos_f, int act_id_f, int state_f, int player_f) override;
    void Check() override {}
    // The registry's restart. It also overrides the replicated objects' one, which therefore
    // restores it a second time in a restart, to the same state.
    void Refresh() override;

    void SetLockId(int n);

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    void Touch(qx::GameObject* other);
    qx::SpriteRenderer* MainSprite() const;
};
