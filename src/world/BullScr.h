#pragma once
#include <string>
#include <vector>

#include "foundation/MyConst.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MyPositionMovingScr;
class ShiftTileScr;
namespace qx {
class GameObject;
}

// A shift tile that charges the hero once it comes into line: it drives toward the hero's place on
// that line and, when close, makes a last run that speeds up briefly and brakes to a halt.
class BullScr : public qx::Component, public ParameterHolder {
public:
    int dir = 0; // 0 both lines, 1 horizontal, 2 vertical
    qx::Ref<qx::GameObject> dir1;
    qx::Ref<qx::GameObject> dir2;
    qx::Ref<qx::GameObject> eye;
    float reactionDist = MyConst::BULL_RANGE;
    float speed = MyConst::BULL_SPEED;
    float day = 0.2f;
    float delta = 0.5f; // how far off the line the hero is still seen
    float timer = 0;
    qx::Vector3 del;
    qx::Vector3 moveTo;
    qx::Vector3 stopPos;
    qx::Ref<MyPositionMovingScr> mpms;
    int state = 0; // 0 watching, 1 charging, 2 last run
    qx::Ref<ShiftTileScr> sts;
    float bt = 0.6f;

    void Awake() override;
    void FixedUpdate() override;

    void SetDirection(int d);
    void LookForHero();
    void EyeMove();
    void state0() { state = 0; }
    void OnValidate() { SetDirection(dir); }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    // The charge direction from the sighting, or nothing when the hero is on no watched line.
    bool Sight();
};
