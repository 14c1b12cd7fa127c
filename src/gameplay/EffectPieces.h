#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
class GameObject;
class Transform;
} // namespace qx

// The pieces of a hero effect: the children of a group, their starting local positions and the
// reset every reuse of the effect begins with.
class EffectPieces {
public:
    // The group's children, in order.
    static std::vector<qx::Transform*> Of(const qx::GameObject* group);
    // Records the starting positions once: only while fewer are recorded than there are pieces.
    static void Record(const qx::GameObject* group, std::vector<qx::Vector3>& starts);
    // Shows each piece at its recorded place with no velocity; stops at the first piece without a
    // recorded place. False when it stopped early.
    static bool Restore(const qx::GameObject* group, const std::vector<qx::Vector3>& starts);
    static void Tint(const qx::GameObject* group, qx::Color color);
    // A hero-shaped effect's first paint: body and trouser pieces recorded and coloured.
    static void Paint(const qx::GameObject* body, std::vector<qx::Vector3>& bodyStarts, qx::Color bodyColor,
                      const qx::GameObject* pants, std::vector<qx::Vector3>& pantsStarts,
                      qx::Color pantsColor);
    // The pieces never collide with these colliders.
    static void Ignore(const qx::GameObject* group, const std::vector<qx::Collider2D*>& others);
};
