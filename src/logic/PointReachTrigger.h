#pragma once
#include <string>
#include <utility>
#include <vector>

#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class MoveGO;
namespace qx {
class GameObject;
} // namespace qx

// Fires its targets whenever a watched path mover reaches a point, optionally only listed points.
// It holds one subscription per watched entry and gives them all up when initialised again or
// destroyed, so a re-applied block never fires twice for one point.
class PointReachTrigger : public qx::Component, public IParameters, public ISetter {
public:
    std::vector<int> pointIds; // empty: every point counts
    std::vector<qx::Ref<MoveGO>> observe;
    std::vector<qx::Ref<qx::GameObject>> activateObj;
    std::vector<qx::Ref<ISetter>> activate;
    std::vector<std::string> paramObserve;
    std::vector<std::string> paramActivate;
    bool hardLevel = false; // the template holds observe and activateObj

    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }

    void ValidateAndActivate(int point);
    void DoIt() override {}

    std::vector<std::string> GetParameters() override;
    // Replaces the id lists (a parameter setter re-applies the whole list).
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override;

    size_t Subscriptions() const { return subscriptions.size(); }

private:
    void Subscribe();
    void Unsubscribe();
    void TakeSetters();

    std::vector<std::pair<qx::Ref<MoveGO>, int>> subscriptions;
};
