/*
 * Feeds a push to the shift tile above it on every physics step between Activate and Dectivate,
 * with the arrow's colour showing which state holds. RegSTS picks the tile from the current
 * parent, so it has to run again after the object is moved under another one. The direction is
 * stored as a vector and travels through the parameter list as a code, with ShiftDirection
 * converting both ways.
 */
#include "world/ShifTriggerScr.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ShiftDirection.h"
#include "world/ShiftTileScr.h"
#include "world/SynchSRandBC.h"

#include <cmath>

QX_COMPONENT(ShifTriggerScr) {
    r.field("direction", &ShifTriggerScr::direction)
        .field("arrowSprite", &ShifTriggerScr::arrowSprite)
        .field("speedM", &ShifTriggerScr::speedM)
        .field("ramka", &ShifTriggerScr::ramka)
        .field("disColor", &ShifTriggerScr::disColor)
        .method("RegSTS", &ShifTriggerScr::RegSTS)
        .method("OnValidate", &ShifTriggerScr::OnValidate);
}

namespace {
// Each direction sounds a little different.
void TunePitch(qx::AudioSource* aus, float code) {
    // Code 0 plays at pitch 0.8 and code 7 at 1.15.
    if (aus) aus->pitch = 0.8f + 0.05f * code;
}
} // namespace

void ShifTriggerScr::Awake() {
    aus = GetComponent<qx::AudioSource>();
    RegSTS();
    TunePitch(aus.get(), GetAngle());
}

void ShifTriggerScr::Start() {
    // The frame takes its size from the box here, after Awake, and either one may be absent.
    qx::GameObject* frame = ramka.get();
    auto* box = GetComponent<qx::BoxCollider2D>();
    if (!frame || !box) return;
    if (auto* sr = frame->GetComponent<qx::SpriteRenderer>()) sr->size = box->size();
}

void ShifTriggerScr::FixedUpdate() {
    if (!active) return;
    if (ShiftTileScr* tile = sts.get()) tile->moveDirection(direction * speedM);
}

void ShifTriggerScr::Activate(qx::GameObject*) {
    active = true;
    if (qx::SpriteRenderer* arrow = arrowSprite.get()) arrow->color = qx::Color::white();
}

void ShifTriggerScr::Dectivate(qx::GameObject*) {
    active = false;
    if (qx::SpriteRenderer* arrow = arrowSprite.get()) arrow->color = disColor;
}

void ShifTriggerScr::RegSTS() {
    qx::Transform* parent = transform()->parent();
    // Without a parent, or under one that has no shift tile, sts becomes null and FixedUpdate
    // pushes nothing.
    sts = parent ? parent->gameObject()->GetComponent<ShiftTileScr>() : nullptr;
}

void ShifTriggerScr::SetSize(float w, float h) {
    if (auto* s = GetComponent<SynchSRandBC>()) s->setSize(w, h, false);
}

void ShifTriggerScr::SetAngle(float code) {
    auto dir = ShiftDirection::FromCode(code);
    // An unknown code leaves direction, arrow and pitch as they were, so the three stay in step.
    if (!dir) return;
    direction = *dir;
    ShiftDirection::TurnArrow(transform(), direction);
    // Configured after creation: the sound follows the new direction.
    TunePitch(aus.get(), code);
}

float ShifTriggerScr::GetAngle() const {
    return ShiftDirection::Code(direction);
}

std::vector<std::string> ShifTriggerScr::GetParameters() {
    return {MyFunc::ToString(GetAngle()), MyFunc::ToString(speedM)};
}

void ShifTriggerScr::SetParameters(std::vector<std::string> par, int /*objType*/) {
    if (par.size() > 0) SetAngle(MyFunc::ToFloat(par[0]));
    if (par.size() > 1) speedM = MyFunc::ToFloat(par[1]);
    // Expressions go last so that they win over the constants just read.
    ReplaceConstantsWithExpressions();
}

void ShifTriggerScr::ReplaceConstantsWithExpressions() {
    // An expression worth 2.7 is floored to code 2, while a constant 2.7 in the list matches no
    // code and is ignored.
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) SetAngle(static_cast<float>(std::floor(*v)));
    if (auto v = ParameterSlots::Evaluate(exprs, 1, *this)) speedM = static_cast<float>(*v);
}

void ShifTriggerScr::OnValidate() {
    ShiftDirection::TurnSprite(arrowSprite.get(), direction);
}
