/*
 * Checks how canvas scaling and anchored rectangles turn into screen pixels. The tests set Screen
 * and canvas fields directly and then read the results back, with no engine step in between, so
 * they rely on layout being computed when it is asked for. Expected rectangles are x, y, width,
 * height in pixels with the origin at the bottom-left, while sizes and offsets are given in canvas
 * units.
 */
#include "UiFixture.h"

using namespace qx;

namespace {
void ExpectRect(const qx::Rect& got, const qx::Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}
} // namespace

TEST_F(UiTest, ScaleFactorBlendsWidthAndHeightRatios) {
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {800, 600};
    struct Case {
        int w, h;
        float match, scale;
    };
    // At 1600x600 the width ratio is 2 and the height ratio 1. Match 0 takes the first, match 1
    // the second, and 0.5 gives 1.41421, the square root of 2: the blend is geometric, where a
    // plain average would give 1.5.
    const Case cases[] = {
        {800, 600, 0.5f, 1.f},   {1600, 1200, 0.5f, 2.f}, {1600, 600, 0.f, 2.f},
        {1600, 600, 1.f, 1.f},   {1600, 600, 0.5f, 1.41421f}, {400, 600, 0.5f, 0.70711f},
    };
    for (auto& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        EXPECT_NEAR(canvas->size().x, c.w / c.scale, 0.05f);
    }
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
}

TEST_F(UiTest, AnchorsAndPivotsFollowTheScreenAndTheCanvasScale) {
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {800, 600};
    // A corner button, a stretched panel with margins, and a child pinned to the panel's top centre.
    auto* corner = Rect("corner", nullptr, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50})->GetComponent<RectTransform>();
    GameObject* panelGo = Rect("panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20});
    auto* panel = panelGo->GetComponent<RectTransform>();
    auto* top = Rect("top", panelGo, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -5}, {60, 30})->GetComponent<RectTransform>();
    struct Case {
        int w, h;
        float match;
        qx::Rect corner, panel, top;
    };
    // In the first row the corner's right edge is 800 - 10 = 790, so it starts at 690. The panel
    // is 800 - 40 wide and centred. The child's top is 5 below the panel's top at 590, so its
    // bottom is 585 - 30 = 555.
    const Case cases[] = {
        {800, 600, 0.5f, {690, 10, 100, 50}, {20, 10, 760, 580}, {370, 555, 60, 30}},
        {1600, 1200, 0.5f, {1380, 20, 200, 100}, {40, 20, 1520, 1160}, {740, 1110, 120, 60}},
        // Wider screen matched on height: same scale, the extra width goes to the stretched panel.
        {1280, 600, 1.f, {1170, 10, 100, 50}, {20, 10, 1240, 580}, {610, 555, 60, 30}},
    };
    for (auto& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        canvas->matchWidthOrHeight = c.match;
        std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
        ExpectRect(corner->ScreenRect(), c.corner, "corner " + at);
        ExpectRect(panel->ScreenRect(), c.panel, "panel " + at);
        ExpectRect(top->ScreenRect(), c.top, "top " + at);
    }
    // Sizes stay in canvas units whatever the scale.
    EXPECT_NEAR(panel->size().x, 1240.f, 1e-3f);
    EXPECT_NEAR(top->size().y, 30.f, 1e-3f);
}

TEST_F(UiTest, SizeAndScaleWorkInCanvasUnits) {
    canvas->constantScaleFactor = 2.f;  // 400 × 300 units
    GameObject* panelGo = Rect("panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* panel = panelGo->GetComponent<RectTransform>();
    // The anchors stretch over the 400 × 300 parent, so an absolute size has to be stored as a
    // difference: 300 - 400 and 200 - 300.
    panel->SetSize({300, 200});
    EXPECT_EQ(panel->sizeDelta, (Vector2{-100, -100}));
    ExpectRect(panel->ScreenRect(), {100, 100, 600, 400}, "panel");

    // A local scale grows the rectangle about its pivot, and everything inside it.
    GameObject* boxGo = Rect("box", panelGo, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 40});
    boxGo->transform()->SetLocalScale({2, 2, 1});
    auto* box = boxGo->GetComponent<RectTransform>();
    // The panel starts at unit (50, 50), so the box's corner is at (60, 60), or pixel (120, 120).
    // Its width is 50 × 2 (local) × 2 (canvas) = 200. The pivot at (0, 0) keeps that corner in
    // place.
    ExpectRect(box->ScreenRect(), {120, 120, 200, 160}, "box");
    EXPECT_EQ(box->PixelsPerUnit(), (Vector2{4, 4}));
    auto* fill = Rect("fill", boxGo, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->GetComponent<RectTransform>();
    ExpectRect(fill->ScreenRect(), {120, 120, 200, 160}, "fill");
    // The offset from the pivot is (20, 40) pixels, divided by 4 pixels per unit.
    EXPECT_EQ(box->ScreenToLocal({140, 160}), (Vector2{5, 10}));
    EXPECT_EQ(box->rect(), (qx::Rect{0, 0, 50, 40}));
}
