/*
 * Drives a Box2D body on behalf of a component, reaching it through `record`, which may be null.
 * Most setters bound the input, store it in a field, and then pass it to the body if there is one,
 * so settings can be changed before a body exists. Changes of type and constraints go through the
 * world's ApplyBodySettings, and mass goes through ApplyMass. Forces are not stored and need a
 * live dynamic body. Queries that depend on attached colliders call Flush before they read
 * `record`.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace qx {

using detail::B2;
using detail::Bounded;
using detail::kMaxForce;
using detail::kMaxSpeed;
using detail::V2;

namespace {
b2Body* BodyOf(const detail::BodyRecord* r) {
    return r ? r->body : nullptr;
}
} // namespace

void Rigidbody2D::OnEnable() {
    world = &gameObject()->engine()->Module<PhysicsWorld>();
    world->AddRigidbody(this);
}

void Rigidbody2D::OnDisable() {
    if (world) world->RemoveRigidbody(this);
}

// Tests `record` as well as `world`, so a body that has already given up its record is not removed
// a second time.
Rigidbody2D::~Rigidbody2D() {
    if (world && record) world->RemoveRigidbody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    if (t == type) return;
    type = t;
    if (world) world->ApplyBodySettings(this);
}

Vector2 Rigidbody2D::velocity() const {
    b2Body* b = BodyOf(record);
    return b ? V2(b->GetLinearVelocity()) : pendingVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    v = Bounded(v, kMaxSpeed);
    // Stored before the static test below, so a static body still remembers the value although
    // Box2D never receives it.
    pendingVelocity = v;
    if (b2Body* b = BodyOf(record)) {
        if (b->GetType() == b2_staticBody) return;
        b->SetLinearVelocity(B2(v));
        // Zero is no reason to wake: stopping a sleeping body leaves it asleep.
        if (v.sqrMagnitude() > 0.f) b->SetAwake(true);
    }
}

// With world gravity (0, -10), scale 2 and a 0.02 s step this gives (0, -0.4). The scale is
// bounded again because Describe exposes the raw field, which can be set without SetGravityScale.
// Bodies that are not dynamic get zero.
Vector2 Rigidbody2D::StepGravity() const {
    if (!world || type != RigidbodyType2D::Dynamic) return {};
    return world->gravity() * (Bounded(gravity, kMaxSpeed) * Time::fixedDeltaTime);
}

float Rigidbody2D::angularVelocity() const {
    b2Body* b = BodyOf(record);
    return b ? b->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngular;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // The bound applies to degrees, before conversion: 180 reaches Box2D as about 3.14 radians per
    // second.
    degreesPerSecond = Bounded(degreesPerSecond, kMaxSpeed);
    pendingAngular = degreesPerSecond;
    if (b2Body* b = BodyOf(record)) {
        if (b->GetType() == b2_staticBody) return;
        b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
        if (degreesPerSecond != 0.f) b->SetAwake(true);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    scale = Bounded(scale, kMaxSpeed);
    gravity = scale;
    if (b2Body* b = BodyOf(record)) {
        b->SetGravityScale(scale);
        // Box2D does not wake a body when its scale changes, and a sleeping one would hang in
        // place under the new gravity.
        b->SetAwake(true);
    }
}

float Rigidbody2D::mass() const {
    if (world) world->Impl().Flush();
    b2Body* b = BodyOf(record);
    // Only a dynamic body with automatic mass has its mass read from Box2D; static and kinematic
    // ones report the configured value, where Box2D would say 0.
    if (b && autoMass && b->GetType() == b2_dynamicBody) return b->GetMass();
    return massValue;
}

void Rigidbody2D::SetMass(float m) {
    massValue = m;
    if (record) world->Impl().ApplyMass(record);
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    autoMass = value;
    if (record) world->Impl().ApplyMass(record);
}

void Rigidbody2D::SetDrag(float value) {
    // Negative damping would speed the body up, so -3 becomes 0.
    value = std::max(0.f, Bounded(value, kMaxSpeed));
    linearDrag = value;
    if (b2Body* b = BodyOf(record)) b->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    value = std::max(0.f, Bounded(value, kMaxSpeed));
    angDrag = value;
    if (b2Body* b = BodyOf(record)) b->SetAngularDamping(value);
}

void Rigidbody2D::SetConstraints(int bits) {
    // Masked before the comparison, so unknown bits alone never cause the settings to be
    // reapplied.
    bits &= RigidbodyConstraints2D::FreezeAll;
    if (bits == freeze) return;
    freeze = bits;
    if (world) world->ApplyBodySettings(this);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    SetConstraints(value ? freeze | RigidbodyConstraints2D::FreezeRotation
                         : freeze & ~RigidbodyConstraints2D::FreezeRotation);
}

Vector2 Rigidbody2D::position() const {
    b2Body* b = BodyOf(record);
    return b ? V2(b->GetPosition()) : Vector2(transform()->position());
}

float Rigidbody2D::rotation() const {
    b2Body* b = BodyOf(record);
    return b ? b->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    force = Bounded(force, kMaxForce);
    b2Body* b = BodyOf(record);
    if (!b || b->GetType() != b2_dynamicBody) return;
    // An impulse changes velocity at once: 10 on mass 2 adds 5. A force acts through the step: 10
    // on mass 2 over 0.02 s adds 0.1. Both wake the body.
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(B2(force), true);
    else
        b->ApplyForceToCenter(B2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    force = Bounded(force, kMaxForce);
    worldPoint = Bounded(worldPoint, detail::kMaxCoordinate);
    b2Body* b = BodyOf(record);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulse(B2(force), B2(worldPoint), true);
    else
        b->ApplyForce(B2(force), B2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    torque = Bounded(torque, kMaxForce);
    b2Body* b = BodyOf(record);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 worldPosition) {
    worldPosition = Bounded(worldPosition, detail::kMaxCoordinate);
    if (!record) {
        transform()->SetPosition({worldPosition.x, worldPosition.y, transform()->position().z});
        return;
    }
    // Nothing moves yet: the target waits in the record, and a later call before it is used
    // replaces it. Without a record the transform jumps at once, keeping its z.
    record->hasMoveTarget = true;
    record->moveTarget = worldPosition;
}

bool Rigidbody2D::IsAwake() const {
    b2Body* b = BodyOf(record);
    return b && b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = BodyOf(record)) b->SetAwake(true);
}

std::vector<Collider2D*> Rigidbody2D::AttachedColliders() const {
    if (world) world->Impl().Flush();
    std::vector<Collider2D*> out;
    if (record)
        for (auto* r : record->colliders)
            if (r->collider) out.push_back(r->collider); // null: retired in the engine's teardown
    return out;
}

bool Rigidbody2D::IsTouchingLayers(uint32_t layerMask) const {
    if (world) world->Impl().Flush();
    if (!record) return false;
    for (auto* r : record->colliders)
        if (r->collider && r->collider->IsTouchingLayers(layerMask)) return true;
    return false;
}

// Binds the fields themselves, not the setters, so values written this way skip the bounds and the
// calls that update a live body.
void Rigidbody2D::Describe(ClassBuilder<Rigidbody2D>& r) {
    r.field("bodyType", &Rigidbody2D::type)
        .field("gravityScale", &Rigidbody2D::gravity)
        .field("mass", &Rigidbody2D::massValue)
        .field("useAutoMass", &Rigidbody2D::autoMass)
        .field("drag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angDrag)
        .field("constraints", &Rigidbody2D::freeze);
}

QX_COMPONENT(Rigidbody2D) {
    Rigidbody2D::Describe(r);
}

} // namespace qx
