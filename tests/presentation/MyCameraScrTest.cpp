/*
 * Checks how a width in world units becomes the camera's orthographic size, and how zooming,
 * easing and refreshing change that size later. A test sets the screen and any creation listener
 * before Build, because creation already computes the first size. It then calls the view
 * component, advances the engine with Steps where time matters, and compares the camera with the
 * component's own fields. MyCameraScr keeps pixelSize, instance and instanceCreated as statics, so
 * they can still be read after the object is destroyed.
 */
#include "CameraRig.h"

#include "foundation/MyFunc.h"

using qx::Vector2;
using qx::Vector3;

class ViewOnScreen : public CameraRig, public ::testing::WithParamInterface<ScreenCase> {};

// A 16:9 and a 4:3 screen: the same width of 12 gives a size of 6.75 on the first and 9 on the
// second.
INSTANTIATE_TEST_SUITE_P(Screens, ViewOnScreen,
                         ::testing::Values(ScreenCase{1920, 1080}, ScreenCase{1024, 768}));

TEST_P(ViewOnScreen, WidthBecomesOrthographicSizeByAspect) {
    SetScreen(GetParam());
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    Build({}, {{"needWidth", 12}});
    // At creation: the scene's width, the start and main widths, and the controller's own width.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 12 * h / w);
    EXPECT_TRUE(Near(view->size, {12, 12 * h / w}));
    EXPECT_FLOAT_EQ(view->startWidth, 12);
    EXPECT_FLOAT_EQ(view->fixWidth, 12);
    EXPECT_FLOAT_EQ(follow->camwid, 12);
    EXPECT_FLOAT_EQ(follow->newwid, 12);

    struct Case {
        float width;
        bool isFix, inEditor;
        float ortho, sizeX, fixWidth;
    };
    const Case cases[] = {
        {15, false, false, 15 * h / w, 15, 12},
        {9, true, false, 9 * h / w, 9, 9},
        {7, false, true, 7, 14, 9}, // the editor gives the size straight, and twice the width in x
    };
    // The cases share one view, so their order matters: 15 leaves fixWidth at the 12 from
    // creation, 9 with isFix replaces it, and the editor case leaves that 9 alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.inEditor ? " editor" : ""));
        view->setSize(c.width, c.isFix, c.inEditor);
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.ortho);
        EXPECT_TRUE(Near(view->size, {c.sizeX, c.ortho}));
        EXPECT_FLOAT_EQ(view->fixWidth, c.fixWidth);
        // One screen pixel of the whole view height.
        EXPECT_NEAR(MyCameraScr::pixelSize, 2 * c.ortho / h, 1e-6f);
    }
}

TEST_F(CameraRig, FifteenUnitsOnAWideScreen) {
    Build();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8.4375f);
    // Measured across the screen, 30 units over 1920 pixels give the same 0.015625 as 16.875 units
    // over 1080 pixels of height.
    EXPECT_FLOAT_EQ(MyCameraScr::pixelSize, 30.f / 1920.f);
}

TEST_F(CameraRig, ScreenWithoutWidthKeepsAFiniteView) {
    // A 0 x 0 screen has no aspect to divide by, so the width itself, 15, is expected as the size.
    SetScreen({0, 0});
    Build();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 15);
    EXPECT_TRUE(std::isfinite(MyCameraScr::pixelSize));
}

TEST_F(CameraRig, PinchZoomStaysWithinItsRange) {
    Build();
    struct Case {
        float amount;
        bool applies;
    };
    // From 8.4375: exactly 40 and exactly 0.5 are allowed, a hair beyond is not.
    const Case cases[] = {
        {31.5625f, true}, {31.5626f, false}, {-7.9375f, true}, {-7.9376f, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Each case starts from 8.4375 again; an accepted amount would otherwise shift the base of
        // the next one.
        view->setSize(15, false, false);
        view->addSize(c.amount);
        // An amount that leaves the range is refused whole, not clamped: 31.5626 would give
        // 40.0001, so the size stays at 8.4375.
        float expected = c.applies ? 8.4375f + c.amount : 8.4375f;
        EXPECT_FLOAT_EQ(cam->orthographicSize, expected);
        EXPECT_TRUE(Near(view->size, {expected * 1920.f / 1080.f, expected}));
        EXPECT_NEAR(MyCameraScr::pixelSize, 2 * expected / 1080.f, 1e-6f);
    }
}

TEST_F(CameraRig, ZoomSpeedGrowsTheViewEveryFrame) {
    Build();
    view->setZoomSpd(0.5f);
    Steps(4);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 10.4375f);
    // At the top of the range it stops.
    Steps(100);
    // Steps of 0.5 from 10.4375 reach 39.9375, and one more would give 40.4375, so the view rests
    // just below 40 instead of on it.
    EXPECT_LE(cam->orthographicSize, 40.f);
    EXPECT_GT(cam->orthographicSize, 39.4f);
}

