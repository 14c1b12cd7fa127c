// Pixel lines (stretched pieces between points, markers as points) and the scrolling line texture.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyPixelLine.h"
#include "world/SpriteSize.h"

namespace {

class PixelLineTest : public ::testing::Test {
protected:
    PixelLineTest() { qx::Log::SetQuiet(true); }

    // Builds the line under an inactive root, so that the component first wakes with its children,
    // markers and template name in place. The order of creation matters too: the pieces come first
    // and the dots second, and the visibility test finds the markers at child index 1.
    MyPixelLine* Line(std::vector<qx::Vector3> markers) {
        qx::GameObject* root = engine.CreateGameObject("pixel line");
        root->SetActive(false);
        engine.CreateGameObject("pieces", root->transform());
        qx::GameObject* marks = engine.CreateGameObject("dots", root->transform());
        for (auto p : markers) engine.CreateGameObject("m", marks->transform())->transform()->SetLocalPosition(p);
        auto* line = root->AddComponent<MyPixelLine>();
        line->pixelGo = "fx/pixel_piece";
        root->SetActive(true);
        return line;
    }
    // Piece i spans the points i and i + 1, so a line has one piece fewer than it has points.
    static qx::SpriteRenderer* Piece(MyPixelLine* l, int i) {
        return l->lineTr->GetChild(i)->gameObject()->GetComponent<qx::SpriteRenderer>();
    }

    qx::Engine engine;
};

} // namespace

TEST_F(PixelLineTest, PiecesSpanEachPairOfPointsWithTheTemplateThickness) {
    MyPixelLine* line = Line({{0, 0, 0}, {2, 0, 0}, {2, -3, 0}, {-1, -3, 0}});
    EXPECT_FLOAT_EQ(line->size, 0.125f);  // from the template
    line->CreateByDots();
    ASSERT_EQ(line->dots.size(), 4u);
    EXPECT_EQ(line->pieceCount(), 0);  // taking the markers does not rebuild
    line->CreateLine();
    ASSERT_EQ(line->pieceCount(), 3);
    struct Want {
        qx::Vector2 size, mid;
    };
    // A piece is as long as its segment plus one thickness, which lets neighbours overlap at the
    // corners: 2 + 0.125 = 2.125. It sits at the midpoint, so (2, 0) to (2, -3) gives (2, -1.5).
    const Want want[] = {{{2.125f, 0.125f}, {1, 0}}, {{0.125f, 3.125f}, {2, -1.5f}}, {{3.125f, 0.125f}, {0.5f, -3}}};
    for (int i = 0; i < 3; ++i) {
        qx::SpriteRenderer* sr = Piece(line, i);
        EXPECT_EQ(sr->size, want[i].size) << i;  // whichever way the segment runs
        const qx::Vector3 p = sr->transform()->localPosition();
        EXPECT_EQ((qx::Vector2{p.x, p.y}), want[i].mid) << i;
    }
    // Refitting a piece gives the same size again, not a larger one.
    auto* ss = Piece(line, 0)->gameObject()->GetComponent<SpriteSize>();
    ss->SetFromTo({0, 0}, {2, 0});
    EXPECT_EQ(Piece(line, 0)->size, (qx::Vector2{2.125f, 0.125f}));

    // Rebuilding replaces every piece; fewer than two points leave none.
    line->dots.pop_back();
    // The count is taken without running a frame, so the old three pieces must already be out of
    // it: three points leave two.
    line->CreateLine();
    EXPECT_EQ(line->pieceCount(), 2);
    line->dots.resize(1);
    line->CreateLine();
    EXPECT_EQ(line->pieceCount(), 0);
}

TEST_F(PixelLineTest, ColourAndMarkerVisibility) {
    MyPixelLine* line = Line({{0, 0, 0}, {1, 0, 0}});
    line->CreateByDots();
    line->CreateLine();
    line->color = {0.2f, 0.4f, 0.6f, 1};
    // The colour is assigned after the pieces exist, so this call has to carry it over to them.
    line->ChangeColor();
    EXPECT_EQ(Piece(line, 0)->color, line->color);
    // Switches the parent of the markers, leaving each marker's own active flag alone.
    line->SetDots(false);
    EXPECT_FALSE(line->transform()->GetChild(1)->gameObject()->activeSelf());
    line->SetDots(true);
    EXPECT_TRUE(line->transform()->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(PixelLineTest, LineTextureSlidesAndJumpsBackEveryTenUnits) {
    qx::GameObject* go = engine.CreateGameObject("rail");
    // Inactive until the speed is set, so the component wakes with the renderer beside it and
    // creates its materials then.
    go->SetActive(false);
    auto* lr = go->AddComponent<qx::LineRenderer>();
    auto* other = engine.CreateGameObject("other")->AddComponent<qx::LineRenderer>();
    auto* scroll = go->AddComponent<MyLineRenderScr>();
    scroll->speed = 6;  // 0.1 a frame
    go->SetActive(true);
    ASSERT_NE(scroll->mat2, nullptr);
    engine.RunFrames(30);
    EXPECT_NEAR(scroll->mat2->mainTextureOffset.x, 3, 1e-3f);
    EXPECT_EQ(lr->sharedMaterial, scroll->mat1);  // its own copy
    EXPECT_EQ(other->sharedMaterial, nullptr);
    // 101 frames in total would reach 10.1; the offset restarts once it passes 10.
    engine.RunFrames(71);
    EXPECT_LT(scroll->mat2->mainTextureOffset.x, 0.5f);  // passed 10 and started over
    scroll->speed = -6;
    scroll->vec = {-9.95f, 0};
    engine.Step();
    // One step of -0.1 takes -9.95 to -10.05, past the limit on the negative side. The offset goes
    // to exactly 0, and the 0.05 beyond the limit is dropped.
    EXPECT_FLOAT_EQ(scroll->vec.x, 0);
}
