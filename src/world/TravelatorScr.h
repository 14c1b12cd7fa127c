#pragma once
#include <string>
#include <vector>

#include "mapdata/IParameters.h"
#include "platform/Ref.h"
#include "world/TransformDeltaScr.h"

class MyAnimationScr;

// A conveyor belt: it does not move, but publishes a constant displacement of speed/60 per physics
// step along its own x axis, so whatever stands on it is carried as if the surface ran.
class TravelatorScr : public TransformDeltaScr, public ParameterHolder {
public:
    float angle = 0; // the world rotation about z the displacement was computed for
    float spd = 0;   // displacement per physics step
    qx::Ref<MyAnimationScr> mas;

    void Awake() override;
    // Replaces the base's measuring: a belt only turns its displacement with its rotation.
    void FixedUpdate() override;

    void SetSpeed(float sspd);

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    void Aim();
};
