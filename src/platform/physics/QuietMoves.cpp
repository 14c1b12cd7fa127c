#include "platform/physics/QuietMoves.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/physics/B2Private.h"

namespace qx::detail {

// Box2D keeps its moved list (and a fixture's proxies) private and offers no way to take a proxy off
// the list short of destroying the proxy, which renumbers proxies and so reorders contacts.
struct MoveBufferOf {
    using type = int32* b2BroadPhase::*;
    friend type Get(MoveBufferOf);
};
struct MoveCountOf {
    using type = int32 b2BroadPhase::*;
    friend type Get(MoveCountOf);
};
struct TreeOf {
    using type = b2DynamicTree b2BroadPhase::*;
    friend type Get(TreeOf);
};
template struct Grant<MoveBufferOf, &b2BroadPhase::m_moveBuffer>;
template struct Grant<MoveCountOf, &b2BroadPhase::m_moveCount>;
struct ProxiesOf {
    using type = b2FixtureProxy* b2Fixture::*;
    friend type Get(ProxiesOf);
};
struct ProxyCountOf {
    using type = int32 b2Fixture::*;
    friend type Get(ProxyCountOf);
};
template struct Grant<TreeOf, &b2BroadPhase::m_tree>;
template struct Grant<ProxiesOf, &b2Fixture::m_proxies>;
template struct Grant<ProxyCountOf, &b2Fixture::m_proxyCount>;

namespace {

// A point's place along a Morton curve over cells of one unit.
uint64_t SpaceKey(b2Vec2 p) {
    auto spread = [](float v) {
        // Only an order: a position that is not a number sorts with the origin.
        float c = (std::isnan(v) ? 0.f : std::clamp(v, -1e6f, 1e6f)) + 1048576.f;
        auto x = static_cast<uint64_t>(c);
        x &= 0x1FFFFF;
        x = (x | x << 32) & 0x1F00000000FFFFull;
        x = (x | x << 16) & 0x1F0000FF0000FFull;
        x = (x | x << 8) & 0x100F00F00F00F00Full;
        x = (x | x << 4) & 0x10C30C30C30C30C3ull;
        x = (x | x << 2) & 0x1249249249249249ull;
        return x;
    };
    return spread(p.x) | spread(p.y) << 1;
}

// Flags by proxy id, grown on demand.
struct Flags {
    std::vector<uint8_t> bits;
    void Set(int32 id, uint8_t bit) {
        auto i = static_cast<size_t>(id);
        if (i >= bits.size()) bits.resize(i + 1 + i / 2);
        bits[i] |= bit;
    }
    uint8_t Get(int32 id) const {
        auto i = static_cast<size_t>(id);
        return i < bits.size() ? bits[i] : 0;
    }
};
constexpr uint8_t kDynamic = 1; // a proxy of a dynamic body
constexpr uint8_t kNear = 2;    // its fat box meets a dynamic body's

} // namespace

BroadPhaseMoves MovesOf(b2World& world) {
    // The world is ours and not const; Box2D only hands its contact manager out read-only.
    b2BroadPhase& broad = const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
    return {broad.*Get(MoveBufferOf{}), broad.*Get(MoveCountOf{}), broad.*Get(TreeOf{})};
}

std::span<const b2FixtureProxy> ProxiesOfFixture(const b2Fixture& fixture) {
    return {fixture.*Get(ProxiesOf{}), static_cast<size_t>(fixture.*Get(ProxyCountOf{}))};
}

size_t DropQuietMoves(b2World& world, size_t atLeast) {
    const b2BroadPhase& broad = world.GetContactManager().m_broadPhase;
    auto [moves, count, tree] = MovesOf(world);
    if (count <= 0 || static_cast<size_t>(count) < atLeast) return 0;

    Flags flags;
    // A query with a dynamic proxy's fat box finds every proxy a pair search could pair with it, from
    // either side (the overlap test is symmetric).
    struct Marker {
        Flags* flags;
        bool QueryCallback(int32 id) {
            flags->Set(id, kNear);
            return true;
        }
    } marker{&flags};
    std::vector<int32> dynamic;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            for (const b2FixtureProxy& proxy : ProxiesOfFixture(*f)) dynamic.push_back(proxy.proxyId);
        }
    }
    // One query per dynamic shape against one saved per quiet entry: worth it only for long lists.
    if (static_cast<size_t>(count) < 4 * dynamic.size()) return 0;
    // In space-filling order, so each query walks the part of the tree the last one left cached
    // (the marks do not depend on the order).
    std::vector<std::pair<uint64_t, int32>> order;
    order.reserve(dynamic.size());
    for (int32 id : dynamic) {
        flags.Set(id, kDynamic);
        order.emplace_back(SpaceKey(broad.GetFatAABB(id).GetCenter()), id);
    }
    std::sort(order.begin(), order.end());
    for (const auto& [key, id] : order)
        broad.Query(&marker, broad.GetFatAABB(id));
    size_t dropped = 0;
    for (int32 i = 0; i < count; ++i) {
        int32 id = moves[i];
        if (id == b2BroadPhase::e_nullProxy || flags.Get(id) != 0) continue;
        // As Box2D's own removal from the list does; the cleared flag lets later searches pair it.
        moves[i] = b2BroadPhase::e_nullProxy;
        tree.ClearMoved(id);
        ++dropped;
    }
    return dropped;
}

} // namespace qx::detail
