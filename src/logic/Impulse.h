#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// Pushes the local hero and the objects it names along a direction, or towards a point, when fired:
// by setting speeds, or (sumUpOtherImpulses) by adding a force that sums with the others.
class Impulse : public qx::Component, public ParameterHolder, public ISetter {
public:
    qx::Vector2 vec;
    bool towardsCoords = false;
    bool toPlayer = true;
    float multiplier = 1.f;
    bool sumUpOtherImpulses = false;
    std::vector<qx::Ref<qx::GameObject>> objects;
    std::vector<std::string> param;
    // expression slots: 0 x, 1 y, 2 towardsCoords, 3 multiplier, 4 toPlayer

    void Awake() override;
    void DoIt() override;
    // The push an object at `at` gets: the unit direction times the multiplier.
    qx::Vector2 PushAt(qx::Vector3 at) const;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

private:
    void PushHero();
    void Push(qx::GameObject& go);

};
