#pragma once
// The local hero as the chapter scripts see it: its movement, its body and its facing.
class HeroMoveScr;
class HeroScr;
namespace qx {
class Collider2D;
class Transform;
} // namespace qx

namespace StoryHero {
HeroMoveScr* Move();
HeroScr* Hero();
qx::Transform* Body();
// Whether a collider belongs to the local hero's body.
bool Is(const qx::Collider2D* c);
// Turns the hero to face right while the level withholds walking left; false once it is granted,
// when the hero may face as it likes.
bool FaceRightWhileLeftWithheld();
} // namespace StoryHero
