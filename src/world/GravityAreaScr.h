#pragma once
#include <string>
#include <vector>

#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"

namespace qx {
class Collider2D;
}

// An area that puts a floor under the vertical speed of the hero and of movable bodies inside it:
// below zero they sink slowly, above zero they are carried up.
class GravityAreaScr : public qx::Component, public ParameterHolder {
public:
    float speed = -5; // the vertical speed floor, units per second, up positive

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
    void setSpeed(float s);

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
};
