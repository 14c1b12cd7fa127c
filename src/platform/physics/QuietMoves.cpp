#include "platform/physics/QuietMoves.h"

#include <box2d/box2d.h>

#include <vector>

namespace qx::detail {

namespace {

// Box2D keeps its moved list private and offers no way to take a proxy off it short of destroying the
// proxy (which renumbers proxies and so reorders contacts). An explicit instantiation may name private
// members; it hands their member pointers to these friends.
template <class Tag, typename Tag::type Member> struct Grant {
    friend typename Tag::type Get(Tag) { return Member; }
};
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
template struct Grant<TreeOf, &b2BroadPhase::m_tree>;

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

size_t DropQuietMoves(b2World& world, size_t atLeast) {
    // The world is ours and not const; Box2D only hands its contact manager out read-only.
    b2BroadPhase& broad = const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
    int32* moves = broad.*Get(MoveBufferOf{});
    int32& count = broad.*Get(MoveCountOf{});
    if (count <= 0 || static_cast<size_t>(count) < atLeast) return 0;
    b2DynamicTree& tree = broad.*Get(TreeOf{});

    Flags flags;
    // A dynamic fixture's proxy is found by a query with its own box (its fat box holds it); the query
    // with that fat box then finds every proxy a pair search could pair with it, from either side.
    struct Finder {
        const b2BroadPhase* broad;
        const b2Fixture* fixture;
        int32 child;
        int32 found = b2BroadPhase::e_nullProxy;
        bool QueryCallback(int32 id) {
            auto* p = static_cast<const b2FixtureProxy*>(broad->GetUserData(id));
            if (p->fixture != fixture || p->childIndex != child) return true;
            found = id;
            return false;
        }
    };
    struct Marker {
        Flags* flags;
        bool QueryCallback(int32 id) {
            flags->Set(id, kNear);
            return true;
        }
    } marker{&flags};
    struct Child {
        b2Fixture* fixture;
        int32 index;
    };
    std::vector<Child> dynamic;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            for (int32 c = 0; c < f->GetShape()->GetChildCount(); ++c)
                dynamic.push_back({f, c});
    }
    // Two queries per dynamic shape against one saved per quiet entry: worth it only for long lists.
    if (static_cast<size_t>(count) < 4 * dynamic.size()) return 0;
    for (const Child& d : dynamic) {
        Finder finder{&broad, d.fixture, d.index};
        broad.Query(&finder, d.fixture->GetAABB(d.index));
        if (finder.found == b2BroadPhase::e_nullProxy) return 0; // not as expected: leave the list whole
        flags.Set(finder.found, kDynamic);
        broad.Query(&marker, broad.GetFatAABB(finder.found));
    }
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
