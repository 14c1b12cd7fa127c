#pragma once
// Trims Box2D's list of moved proxies before a step: see QuietMoves.cpp.
#include <cstddef>

class b2World;

namespace qx::detail {

// Takes out of the broad phase's moved list every proxy whose pair search cannot find a contact: one
// not on a dynamic body whose fat box meets no dynamic body's proxy. Box2D drops all such pairs
// (neither body dynamic) unseen, so contacts, their order and every callback stay as they were; what
// goes is the tree query of each new static shape, nearly all of a level's first step. Lists shorter
// than `atLeast` are left alone. Returns how many entries went.
size_t DropQuietMoves(b2World& world, size_t atLeast = 0);

} // namespace qx::detail
