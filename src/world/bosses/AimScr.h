#pragma once
#include <vector>

#include "foundation/DoSmthOnScr.h"
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class SpriteRenderer;
class Transform;
} // namespace qx

// The third boss's crosshair: it follows the x of one object and the y of another, turns red over an
// intact piece, and fires when a button or trigger tells it to, at most once every few seconds.
class AimScr : public qx::Component, public IRefresh, public DoSmthOnScr {
public:
    static constexpr float COOLDOWN = 3;
    static constexpr float EXPLOSION_AFTER = 0.9f;
    static constexpr float CLEAR_AFTER = 1;

    qx::Ref<qx::Transform> tX, tY;
    std::vector<qx::Ref<qx::Transform>> Targets;
    float dist = 1; // hit radius
    qx::Ref<qx::Transform> tr;
    qx::Vector3 vec;
    std::vector<qx::Ref<qx::GameObject>> lasers;
    std::vector<qx::Ref<qx::SpriteRenderer>> srs;
    qx::Ref<qx::GameObject> explosion;
    qx::Color sclr;
    float timerBlock = 0; // cooldown left

    void Awake() override;
    void Update() override;

    void doThis(int id) override;
    void undoThis(int) override {}

    void Shot();
    void Launch();
    void Clear();

    void Check() override {}
    void Refresh() override;

private:
    // Whether the target is within the hit radius of the crosshair, in x and y.
    bool InReach(const qx::Transform& target) const;
    void Paint(qx::Color color);
    qx::RoutineHandle explosionLater;
};
