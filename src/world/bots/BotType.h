#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class BotMove;
class SetObjScr;

// A bot's root: its two map parameters (speed, jump power), its life time, the cargo it carries
// and its return to the start at a restart.
class BotType : public qx::Component, public IRefresh, public ParameterHolder {
public:
    // A timer of this value never runs out.
    static constexpr float NEVER = -100.f;

    int type = 0;
    bool isRefresh = true;
    float lifeTime = 10;
    qx::Ref<BotMove> bm;
    float timer = 0;
    float startTime = -1;
    qx::Ref<qx::GameObject> cargo;
    std::vector<qx::Ref<SetObjScr>> cargoSosList;
    bool isRight = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- IRefresh
    void Check() override;
    void Refresh() override;

    // ---- IParameters
    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

    void SetLifeTime(float new_lt);
    void RefreshTime();
    void Die();
    BotMove* GetBotMove() const { return bm.get(); }
    void TurnAround();

private:
    std::uint32_t reported = 0; // expression slots already logged as unreadable
    void CheckCargo();
};
