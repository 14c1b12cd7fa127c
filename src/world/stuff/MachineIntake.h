#pragma once

class HeroScr;
namespace qx {
class Collider2D;
}

// What machines do with what falls into them.
namespace MachineIntake {
// The local hero when the collider is its own; another player's hero is tagged alike.
HeroScr* LocalHero(const qx::Collider2D* other);
// True for a solid collider of the local hero, which the machine has then killed (another player's
// hero is let alone, but counts as handled).
bool CrushLocalHero(const qx::Collider2D* other);
// Kills the body the collider belongs to with the machines' kill type; false when it is none.
bool KillBody(const qx::Collider2D* other);
} // namespace MachineIntake
