#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/IStoppable.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// Moves its targets at a constant velocity along their own axes for `time` seconds after each fire,
// one physics step at a time, without a path mover. A fire during a move restarts its clock. A
// respawn ends the move and puts the targets back where the level started them.
class SetterStandaloneMove : public qx::Component,
                             public IParameters,
                             public ISetter,
                             public IRefresh,
                             public IStoppable {
public:
    qx::Vector2 speed;
    float time = 0;
    int easingType = 0; // kept with the list; the movement is linear
    float startTime = 0;
    bool isRunnning = false;
    std::vector<std::string> param;
    std::vector<qx::Ref<qx::GameObject>> goList;

    void Awake() override;
    void FixedUpdate() override;
    void DoIt() override;
    void Stop() override { isRunnning = false; }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override;

    void Check() override;
    void Refresh() override;

private:
    std::int64_t firedInStep = -1; // the physics step of the latest fire: moving starts after it
    double startAt = 0;            // startTime at full precision
};