TEST_F(CameraRig, SizeEaseReachesItsWidthAndHoldsIt) {
    Build();
    view->changeSize(20, 6, true);
    EXPECT_FLOAT_EQ(view->fixWidth, 20);
    EXPECT_FLOAT_EQ(view->needWidth, 15); // the first write is the start
    // The speed is a share of the ease per second, not units: at 6 and 60 steps a second each step
    // covers a tenth, so five steps cover half of the way from 15 to 20.
    Steps(5);
    EXPECT_NEAR(view->needWidth, 17.5f, 1e-4f);
    EXPECT_NEAR(cam->orthographicSize, 17.5f * 1080 / 1920, 1e-4f);
    Steps(10);
    EXPECT_FLOAT_EQ(view->needWidth, 20);
    // Held: a width set at once is overwritten at the next physics step.
    view->needWidth = 3;
    view->setSize(3, false, false);
    Steps(1);
    EXPECT_FLOAT_EQ(view->needWidth, 20);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 11.25f);
    view->changeSize(10, 6, false);
    EXPECT_FLOAT_EQ(view->fixWidth, 20); // not the main width
}

TEST_F(CameraRig, LaterSizeEaseDecides) {
    Build();
    struct Case {
        float firstWidth, firstSpeed, secondWidth, secondSpeed;
    };
    const Case cases[] = {{30, 1, 20, 6}, {20, 6, 30, 1}, {10, 0.5f, 25, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstWidth << " then " << c.secondWidth);
        // Ends the previous case's ease, which would otherwise keep holding its width.
        view->refresh();
        view->changeSize(c.firstWidth, c.firstSpeed, false);
        Steps(3);
        view->changeSize(c.secondWidth, c.secondSpeed, false);
        // Longer than the slowest ease here: a speed of 0.5 needs 120 steps.
        Steps(200);
        EXPECT_FLOAT_EQ(view->needWidth, c.secondWidth);
    }
}

TEST_F(CameraRig, RefreshReturnsToTheStartWidth) {
    Build({}, {{"needWidth", 12}});
    // At once: the running ease ends there.
    view->changeSize(20, 1, true);
    Steps(20);
    view->refresh();
    EXPECT_FLOAT_EQ(view->needWidth, 12);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.75f);
    // The ended ease had run 20 of its 60 steps; if it were still alive, these steps would move
    // the width away from 12.
    Steps(30);
    EXPECT_FLOAT_EQ(view->needWidth, 12);
    // With a speed: eased back from where it stands.
    view->changeSize(20, 60, true);
    Steps(2);
    EXPECT_FLOAT_EQ(view->needWidth, 20);
    // The target is the start width 12, although changeSize has just made 20 the fix width. Half
    // of the way back, after five steps, is 16.
    view->refresh(6);
    EXPECT_FLOAT_EQ(view->needWidth, 20);
    Steps(5);
    EXPECT_NEAR(view->needWidth, 16, 1e-4f);
    Steps(10);
    EXPECT_FLOAT_EQ(view->needWidth, 12);
}

TEST_F(CameraRig, CreationEventCarriesTheReadyComponentAndDropsListenersOnDestroy) {
    float seenOrtho = 0;
    MyCameraScr* seen = nullptr;
    // Must be added before Build, which raises the event. The size 7 set inside the callback has
    // to outlast the rest of the creation.
    MyCameraScr::instanceCreated.AddListener([&](MyCameraScr* m) {
        seen = m;
        seenOrtho = m->GetComponent<qx::Camera>()->orthographicSize;
        // The editor applies its stored size from here.
        m->setSize(7, false, true);
    });
    Build();
    EXPECT_EQ(seen, view);
    EXPECT_EQ(MyCameraScr::instance.get(), view);
    EXPECT_FLOAT_EQ(seenOrtho, 8.4375f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
    // The listener captures locals of this test by reference, so it must not stay in the static
    // event once the camera is gone.
    engine.DestroyImmediate(camGo);
    EXPECT_EQ(MyCameraScr::instanceCreated.ListenerCount(), 0u);
    EXPECT_EQ(MyCameraScr::instance.get(), nullptr);
}

TEST_F(CameraRig, EditorSizeIsHalfTheWidth) {
    Build({}, {{"needWidth", 9}});
    // Half of 9, with no aspect involved; the play path would give 5.0625 on this screen.
    view->ChangeSize_editor();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4.5f);
}

TEST_F(CameraRig, FoundationOnScreenTestSeesThePlayCamera) {
    EXPECT_FALSE(MyFunc::inCamera({0, 0, 0}));
    Build({}, {}, {10, 0, -10});
    struct Case {
        Vector3 pos;
        bool inside;
    };
    // Centre (10, 0), half-extents (15, 8.4375), strict on every side.
    const Case cases[] = {{{10, 0, 0}, true},
                          {{24.9f, 8.4f, 3}, true},
                          {{25, 0, 0}, false},
                          {{10, -8.4375f, 0}, false},
                          {{-4.9f, 0, 0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y);
        EXPECT_EQ(MyFunc::inCamera(c.pos), c.inside);
    }
    engine.DestroyImmediate(camGo);
    EXPECT_FALSE(MyFunc::inCamera({10, 0, 0}));
}
