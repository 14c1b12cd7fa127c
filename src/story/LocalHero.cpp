/*
 * Checks a collider with GameScr::forMe, then accepts it only if the PlayerGOscr above it in the
 * hierarchy is the current instance.
 */
#include "story/LocalHero.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"

HeroScr* LocalHero(const qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return nullptr;
    PlayerGOscr* local = PlayerGOscr::instance.get();
    if (!local || other->gameObject()->GetComponentInParent<PlayerGOscr>() != local) return nullptr;
    return local->hs.get();
}
