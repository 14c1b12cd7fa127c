#pragma once

class HeroScr;
namespace qx {
class Collider2D;
}

// The local hero's body when `other` is one of its colliders, else null: other players' copies carry
// the hero's tag too, but only the local hero talks, saves and uses things here.
HeroScr* LocalHero(const qx::Collider2D* other);
