#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "platform/physics/QuietMoves.h"

namespace {

using qx::detail::BodyListOfWorld;
using qx::detail::MovesOf;
using qx::detail::ProxiesOfFixture;

// The physics folder reads Box2D's private members by name; these checks hold what it reads against
// Box2D's public answers, so another Box2D (a new layout, a new meaning) fails here first.
// The build pins the package at 2.4.1; the library loaded at run time must be of the same line (the
// 2.4.1 release still reports its revision as 0).
TEST(B2Layout, LoadedLibraryIsOfThePinnedLine) {
    EXPECT_EQ(b2_version.major, 2);
    EXPECT_EQ(b2_version.minor, 4);
}

TEST(B2Layout, PrivateReadsAgreeWithPublicAnswers) {
    b2World world(b2Vec2(0, -10));
    b2BodyDef def;
    def.position.Set(0, 0);
    b2Body* ground = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(4, 0.5f);
    ground->CreateFixture(&box, 0);

    def.type = b2_dynamicBody;
    def.position.Set(10, 3);
    b2Body* mover = world.CreateBody(&def);
    // A chain has one proxy per edge: the proxy list is read with its count.
    b2Vec2 points[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    b2ChainShape chain;
    chain.CreateChain(points, 4, points[0], points[3]);
    b2Fixture* edges = mover->CreateFixture(&chain, 1);
    b2Fixture* single = mover->CreateFixture(&box, 1);

    EXPECT_EQ(BodyListOfWorld(world), world.GetBodyList());

    const auto edgeProxies = ProxiesOfFixture(*edges);
    ASSERT_EQ(edgeProxies.size(), static_cast<size_t>(chain.GetChildCount()));
    for (size_t i = 0; i < edgeProxies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(edgeProxies[i].fixture, edges);
        EXPECT_EQ(edgeProxies[i].childIndex, static_cast<int32>(i));
        const b2AABB& shown = edges->GetAABB(static_cast<int32>(i));
        EXPECT_EQ(edgeProxies[i].aabb.lowerBound, shown.lowerBound);
        EXPECT_EQ(edgeProxies[i].aabb.upperBound, shown.upperBound);
    }
    ASSERT_EQ(ProxiesOfFixture(*single).size(), 1u);

    // Every new proxy waits in the moved list until the next step's pair search empties it.
    auto moves = MovesOf(world);
    const int proxies = world.GetProxyCount();
    ASSERT_EQ(proxies, 1 + chain.GetChildCount() + 1);
    ASSERT_EQ(moves.count, proxies);
    std::vector<int32_t> listed(moves.buffer, moves.buffer + moves.count);
    for (const b2FixtureProxy& p : edgeProxies)
        EXPECT_NE(std::find(listed.begin(), listed.end(), p.proxyId), listed.end()) << p.proxyId;
    EXPECT_EQ(moves.tree.GetHeight(), world.GetTreeHeight());
    EXPECT_EQ(moves.tree.GetMaxBalance(), world.GetTreeBalance());
    EXPECT_TRUE(moves.tree.WasMoved(edgeProxies[0].proxyId));

    world.Step(1.f / 60, 8, 3);
    EXPECT_EQ(MovesOf(world).count, 0);
    EXPECT_FALSE(MovesOf(world).tree.WasMoved(edgeProxies[0].proxyId));

    // A body set somewhere else lists its proxies again.
    mover->SetTransform(b2Vec2(40, 3), 0);
    auto again = MovesOf(world);
    ASSERT_EQ(again.count, chain.GetChildCount() + 1);
    listed.assign(again.buffer, again.buffer + again.count);
    EXPECT_NE(std::find(listed.begin(), listed.end(), ProxiesOfFixture(*single)[0].proxyId), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), ProxiesOfFixture(*ground->GetFixtureList())[0].proxyId),
              listed.end());
}

} // namespace
