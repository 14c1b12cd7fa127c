#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"

// Sets the local hero's gravity when fired; a negative gravity turns the hero upside down.
// A respawn puts the hero's gravity back as it was before the first such fire.
class SetterGravityPower : public qx::Component, public ParameterHolder, public ISetter, public IRefresh {
public:
    float gravityPower = 1.f;
    // expression slots: 0 gravity

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override { Evaluate(); }

    void Check() override {}
    void Refresh() override;

private:
    // The hero's gravity before the first fire of any gravity setter, whose hero it was: shared, so
    // a respawn restores the same start whichever block fired first or last.
    static inline std::uint64_t startHero = 0;
    static inline float startGravity = 1.f;
    bool changed = false;

    // False when an expression fails: the fire stops there.
    bool Evaluate();
    static void Apply(float gravity);
};
