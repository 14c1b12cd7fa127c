// The shipped misty-hills level in the map scene: its parallax background and its fog.
#include "gameplay/LevelFixture.h"
#include "platform/Storage.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/FogMoveScr.h"
#include "presentation/FogParalaxScr.h"
#include "presentation/ParalaxScr.h"
#include "support/TestsDir.h"

#include "CameraRig.h"

// Plays the map file from the content folder, so an edit to that map can break this test: layer
// names, start positions, two checkpoints and at least six fog pieces are expected as written
// here.
TEST_F(LevelTest, MistyHillsPlaysWithItsParallaxBackgroundAndFog) {
    auto text =
        qx::Storage::ReadFile(qx::test::TestsDir().parent_path() / "content" / "maps" / "misty_hills.qxmap");
    ASSERT_TRUE(text);
    Play(*text, false);
    engine.RunFrames(2);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    ASSERT_EQ(Gs().checkPointsList.size(), 2u);

    struct Layer {
        const char* name;
        float share; // of the camera's travel
        qx::Vector2 start;
    };
    // A share of 1 keeps the sun fixed in the view, while smaller shares let nearer layers slide
    // past faster. With the camera at (20, 4), the mountains land at (0 + 17, -6 + 3.4).
    const Layer layers[] = {{"sun", 1, {9, 4.5f}}, {"mountains", 0.85f, {0, -6}}, {"hills", 0.65f, {0, -7}},
                            {"hills near", 0.4f, {0, -7.5f}}};
    CameraFollowScr& cam = *CameraFollowScr::instance;
    cam.setPlace(20, 4, -1);
    // The layers and the fog take up the new camera place during a frame.
    engine.RunFrames(1);
    for (const Layer& l : layers) {
        SCOPED_TRACE(l.name);
        qx::GameObject* go = qx::GameObject::Find(l.name);
        ASSERT_NE(go, nullptr);
        ASSERT_NE(go->GetComponent<ParalaxScr>(), nullptr);
        EXPECT_TRUE(Near(go->transform()->position(), {l.start.x + 20 * l.share, l.start.y + 4 * l.share}));
    }
    // The fog rides with the camera, half against it, its pieces drifting inside their squares.
    qx::GameObject* fog = qx::GameObject::Find("Fog");
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->transform()->parent(), cam.transform());
    qx::Vector3 from = fog->GetComponent<FogParalaxScr>()->startPos;
    // The position is local to the camera: a start at x = 0 would give -10 here, which is 10 in
    // the world.
    EXPECT_TRUE(Near(fog->transform()->localPosition(), {-(20 - from.x) * 0.5f, -(4 - from.y) * 0.5f}));
    auto pieces = fog->GetComponentsInChildren<FogMoveScr>();
    ASSERT_GE(pieces.size(), 6u);
    engine.RunFrames(120);
    for (FogMoveScr* p : pieces) {
        // The small margin allows for a piece slightly overstepping its edge before it turns.
        EXPECT_LE(std::fabs(p->psevdoPos.x), p->moveSquare.x + 0.01f);
        EXPECT_LE(std::fabs(p->psevdoPos.y), p->moveSquare.y + 0.01f);
    }
}
