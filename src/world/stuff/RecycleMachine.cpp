/*
 * Consumes what enters its trigger and shows it with effects. A hero is dealt with first and ends
 * the handling, so only a killed body sets off Act(). Act() uses the sound source and curtain
 * found in Awake(), skips any that are absent, and kills nothing itself, so content can call it
 * for the effects alone.
 */
#include "world/stuff/RecycleMachine.h"

#include "foundation/MyCoroutine.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MySpriteCurtainScr.h"
#include "world/stuff/MachineIntake.h"

QX_COMPONENT(RecycleMachine) {
    r.field("loadSprite", &RecycleMachine::loadSprite)
        .field("ps", &RecycleMachine::ps)
        .method("Act", &RecycleMachine::Act);
}

namespace {
constexpr float kRefillTime = 2.f;
// The puff follows 0.3 after the refill time of 2 has passed.
constexpr float kPuffDelay = 2.3f;
} // namespace

void RecycleMachine::Awake() {
    aus = GetComponent<qx::AudioSource>();
    if (loadSprite) mscs = loadSprite->gameObject()->GetComponent<MySpriteCurtainScr>();
}

void RecycleMachine::OnTriggerEnter2D(qx::Collider2D* other) {
    // Trigger colliders are ignored, so only solid ones are crushed.
    if (!other || other->isTrigger()) return;
    if (MachineIntake::CrushLocalHero(other)) return;
    if (MachineIntake::KillBody(other)) Act();
}

void RecycleMachine::Act() {
    // A sound still playing is left to finish, so bodies falling in quick succession do not
    // restart it.
    if (aus && MyFunc::IsPlaySound(transform()) && !aus->isPlaying()) aus->Play();
    if (mscs) mscs->Restart(kRefillTime);
    if (ps) {
        // The delayed call holds its own Ref instead of the machine, and tests it again when the
        // time comes.
        qx::Ref<qx::ParticleSystem> puff = ps;
        StartCoroutine(MyCoroutine::FunctionTimer([puff] {
            if (puff) puff->Play();
        }, kPuffDelay, false));
    }
}
