// Maps from other players with sizes no level has: they load and play, logged, never abort.
#include "mapdata/LoadMapFixture.h"
#include "platform/physics/PhysicsWorld.h"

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
