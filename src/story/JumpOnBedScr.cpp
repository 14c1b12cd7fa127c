/*
 * Three small scene helpers: a surface that throws falling bodies upward, an object that hides
 * another when tapped, and an area that calls blockAndGo on the local hero's movement. Each works
 * alone and shares no state with the others.
 */
#include "story/JumpOnBedScr.h"

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(JumpOnBedScr) {
    r.field("jumpPower", &JumpOnBedScr::jumpPower);
}

QX_COMPONENT(OnTapScr) {
    r.field("go", &OnTapScr::go).method("Tapped", &OnTapScr::Tapped);
}

QX_COMPONENT(BlockAndGoScr) {}

// Trigger colliders and colliders without a body are ignored.
void JumpOnBedScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other || other->isTrigger()) return;
    qx::Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return;
    const qx::Vector2 v = body->velocity();
    // Only a falling body bounces, so one rising through the trigger keeps its own speed: -5
    // bounces, -0.05 does not.
    if (v.y > -0.1f) return;
    // The upward speed is set, not added, so the height of the fall makes no difference.
    body->SetVelocity({v.x, jumpPower});
    if (MyConst::isSound)
        if (auto* aus = GetComponent<qx::AudioSource>()) aus->Play();
}

void OnTapScr::Awake() {
    qx::WorldPointer::Listen(*this);
}

void OnTapScr::Tapped() {
    if (go) go->SetActive(false);
}

void BlockAndGoScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    PlayerGOscr* local = PlayerGOscr::instance.get();
    if (!local || !local->hms) return;
    if (!GameScr::isOffline()) {
        // In a room only the local player's own hero counts.
        auto* hero = other->gameObject()->GetComponentInParent<HeroScr>();
        if (!hero || !hero->pvIsMine()) return;
    }
    // The movement comes from the local player, not from the collider that entered.
    local->hms->blockAndGo(true);
}
