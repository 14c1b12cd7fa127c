#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Ref.h"
#include "world/CommonObjScr.h"

namespace qx {
class GameObject;
} // namespace qx

// The relay that fires its targets on every client of a room: a firing is a replicated action that
// each client applying it fires locally. With teamOnly it acts only in team games and editor test play.
class SynchTrigger : public CommonObjScr, public ISetter, public ParameterHolder, public IRefresh {
public:
    std::vector<qx::Ref<qx::GameObject>> goList;
    bool teamOnly = true;
    bool startTeamOnly = true;
    std::vector<std::string> param;
    // expression slots: 0 teamOnly
    bool testMode = false;

    void Awake() override;
    void Start() override;

    void DoIt() override;
    bool CanAct(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f) override;
    void Act(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f) override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

    void Check() override { startTeamOnly = teamOnly; }
    // Both the scene registry's restart and the level controller's replicated-object refresh.
    void Refresh() override { teamOnly = startTeamOnly; }

private:
    bool reportedUnnumbered = false;
};
