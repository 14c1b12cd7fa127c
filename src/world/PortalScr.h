#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "gameplay/IUsable.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class AudioSource;
class Collider2D;
class GameObject;
} // namespace qx

// A portal: entering it puts the local hero or a movable body at its partner, the other portal of
// its pair number. What has just arrived is blocked at the destination while it stays inside and
// for a moment after, so it does not bounce straight back. A usable portal sends the hero only when
// the use button is pressed.
class PortalScr : public qx::Component, public ParameterHolder, public IRefresh, public IUsable {
public:
    static constexpr float LEAVE_DELAY = 0.5f;  // an arrival stays blocked this long after leaving
    static constexpr float BLOCK_TIME = 4.f;

    static inline std::vector<qx::Ref<PortalScr>> portalList;

    int id = 0; // the pair number
    bool isUsable = false;
    bool isInvisible = false;
    bool block = false;
    qx::Ref<qx::AudioSource> aus;
    qx::Ref<PortalScr> partner;
    std::vector<qx::Ref<qx::GameObject>> blockList;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    void SetId(int n) { id = n; }
    qx::Vector3 GetPos() const;
    void AddToBlock(qx::GameObject* go);
    void RemoveFromBlock(qx::GameObject* go_f, float timer_f);
    void Block();
    void Unblock() { block = false; }

    void StartUse() override;
    void StopUse() override {}

    void Check() override {}
    void Refresh() override { blockList.clear(); }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    // False when o has just arrived here: it is not sent back.
    bool Pass(qx::GameObject* o);
    qx::Routine RemoveLater(qx::Ref<qx::GameObject> go, float delay);
};
