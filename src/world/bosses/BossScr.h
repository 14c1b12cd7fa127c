#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "world/bosses/IBossPart.h"

// The boss of a boss level. A hit on one of its parts is not applied where it happens: the level
// controller hands it to every client of the room, and each applies it through setHit, so a team
// sees one boss. Each accepted hit advances `state` by one and lets the boss change the scene.
class BossScr : public qx::Component {
public:
    static inline qx::Ref<BossScr> instance; // the last boss created

    int state = 0; // hits taken
    std::vector<qx::Ref<qx::GameObject>> bossPiece;
    std::vector<qx::Ref<IBossPart>> parts;

    void Awake() override { Init(); }
    void OnDestroy() override;

    void Init();
    // The position of the part in `parts`; -1 when it is not one of them.
    int PartIndex(const IBossPart* part) const;
    // Whether a hit with this index may be applied: a listed part, or 0 for a boss without parts.
    bool ValidHit(int hbt_id) const;
    // A part was hit here: the level controller broadcasts it. A part not in the list is refused.
    void TakeHit(IBossPart* hit_f);

    // Runs on every client for a broadcast hit.
    virtual void setHit(int hbt_id);
    virtual void setState(int state_id);

protected:
    // The boss is beaten: the level is won and the local hero shows its win.
    static void WinLevel();
};
