#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class PlayerGOscr;
class HeroMoveScr;

// The hero body of a player object. So far: what hazards and pickups need of it (hits, armour,
// invulnerability, the star and the death routed to the player object); its movement, look,
// remote copies and streams come with the hero's own work.
class HeroScr : public qx::Component {
public:
    qx::Ref<PlayerGOscr> pgs; // set by the player object
    qx::Ref<HeroMoveScr> hms;
    bool isDead = false;
    bool isInvulnerability = false;
    bool isSuper = false;
    int armor = 0;          // hits of at most this damage are ignored
    bool forgetInv = false; // set for 0.1 s after an accepted hit

    void Awake() override;

    qx::Vector3 getPos() const;
    void setPosTo(qx::Vector3 position);
    // Dies unless the armour holds, the hero is invulnerable or was hit in the last 0.1 s.
    void takeHit(int damage);
    void die(qx::Vector3 position);
    void respawn();
    void takeStar();
    void EndForget() { forgetInv = false; }
};
