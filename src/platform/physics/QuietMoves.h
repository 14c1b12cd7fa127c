#pragma once
// Trims Box2D's list of moved proxies before a step: see QuietMoves.cpp.
#include <cstddef>
#include <cstdint>
#include <span>

class b2Body;
class b2DynamicTree;
class b2Fixture;
class b2World;
struct b2FixtureProxy;

namespace qx::detail {

// Takes out of the broad phase's moved list every proxy whose pair search cannot find a contact: one
// not on a dynamic body whose fat box meets no dynamic body's proxy. Box2D drops all such pairs
// (neither body dynamic) unseen, so contacts, their order and every callback stay as they were; what
// goes is the tree query of each new static shape, nearly all of a level's first step. Lists shorter
// than `atLeast` are left alone. Returns how many entries went.
size_t DropQuietMoves(b2World& world, size_t atLeast = 0);

// The private members of Box2D 2.4.1 that the physics folder reads and writes, reached as those
// places reach them: the broad phase's moved list and tree, a fixture's proxies, the world's body
// list. A test holds them against Box2D's public answers, so a Box2D laid out otherwise fails there
// rather than being misread in play.
struct BroadPhaseMoves {
    int32_t* buffer;
    int32_t& count;
    b2DynamicTree& tree;
};
BroadPhaseMoves MovesOf(b2World& world);
std::span<const b2FixtureProxy> ProxiesOfFixture(const b2Fixture& fixture);
b2Body*& BodyListOfWorld(b2World& world);  // in PhysicsWorld.cpp

} // namespace qx::detail
