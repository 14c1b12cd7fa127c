// Sprite polylines: segment fit, point edits, colours, shared point lists and followed targets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyLine.h"
#include "presentation/MyLineScr.h"

using qx::Color;
using qx::Vector3;

namespace {

// Builds lines from JSON templates in a private engine and checks their pieces against the points
// they came from. gtest constructs a new fixture for each test, so `engine` starts without the
// lines of the test before.
class SpriteLineTest : public ::testing::Test {
protected:
    SpriteLineTest() { qx::Log::SetQuiet(true); }

    // `type` names the component to create and `T` is the class looked up afterwards, so the two
    // must agree. `Line` and `LineScr` keep them paired.
    template <class T>
    T* Make(const char* type, bool world, Vector3 at = {}) {
        // Size 0.5 and colour #FF0000 return in the expectations as a scale of 0.5 and `Color(1,
        // 0, 0, 1)`; change them together.
        nlohmann::json node = {
            {"name", "line"},
            {"position", {at.x, at.y, at.z}},
            {"components",
             {{{"type", type}, {"worldCord", world}, {"size", 0.5f}, {"color", "#FF0000"},
               {"circle", "fx/line_dot"}, {"line", "fx/line_segment"}}}},
            {"children", {{{"name", "dots"}}, {{"name", "lines"}}}}};
        return engine.InstantiateJson(node, "line test")->GetComponent<T>();
    }
    MyLine* Line(bool world, Vector3 at = {}) { return Make<MyLine>("MyLine", world, at); }
    MyLineScr* LineScr(bool world, Vector3 at = {}) { return Make<MyLineScr>("MyLineScr", world, at); }

    static Color ColourOf(qx::GameObject* go) { return go->GetComponent<qx::SpriteRenderer>()->color; }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    // Compares angles modulo a full turn. Wanting -126.87 and getting 233.13 differs by 360, which
    // `fmod` folds to 0. A remainder just under 360 is also a match, hence the second half of the
    // condition.
    static void ExpectAngle(float want, float got) {
        float diff = std::fmod(std::fabs(want - got) + 360.f, 360.f);
        EXPECT_TRUE(diff < 1e-2f || diff > 360 - 1e-2f) << want << " vs " << got;
    }
    // Every piece sits on its points: dots at them, segments between them, turned from the second
    // point back to the first.
    static void ExpectFitted(SpriteLine& l) {
        // Needs a line of two or more points: a shorter one has no pieces at all, while the counts
        // here would ask for a dot per point.
        const auto& p = *l.dots;
        // A failed ASSERT returns from this helper only, which keeps the loop below from asking
        // for pieces that aren't there; the calling test goes on.
        ASSERT_EQ(l.getDots()->childCount(), static_cast<int>(p.size()));
        ASSERT_EQ(l.lineTr->childCount(), static_cast<int>(p.size()) - 1);
        // Points of a world line are already world positions; otherwise they are offsets from the
        // line's own object, so its position is added before comparing.
        Vector3 root = l.worldCord ? Vector3{} : l.transform()->position();
        for (size_t i = 0; i < p.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(l.DotPiece(static_cast<int>(i))->transform()->position(), p[i] + root);
            // n points have n dots but n - 1 segments, so the last point is done after its dot.
            if (i + 1 == p.size()) break;
            qx::Transform* seg = l.SegmentPiece(static_cast<int>(i))->transform();
            Vector3 a = p[i], b = p[i + 1];
            ExpectNear(seg->position(), (a + b) * 0.5f + root);
            // The x scale carries the length between the two points, the y scale the thickness.
            EXPECT_NEAR(seg->localScale().x, (a - b).magnitude(), 1e-4f);
            EXPECT_NEAR(seg->localScale().y, l.size, 1e-6f);
            // Coinciding points have no direction, so the angle is checked only above a small
            // length. 57.29578 turns radians into degrees.
            if ((a - b).magnitude() > 1e-3f) ExpectAngle(std::atan2(a.y - b.y, a.x - b.x) * 57.29578f, seg->eulerAngles().z);
        }
    }

    qx::Engine engine;
};

} // namespace

