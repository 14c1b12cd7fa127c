#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"

// Pulls every rigid body with a collider in its radius, on its layers, towards its centre each
// physics step, harder the farther away the collider is.
class Magnet : public qx::Component, public ParameterHolder {
public:
    uint32_t magnitable = 0xFFFFFFFFu; // layer mask
    float radius = 5.f;
    float attractionSpeed = 10.f;
    // expression slots: 0 radius, 1 attractionSpeed

    void FixedUpdate() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
};
