/*
 * Switches a bot's face and sound with a delay when the hero touches it or the hook enters its
 * trigger. Collision and trigger events choose a reaction and a delay, Schedule keeps the latest
 * choice, and DoReact passes it to React when the delay ends. Reaction 1 comes quickly and 0, the
 * resting face, comes five times later.
 */
#include "world/bots/BotReactForHeroScr.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(BotReactForHeroScr) {
    r.field("ausList", &BotReactForHeroScr::ausList)
        .field("sr", &BotReactForHeroScr::sr)
        .field("reactFace", &BotReactForHeroScr::reactFace)
        .field("reactTime", &BotReactForHeroScr::reactTime)
        .field("reactForHook", &BotReactForHeroScr::reactForHook)
        .method("DoReact", &BotReactForHeroScr::DoReact)
        .method("React", &BotReactForHeroScr::React);
}

// One reaction is pending at a time. If a touch ends within reactTime, the waiting 1 is replaced
// by 0, which is already shown, so nothing changes.
void BotReactForHeroScr::Schedule(int react, float delay) {
    nowReact = react;
    CancelInvoke();
    Invoke("DoReact", delay);
}

void BotReactForHeroScr::OnCollisionEnter2D(const qx::Collision2D& collision) {
    if (!GameScr::forMe(collision.collider)) return;
    qx::Log::Debug("bot face: the hero touches");
    // The hero can touch with several colliders; just the first contact starts the reaction, and
    // the rest are counted.
    if (heroTouch == 0) Schedule(1, reactTime);
    ++heroTouch;
}

void BotReactForHeroScr::OnCollisionExit2D(const qx::Collision2D& collision) {
    if (!GameScr::forMe(collision.collider) || heroTouch <= 0) return;
    qx::Log::Debug("bot face: the hero lets go");
    // The face relaxes when the last contact ends: with reactTime 0.2 that is after 1 second. The
    // check above keeps the count from going below zero.
    if (--heroTouch == 0) Schedule(0, 5 * reactTime);
}

void BotReactForHeroScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!reactForHook || !other || !other->gameObject()->CompareTag("PlayerStuff")) return;
    qx::Log::Debug("bot face: the hook comes");
    Schedule(1, reactTime);
}

void BotReactForHeroScr::OnTriggerExit2D(qx::Collider2D* other) {
    if (!reactForHook || !other || !other->gameObject()->CompareTag("PlayerStuff")) return;
    qx::Log::Debug("bot face: the hook goes");
    Schedule(0, 5 * reactTime);
}

void BotReactForHeroScr::React(int reactId) {
    // Repeating the present reaction doesn't replay its sound.
    if (reactId == nowReactid) return;
    nowReactid = reactId;
    // Clamps the id to the list: with two faces, 3 gives index 1 and -1 gives 0. The count must
    // not be zero, as count - 1 would wrap round, hence the empty checks before both uses.
    const auto pick = [reactId](size_t count) { return std::min(static_cast<size_t>(std::max(reactId, 0)), count - 1); };
    if (!ausList.empty() && MyConst::isSound && CameraFollowScr::instance &&
        CameraFollowScr::instance->InCamera(transform()->position()))
        if (auto& a = ausList[pick(ausList.size())]) a->Play();
    // The face changes even when the sound is off or the bot is outside the camera.
    if (!reactFace.empty() && sr) sr->sprite = reactFace[pick(reactFace.size())];
}
