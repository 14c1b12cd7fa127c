/*
 * Sorts what enters a machine into hero and body. Callers ask CrushLocalHero() first and go on to
 * KillBody() only when it returns false.
 */
#include "world/stuff/MachineIntake.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "world/IBody.h"

namespace {
// Above any body's defence, and a hit no hero survives.
constexpr int kMachineKill = 999;
constexpr int kHeroHit = 9999;
} // namespace

HeroScr* MachineIntake::LocalHero(const qx::Collider2D* other) {
    PlayerGOscr* pl = PlayerGOscr::instance.get();
    if (!GameScr::forMe(other) || !pl || !pl->hs) return nullptr;
    // Passing forMe() is not enough, as another player's hero passes too, so the object itself is
    // compared.
    return other->gameObject() == pl->hs->gameObject() ? pl->hs.get() : nullptr;
}

bool MachineIntake::CrushLocalHero(const qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return false;
    if (HeroScr* hero = LocalHero(other)) hero->takeHit(kHeroHit);
    return true;
}

bool MachineIntake::KillBody(const qx::Collider2D* other) {
    IBody* body = other ? other->gameObject()->GetComponent<IBody>() : nullptr;
    // The collider's own object is asked first, and forBody() is tried only when it holds no
    // IBody.
    if (!body) body = GameScr::forBody(other);
    if (!body) return false;
    body->Kill(kMachineKill);
    return true;
}
