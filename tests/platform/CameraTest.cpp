/*
 * Checks that Camera turns screen positions into world positions and back, with one camera at (10,
 * 5) while the shared Screen size changes between cases. The world point from ScreenToWorldPoint
 * is fed to WorldToScreenPoint, so the two must undo each other. A last step rotates the camera
 * and starts from viewport coordinates.
 */
#include "EngineFixture.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"

using namespace qx;

TEST_F(EngineTest, CameraMapsScreenAndWorldOnAnyAspect) {
    struct Case {
        int w, h;
        Vector3 screen;
        Vector2 world;
    };
    // Camera at (10, 5), half height 5: half width follows the aspect.
    const Case cases[] = {
        {1920, 1080, {0, 0, 0}, {10 - 5 * 16.f / 9.f, 0}},
        {1920, 1080, {960, 540, 0}, {10, 5}},
        {1920, 1080, {1920, 1080, 0}, {10 + 5 * 16.f / 9.f, 10}},
        {1024, 768, {1024, 0, 0}, {10 + 5 * 4.f / 3.f, 0}},
        {1024, 768, {256, 576, 0}, {10 - 2.5f * 4.f / 3.f, 7.5f}},
    };
    GameObject* go = engine.CreateGameObject("cam");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    go->transform()->SetPosition({10, 5, -10});
    ASSERT_EQ(Camera::main(), cam);
    for (auto& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        Vector3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.w << "x" << c.h;
        Vector3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
    // The loop ends at 1024x768, while the check below expects a 16:9 half width.
    Screen::width = 1920;
    Screen::height = 1080;
    // A camera turned a quarter: the screen's right edge lies above the centre.
    go->transform()->SetEulerAngles({0, 0, 90});
    // Half a width right of the centre is about 8.89 units; the turn about z moves that offset
    // from x to y.
    Vector3 right = cam->ViewportToWorldPoint({1, 0.5f, 0});
    EXPECT_NEAR(right.x, 10, 1e-3);
    EXPECT_NEAR(right.y, 5 + 5 * 16.f / 9.f, 1e-3);
}
