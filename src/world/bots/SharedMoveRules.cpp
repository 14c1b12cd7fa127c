#include "world/bots/SharedMoveRules.h"

#include <cmath>

#include "gameplay/VelcroScr.h"
#include "gameplay/WorldContact.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr float kArrived = 1e-10f;
}

qx::Vector2 SharedMoveRules::FadeImpulse(qx::Vector2 impulse, float brake) {
    if (impulse.sqrMagnitude() < 1e-10f) return impulse;
    const float len = impulse.magnitude();
    return len <= brake ? qx::Vector2{} : impulse * ((len - brake) / len);
}

float SharedMoveRules::SwingVelocityX(int moveMode, qx::Vector2 toClaw, float runSpeed, float hangSpeed,
                                      float stopRotate, float gravitySign) {
    if (moveMode == 2)
        return gravitySign * toClaw.y < stopRotate ? 0.f
                                                    : gravitySign * hangSpeed * (runSpeed < 0 ? -toClaw.y : toClaw.y);
    if (moveMode == 4) return hangSpeed * -toClaw.y;
    if (moveMode == 5) return hangSpeed * toClaw.y;
    return 0.f;
}

qx::Vector2 SharedMoveRules::UnitToward(qx::Vector2 from, qx::Vector2 to) {
    const qx::Vector2 d = to - from;
    const float len = d.magnitude();
    return len <= 1e-5f ? qx::Vector2{} : d / len;
}

bool SharedMoveRules::BreakAhead(qx::Vector2 at, float facing, std::vector<qx::Collider2D*>& scratch) {
    scratch = qx::PhysicsWorld::Get().OverlapBoxAll(at + qx::Vector2{0.3f * facing, 0}, {1.1f, 1.1f}, 0);
    bool broke = false;
    for (qx::Collider2D* c : scratch) broke = WorldContact::BreakDestroyable(c) || broke;
    return broke;
}

float SharedMoveRules::ClawReach(float maxLength) {
    return std::nearbyint(maxLength / 1.4142f * 10.f) / 10.f;
}

bool SharedMoveRules::FlyClaw(qx::Transform* claw, qx::Vector3 target, float speed) {
    if (!claw) return true;
    const qx::Vector3 next = qx::Vector3::MoveTowards(claw->position(), target, speed * qx::Time::fixedDeltaTime);
    claw->SetPosition(next);
    return (next - target).sqrMagnitude() < kArrived;
}

void SharedMoveRules::FindClawParts(const qx::GameObject* claw, qx::Ref<qx::Transform>& tr,
                                    qx::Ref<qx::CircleCollider2D>& collider, qx::Ref<qx::DistanceJoint2D>& joint) {
    if (!claw) return;
    tr = claw->transform();
    collider = claw->GetComponent<qx::CircleCollider2D>();
    joint = claw->GetComponent<qx::DistanceJoint2D>();
}

void SharedMoveRules::RemakeAnchor(qx::Component& hook, qx::Ref<VelcroScr>& anchor, const std::string& anchorTemplate,
                                   qx::Transform* claw) {
    qx::Engine* engine = hook.gameObject()->engine();
    if (VelcroScr* old = anchor.get()) engine->Destroy(old->gameObject());
    anchor.reset();
    if (anchorTemplate.empty() || !claw) return;
    qx::GameObject* go = engine->Instantiate(anchorTemplate, hook.transform());
    if (!go) return;
    go->SetActive(true);
    anchor = go->GetComponent<VelcroScr>();
    if (anchor) anchor->Init(claw);
}
