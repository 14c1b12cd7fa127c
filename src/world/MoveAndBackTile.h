#pragma once
#include <memory>
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Ref.h"
#include "world/MoveTileScr.h"

class MoveAndBack;
namespace qx {
class AudioSource;
class Sprite;
} // namespace qx

// The moving tile of a piston: 0 idle at the start, 1 going out (speeding up towards the frame's
// speed), 2 out and pausing 1 s, 3 coming back at half speed, 4 back and pausing 1 s. Riders get its
// displacement through the mover base.
class MoveAndBackTile : public MoveTileScr, public IRefresh {
public:
    float speed = 0;
    qx::Vector3 startPos;
    qx::Vector3 oldV;
    int state = 0;
    qx::Ref<MoveAndBack> mother;
    // One sprite per state, shown on the tile's renderer.
    std::vector<std::shared_ptr<qx::Sprite>> sr_state;
    qx::Ref<qx::AudioSource> click;
    qx::Ref<qx::AudioSource> woop;

    void Awake() override { Init(); }
    void Start() override { GiveDeltaMove(); }
    void FixedUpdate() override;
    qx::Vector3 GetNowDelta() override { return worldDelta; }

    void Init();
    void SetState(int state_f);
    void SetState3() { SetState(3); }
    void RefreshMotherState();
    void StopWoop();

    void Check() override {}
    void Refresh() override;

private:
    bool initialised = false;
    qx::Vector3 worldDelta; // nowDelta turned into world space: the frame may be turned or scaled
    bool MoveTo(qx::Vector3 target, float maxDelta);
    void Publish();
    void ShowState();
};
