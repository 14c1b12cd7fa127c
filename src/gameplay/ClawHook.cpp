/*
 * Moves the claw through its states: Launch sets the target and starts the flight, then StepClaw
 * feels for contacts and moves the claw out or back. The outcomes go to the subclass through
 * stuck, breakHook and hideHook. FindParts has to run before the first launch, because it fills in
 * the claw's references and the reach, which is 0 until then.
 */
#include "gameplay/ClawHook.h"

#include <cmath>

#include "foundation/MyConst.h"
#include "gameplay/VelcroScr.h"
#include "gameplay/WorldContact.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Squared distance under which the claw counts as arrived.
constexpr float kArrived = 1e-10f;
} // namespace

ClawHook::ClawHook() : maxLenght(MyConst::HOOK_LENGTH), speed(MyConst::HOOK_SPEED), pullSpeed(MyConst::PULL_SPEED) {}

// The flight is diagonal, so the length is divided by the square root of 2: 7.4 along both axes
// spans about 10.47.
float ClawHook::ClawReach(float maxLength) {
    return std::nearbyint(maxLength / 1.4142f * 10.f) / 10.f;
}

void ClawHook::FindParts() {
    if (qx::GameObject* c = claw.get()) {
        clawTr = c->transform();
        clawCd = c->GetComponent<qx::CircleCollider2D>();
        dj2d = c->GetComponent<qx::DistanceJoint2D>();
    }
    filter = qx::ContactFilter2D(m_WhatIsGround, false);
    // Comes after the claw lookup, since RecreateVelcro makes no anchor while `clawTr` is unset.
    RecreateVelcro();
    sqML = ClawReach(maxLenght);
}

void ClawHook::Launch(float facing, float up) {
    const qx::Vector3 at = OwnerPos();
    transform()->SetPosition(at);
    if (clawTr) clawTr->SetPosition(at);
    gameObject()->SetActive(true);
    state = FLYING;
    // With a reach of 7.4, facing -1 and up 1 put the target 7.4 to the left and 7.4 above the
    // owner.
    targetPlace = at + qx::Vector3{facing * sqML, up * sqML, 0};
}

bool ClawHook::FlyClaw(qx::Vector3 target) {
    // A missing claw counts as arrived, so StepClaw can still pass from FLYING through RETURNING
    // to hideHook.
    if (!clawTr) return true;
    const qx::Vector3 next = qx::Vector3::MoveTowards(clawTr->position(), target, speed * qx::Time::fixedDeltaTime);
    clawTr->SetPosition(next);
    return (next - target).sqrMagnitude() < kArrived;
}

void ClawHook::StepClaw() {
    if (state == PARKED) {
        if (clawTr) {
            const qx::Vector3 p = clawTr->position();
            // Covers 8 % of the remaining distance each step: a gap of 1 becomes 0.92, then about
            // 0.85, so it slows down and does not overshoot.
            clawTr->SetPosition(p + (onvec - p) * 0.08f);
        }
        return;
    }
    cols.clear();
    if (clawCd) clawCd->OverlapCollider(filter, cols);
    if (cols.empty()) {
        if (state == HOLDING) {
            breakHook(); // the surface it held has gone
            return;
        }
    } else {
        // One passable contact decides for the whole list: touching the owner and the ground
        // together, the claw does not take hold in this step.
        bool passed = false;
        for (qx::Collider2D* c : cols) {
            if (IsOwner(c)) passed = true;
            if (WorldContact::BreakDestroyable(c)) passed = true;
            if (WorldContact::IsRotor(c)) {
                if (clawTr) clawTr->SetPosition(c->transform()->position());
                state = WorldContact::RotorClockwise(c->gameObject()) ? ON_CLOCK : ON_COUNTER_CLOCK;
            }
        }
        if (!passed) {
            // The state is set before breakHook or stuck runs, so they see the hold; a rotor state
            // chosen above is kept.
            if (state != ON_CLOCK && state != ON_COUNTER_CLOCK) state = HOLDING;
            // The whole list is searched before holding, so one "break" surface among several
            // contacts is enough to let go.
            for (qx::Collider2D* c : cols)
                if (c->gameObject()->CompareTag("break")) {
                    breakHook();
                    return;
                }
            // Reached on every step while the contact lasts, not just the first, so an override
            // must cope with repeated calls. It gets only the first contact.
            stuck(cols.front());
            return;
        }
    }
    // Arriving ends the outward flight; the claw turns back on the next step, after it has felt for
    // ground at its farthest point (sensing comes before moving, so a claw sent back in the same step
    // would never touch anything in its last stretch).
    if (state == FLYING) {
        if (FlyClaw(targetPlace)) state = RETURNING;
    } else if (state == RETURNING && FlyClaw(OwnerPos())) {
        hideHook();
    }
}

void ClawHook::Park() {
    state = PARKED;
    if (clawCd) clawCd->SetEnabled(false);
    if (dj2d) dj2d->SetEnabled(false);
}

qx::Vector3 ClawHook::ClawPos() const {
    return clawTr ? clawTr->position() : transform()->position();
}

void ClawHook::setColor(qx::Color ropeColour, qx::Color clawColour) {
    if (robeSr) robeSr->color = ropeColour;
    if (hookSr) hookSr->color = clawColour;
}

void ClawHook::addLength(float value) {
    if (dj2d) dj2d->SetDistance(dj2d->distance() + value);
}

void ClawHook::RecreateVelcro() {
    qx::Engine* engine = gameObject()->engine();
    // The old anchor goes first, so calling this again does not pile anchors up; it is removed
    // even when no new one can be made.
    if (VelcroScr* old = nowVelcro.get()) engine->Destroy(old->gameObject());
    nowVelcro.reset();
    if (velcro.empty() || !clawTr) return;
    qx::GameObject* go = engine->Instantiate(velcro, transform());
    if (!go) return;
    go->SetActive(true);
    nowVelcro = go->GetComponent<VelcroScr>();
    if (nowVelcro) nowVelcro->Init(clawTr.get());
}