TEST_F(SpriteLineTest, SegmentBetweenTwoPointsIsTurnedBackLongAndCentred) {
    // `angle` is in degrees, and `mid` is a world position with `root` already added.
    struct Case {
        const char* name;
        bool world;
        Vector3 root, a, b;
        float angle, length;
        Vector3 mid;
    };
    // The angle is that of a - b. For (0,0) to (3,4) this is atan2(-4, -3), or -126.87 degrees,
    // the length is 5, and the middle (1.5, 2) plus the root (10, 5) gives (11.5, 7). In the depth
    // case x and y don't differ, so the angle is 0 while the length still takes in z.
    const Case cases[] = {
        {"left to right", true, {}, {0, 0, 0}, {1, 0, 0}, 180, 1, {0.5f, 0, 0}},
        {"straight down", true, {}, {2, 3, 0}, {2, 0, 0}, 90, 3, {2, 1.5f, 0}},
        {"relative to a moved root", false, {10, 5, 0}, {0, 0, 0}, {3, 4, 0}, -126.8699f, 5, {11.5f, 7, 0}},
        {"depth counts in the length", true, {}, {0, 0, 0}, {0, 0, 2}, 0, 2, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyLine* l = Line(c.world, c.root);
        // Filling the list builds nothing by itself; `CreateLine` makes the pieces from it.
        l->dots->assign({c.a, c.b});
        l->CreateLine();
        ASSERT_EQ(l->lineTr->childCount(), 1);
        qx::Transform* seg = l->SegmentPiece(0)->transform();
        ExpectAngle(c.angle, seg->eulerAngles().z);
        EXPECT_NEAR(seg->localScale().x, c.length, 1e-4f);
        EXPECT_NEAR(seg->localScale().y, 0.5f, 1e-6f);
        ExpectNear(seg->position(), c.mid);
        EXPECT_EQ(ColourOf(l->SegmentPiece(0)), Color(1, 0, 0, 1));
        // Adding `root` is right for the world cases too, because theirs is zero.
        ExpectNear(l->DotPiece(1)->transform()->position(), c.b + c.root);
        EXPECT_NEAR(l->DotPiece(0)->transform()->localScale().x, 0.5f, 1e-6f);
    }
}

// A line needs two points before it shows anything, and both a rebuild and a removal must leave
// exactly the pieces of the current points.
TEST_F(SpriteLineTest, ShortLinesAreEmptyAndRebuildsReplaceEveryPiece) {
    MyLine* l = Line(true);
    l->dots->assign({{1, 1, 0}});
    l->CreateLine();
    EXPECT_EQ(l->dotsTr->childCount(), 0);  // not even a dot
    EXPECT_EQ(l->lineTr->childCount(), 0);
    l->dots->assign({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    l->CreateLine();
    // The second call must replace the first set: adding to it would leave 6 dots and 4 segments
    // where `ExpectFitted` wants 3 and 2. No frame runs in between, so the old pieces must be out
    // of the child counts at once.
    l->CreateLine();
    ExpectFitted(*l);
    l->removeDot(2);
    EXPECT_EQ(l->pointCount(), 2u);
    ExpectFitted(*l);
    // One of the two remaining points goes, which takes the line below its minimum and clears the
    // last dot as well.
    l->removeDot(0);
    EXPECT_EQ(l->dotsTr->childCount(), 0);
}

TEST_F(SpriteLineTest, PlainRebuildSortsEveryPieceTheWorldFlagRebuildDoesNot) {
    MyLine* l = Line(true);
    // Both sorting fields are set before `CreateLine`, which hands them to the renderers of the
    // pieces it makes.
    l->layerName = "Front";
    l->layer = 100;
    l->dots->assign({{0, 0, 0}, {2, 0, 0}});
    l->CreateLine();
    for (auto* sr : l->gameObject()->GetComponentsInChildren<qx::SpriteRenderer>()) {
        EXPECT_EQ(sr->sortingLayerName(), "Front");
        EXPECT_EQ(sr->sortingOrder, 100);
    }
    // The overload with a bool stores it in `worldCord` and rebuilds, but leaves the sorting of
    // the new pieces alone, so 100 doesn't carry over.
    l->CreateLine(false);
    EXPECT_FALSE(l->worldCord);
    EXPECT_EQ(l->DotPiece(0)->GetComponent<qx::SpriteRenderer>()->sortingOrder, 20);  // the template's
}

// Runs the same edits in both coordinate modes, since `changeDot` and `refreshCords` must convert
// between world positions and stored points.
TEST_F(SpriteLineTest, PointEditsRefitOnlyTheTouchingSegments) {
    for (bool world : {true, false}) {
        SCOPED_TRACE(world ? "world" : "relative");
        MyLine* l = Line(world, {3, -2, 0});
        l->dots->assign({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
        l->CreateLine();
        qx::GameObject* last = l->SegmentPiece(2);
        Vector3 lastAt = last->transform()->position();
        // The object stands at (3, -2) in both modes, but a world line ignores that, so its offset
        // is zero.
        Vector3 root = world ? Vector3{} : l->transform()->position();
        // In the relative mode the argument is (4, 0, 0), and the stored point must come out as
        // (1, 2, 0). Point 1 touches segments 0 and 1; segment 2 joins points 2 and 3 and must
        // survive as the same object.
        l->changeDot(1, Vector3{1, 2, 0} + root);  // a world position
        ExpectNear((*l->dots)[1], {1, 2, 0});
        ExpectFitted(*l);
        EXPECT_EQ(l->SegmentPiece(2), last);  // the same piece, untouched
        ExpectNear(last->transform()->position(), lastAt);
        // Without an argument the last point is repeated, so the new segment has length 0 until
        // `changeDot` pulls point 4 away to a length of 5.
        l->addDot();
        EXPECT_EQ(l->pointCount(), 5u);
        EXPECT_NEAR(l->SegmentPiece(3)->transform()->localScale().x, 0, 1e-6f);
        EXPECT_EQ(ColourOf(l->SegmentPiece(3)), Color(1, 0, 0, 1));
        l->changeDot(4, Vector3{3, 5, 0} + root);
        ExpectFitted(*l);
        // The pieces' positions back into the points, then a rebuild from them.
        l->DotPiece(0)->transform()->SetPosition(Vector3{-1, -1, 0} + root);
        // Reads the dots' positions back into the list, taking the root off for a relative line.
        // The segments get their new fit from `CreateByDots` afterwards.
        l->refreshCords();
        ExpectNear((*l->dots)[0], {-1, -1, 0});
        l->CreateByDots();
        ExpectFitted(*l);
    }
}

// A line can hold a list that its caller keeps editing; colour and size are then changed on pieces
// that already exist.
TEST_F(SpriteLineTest, SharedPointListColourAndSize) {
    MyLine* l = Line(true);
    auto mine = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    // The line takes the shared list itself. `DotPiece(2)` further down exists only because the
    // later `push_back` reaches the line.
    l->AddDots(mine);
    mine->push_back({1, 1, 0});  // the caller's edit is the line's
    l->CreateLine();
    ExpectFitted(*l);
    l->setColor(Color(0, 0, 1, 1));
    for (auto* sr : l->gameObject()->GetComponentsInChildren<qx::SpriteRenderer>()) EXPECT_EQ(sr->color, Color(0, 0, 1, 1));
    // Dots scale as a whole, but a segment changes only in y, because its x scale is its length.
    l->setSize(2);
    EXPECT_NEAR(l->DotPiece(2)->transform()->localScale().y, 2, 1e-6f);
    EXPECT_NEAR(l->SegmentPiece(0)->transform()->localScale().x, 1, 1e-6f);  // keeps its length
    EXPECT_NEAR(l->SegmentPiece(0)->transform()->localScale().y, 2, 1e-6f);
}

TEST_F(SpriteLineTest, LinkLineHasADarkerSecondDotAndExtendsUnderTheFinger) {
    MyLineScr* l = LineScr(true);
    l->colorDarker = Color(0.2f, 0, 0, 1);
    // The vector type is spelled out to pick the overload for points; another one takes followed
    // transforms.
    l->CreateLine(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(ColourOf(l->DotPiece(0)), Color(1, 0, 0, 1));
    EXPECT_EQ(ColourOf(l->DotPiece(1)), Color(0.2f, 0, 0, 1));
    EXPECT_EQ(ColourOf(l->DotPiece(2)), Color(1, 0, 0, 1));
    l->addDot(Vector3{2, 3, 0});
    EXPECT_EQ(l->pointCount(), 4u);
    ExpectNear(l->dots->back(), {2, 3, 0});
    ExpectFitted(*l);
    EXPECT_EQ(ColourOf(l->DotPiece(3)), Color(1, 0, 0, 1));
    l->changeLastDot({4, 3, 0});
    ExpectFitted(*l);
    // The second colour goes to dot 1 alone; the other dots and the segments take the first.
    l->setColor(Color(0, 1, 0, 1), Color(0, 0.5f, 0, 1));
    EXPECT_EQ(ColourOf(l->DotPiece(1)), Color(0, 0.5f, 0, 1));
    EXPECT_EQ(ColourOf(l->DotPiece(3)), Color(0, 1, 0, 1));
    EXPECT_EQ(ColourOf(l->SegmentPiece(0)), Color(0, 1, 0, 1));
    l->clear();
    EXPECT_EQ(l->pointCount(), 0u);
    // Child counts can't be negative, so a sum of 0 means both parents are empty.
    EXPECT_EQ(l->dotsTr->childCount() + l->lineTr->childCount(), 0);
}

// A line built from transforms copies their positions into its points, and `RefreshTarget` must be
// called to bring them up to date.
TEST_F(SpriteLineTest, PointsFollowTheirTargetsOnlyWhenTheyMoved) {
    std::vector<qx::Ref<qx::Transform>> targets;
    for (int i = 0; i < 3; ++i) {
        qx::GameObject* t = engine.CreateGameObject("target");
        t->transform()->SetPosition({static_cast<float>(i) * 2, 1, 0});
        targets.emplace_back(t->transform());
    }
    MyLineScr* l = LineScr(true);
    l->CreateLine(targets);
    ASSERT_EQ(l->pointCount(), 3u);
    ExpectNear((*l->dots)[2], {4, 1, 0});
    ExpectFitted(*l);
    qx::GameObject* seg0 = l->SegmentPiece(0);
    Vector3 seg0At = seg0->transform()->position();
    // The move is about 0.000001. `EXPECT_FLOAT_EQ` allows 4 float steps, roughly 0.0000005 near
    // 1, so it would notice if this tiny move were taken over.
    targets[2]->SetPosition({4, 1.000001f, 0});  // closer than 0.00001 counts as still
    l->RefreshTarget();
    EXPECT_FLOAT_EQ((*l->dots)[2].y, 1);
    // Only point 2 moves, so segment 1 is refitted and segment 0 has to stay where it was.
    targets[2]->SetPosition({4, 4, 0});
    l->RefreshTarget();
    ExpectNear((*l->dots)[2], {4, 4, 0});
    ExpectFitted(*l);
    ExpectNear(seg0->transform()->position(), seg0At);
}
