#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/IBody.h"
#include "world/RefreshType.h"

namespace qx {
class Rigidbody2D;
}

// A loose physics crate (box, ball) that the hero pushes and rides: hazards and areas act on it as on
// any body, its fall is capped, it rides lifts and leaves them with their speed, and a restart puts it
// back, removes it or leaves it.
class RbStuffScr : public qx::Component, public IRefresh, public IBody {
public:
    qx::Ref<qx::Transform> tr;
    qx::Ref<qx::Rigidbody2D> rb;
    qx::Vector3 startPos;
    qx::Vector3 startRot;
    float minSpeedY;
    qx::Vector2 spd;
    int defence = 200;
    int bodyType = 1;
    RefreshType refreshType = RefreshType::Refresh;
    bool AddToGameEvents = false;
    qx::SceneEvent<> onKill;
    qx::SceneEvent<> onDestroy;
    float heroRangeDestroy = 0;

    RbStuffScr();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionStay2D(const qx::Collision2D& collision) override;
    void OnCollisionExit2D(const qx::Collision2D& collision) override;

    // ---- IRefresh
    void Check() override {}
    void Refresh() override;
    void SetRefreshType(int refreshType_f) override { refreshType = static_cast<RefreshType>(refreshType_f); }

    // ---- IBody
    int GetBodyType() override { return bodyType; }
    void AddSpeed(qx::Vector2 add_speed_f, float break_speed_f) override;
    void Kill(int kill_type) override;
    void SetPosition(qx::Vector3 new_pos) override;
    void SetMinYSpeed(float new_y_speed) override { minSpeedY = new_y_speed; }

    void Die();
    void CheckForDestroy();
    void CreateShard();
    void DestroyGO();

private:
    int respawnListener = 0;
    // Hides the crate for a restart to bring back, or removes it for good.
    void Remove();
};
