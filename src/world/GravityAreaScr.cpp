/*
 * Hands a vertical speed floor to whatever enters the area and takes it back on exit. The hero
 * gets it through its movement component, other bodies through the body interface. The floor comes
 * from the scene, a setter, or map parameters and their expressions.
 */
#include "world/GravityAreaScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "world/IBody.h"

QX_COMPONENT(GravityAreaScr) {
    r.field("speed", &GravityAreaScr::speed)
        .field("exprs", &GravityAreaScr::exprs)
        .method("setSpeed", &GravityAreaScr::setSpeed);
}

// Hand-made areas add a half: the floor is applied before a step's gravity, which takes half a unit
// off again. Map values are taken as written.
void GravityAreaScr::Awake() {
    // The default of -5 becomes -4.5.
    speed += 0.5f;
}

// Only the field changes here; the new floor is handed over at the next entry.
void GravityAreaScr::setSpeed(float s) {
    speed = s + 0.5f;
}

void GravityAreaScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other) return;
    if (GameScr::forMe(other)) {
        if (auto* hero = other->gameObject()->GetComponent<HeroMoveScr>()) hero->setMinYSpeed(speed);
        // The hero is finished here and is not tried as a body too.
        return;
    }
    if (IBody* body = GameScr::forBody(other)) body->SetMinYSpeed(speed);
}

void GravityAreaScr::OnTriggerExit2D(qx::Collider2D* other) {
    if (!other) return;
    if (GameScr::forMe(other)) {
        // The hero restores its own properties, while a body gets the common constant back.
        if (auto* hero = other->gameObject()->GetComponent<HeroMoveScr>()) hero->refreshProperties();
        return;
    }
    if (IBody* body = GameScr::forBody(other)) body->SetMinYSpeed(MyConst::MIN_Y_SPEED);
}

std::vector<std::string> GravityAreaScr::GetParameters() {
    return {MyFunc::ToString(speed)};
}

void GravityAreaScr::SetParameters(std::vector<std::string> par, int) {
    // The written number goes in first, so an expression in slot 0 can replace it. An empty list
    // keeps the current speed.
    if (!par.empty()) speed = ParameterSlots::ReadFloat(par[0]);
    ReplaceConstantsWithExpressions();
}

void GravityAreaScr::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotFloat(exprs, 0, *this, reported, speed);
}
