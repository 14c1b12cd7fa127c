#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class GunScr;

// A gun's part in a map: its settings [fires by itself 1 or 0, seconds between shots, bullet
// speed], and a shot at once each time a trigger, pulse, relay or button fires it. A gun that does
// not fire by itself shoots only when fired; a hidden gun does not shoot.
class GunControl : public qx::Component, public ParameterHolder, public ISetter {
public:
    // Shots closer than this would fire again within one frame; speeds past this leave every collider.
    static constexpr float MIN_PERIOD = 0.02f;
    static constexpr float MAX_PERIOD = 3600.f;
    static constexpr float MAX_SPEED = 1000.f;

    void DoIt() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    GunScr* Gun();
    void Apply(bool byItself, float period, float speed);

    qx::Ref<GunScr> gun;
    // expression slots: 0 fires by itself, 1 seconds between shots, 2 bullet speed
};
