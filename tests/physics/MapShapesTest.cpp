// Maps from other players with sizes no level has: they load and play, logged, never abort.
#include "mapdata/LoadMapFixture.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody2D.h"

TEST_F(LoadMapTest, MapsWithHugeShapesPlay) {
    const std::vector<std::vector<std::string>> maps = {
        {kHeader, "63;1;0;0;1e38;1e38;"},                              // a ball
        {kHeader, "0;1;0;0;1e38;1e38;;1"},                            // a block turned by a degree
        {kHeader, "5;1;0;0;1e38;1e38;", "63;2;0;0;1;1;", "63;3;0;0;1;1;"}, // a crate and two balls at one spot
    };
    for (const auto& lines : maps) {
        log.Clear();
        Play(lines);
        engine.RunFrames(10);
        bool named = false;
        for (const auto& l : log.Lines())
            named = named || l.text.find("physics: the collider of '1'") != std::string::npos;
        EXPECT_TRUE(named) << lines[1];
        ASSERT_NE(Obj("1"), nullptr) << lines[1];
        const qx::Vector3 p = Obj("1")->transform()->position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << lines[1];
    }
}

TEST_F(LoadMapTest, ACellFillUnderABallAttachesAtACostGrowingWithItsCells) {
    // Every cell's shape lands on the ball's one moving body. Summing that body's mass again for each
    // attached cell made the load's work grow with the square of the cells (300 by 300 froze play for
    // minutes); the load and the first steps now sum each cell's mass a few times at most.
    constexpr int kSide = 100;
    Play({kHeader, "63;1;0;0;1;1;;", "4;2;0;0;" + std::to_string(kSide) + ";" + std::to_string(kSide) + ";1;"});
    engine.RunFrames(3);
    auto& physics = qx::PhysicsWorld::Get();
    constexpr uint64_t kCells = kSide * kSide;
    ASSERT_GE(static_cast<uint64_t>(physics.ColliderCount()), kCells);
    auto* ball = Obj("1")->GetComponent<qx::Rigidbody2D>();
    ASSERT_NE(ball, nullptr);
    size_t onBall = 0;
    for (const qx::detail::BodyRecord* b : physics.Impl().rigidBodies)
        if (b && b->rb == ball) onBall = b->colliders.size();
    EXPECT_GE(onBall, kCells);
    EXPECT_LE(physics.Impl().massSums, 4 * kCells);
}

TEST_F(LoadMapTest, ACellFillUnderALockBuildsItsPiecesAtACostGrowingWithThem) {
    // The fill's cells become the pieces of a few colliders; pointing every earlier piece at its tag
    // again after each new one made a 300 by 300 fill take seconds to load.
    constexpr int kSide = 100;
    Play({kHeader, "19;1;0;0;1;1;;", "4;2;0;0;" + std::to_string(kSide) + ";" + std::to_string(kSide) + ";1;"});
    engine.RunFrames(3);
    auto& physics = qx::PhysicsWorld::Get();
    constexpr uint64_t kCells = kSide * kSide;
    EXPECT_GT(physics.Impl().repointed, 0u);
    EXPECT_LE(physics.Impl().repointed, 6 * kCells); // a growing list moves a few times, not once a piece
}
