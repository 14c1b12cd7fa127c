// What the editing operations of a placed object do to it: geometry, sizing flags, layers, the path
// and its markers, and the lines to children.
#include "EditorInput.h"

#include "editor/ConDopObjScr.h"
#include "editor/ConMoveScr.h"
#include "mapdata/TypeCode.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyLine.h"

namespace {

using EditingOpsTest = EditorSceneTest;

// Compares x and y only; a difference in z goes unnoticed.
void ExpectNear(qx::Vector3 got, qx::Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
}

TEST_F(EditingOpsTest, PositionsKeepTwoDecimalsHalvesToEven) {
    ConstructorObjScr* c = Place(0, {0, 0});
    c->SetPosition({1.234f, 2.3333f, 0});
    ExpectNear(c->GetPosition(), {1.23f, 2.33f, 0});
    // Both numbers are exact in binary, so they are true halves: 0.125 goes down to 0.12 and 0.375
    // up to 0.38, the even last digit each time.
    c->SetPosition({0.125f, 0.375f, 0});
    ExpectNear(c->GetPosition(), {0.12f, 0.38f, 0});
    // The step is added to the rounded position: 0.12 + 0.005 and 0.38 - 0.005 land on the halves
    // again and round back. A step of half a hundredth can therefore leave an object where it is.
    c->addPos({0.005f, -0.005f, 0});
    ExpectNear(c->GetPosition(), {0.12f, 0.38f, 0}); // 0.125 and 0.375 again: to the even neighbour
    c->SetAngle(12.345f);
    EXPECT_NEAR(c->GetAngle(), 12.34f, 1e-4);
}

// Shows how the flags change a requested size. A scaled object is raised to at least 0.5 a side;
// with isWtoH the height then copies the width, so {0.2, 3} becomes {0.5, 0.5} and the asked
// height is dropped. A fixed object keeps the size it was placed with, 1 by 1. Sizes are rounded
// to two decimals and stored without a sign.
TEST_F(EditingOpsTest, SizingFollowsTheTemplateFlags) {
    struct Row {
        const char* what;
        int code;
        bool isScale, isWtoH, isConst;
        qx::Vector2 asked, size;
    };
    const Row rows[] = {
        {"plain, mirrored", 0, false, false, false, {-2, 3}, {2, 3}},
        {"spike strip keeps height 1", TypeCode::SPIKE_STRIP, false, false, false, {-2, 3}, {2, 1}},
        {"scaled, raised to the smallest", 0, true, false, false, {0.2f, 3}, {0.5f, 3}},
        {"scaled square", 0, true, true, false, {0.2f, 3}, {0.5f, 0.5f}},
        {"fixed", 0, false, false, true, {4, 4}, {1, 1}},
        {"rounded", 0, false, false, false, {1.005f, 2.499f}, {1.0f, 2.5f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ConstructorObjScr* c = Place(r.code, {0, 0});
        c->isScale = r.isScale;
        c->isWtoH = r.isWtoH;
        c->isConst = r.isConst;
        // The flags are read during this call, so they have to be set before it.
        c->SetSize(r.asked);
        EXPECT_NEAR(c->size.x, r.size.x, 1e-5);
        EXPECT_NEAR(c->size.y, r.size.y, 1e-5);
        // The tap area is the size.
        auto* box = c->GetComponent<qx::BoxCollider2D>();
        EXPECT_NEAR(box->size().x, r.size.x, 1e-5);
        // Holds for the first row alone. There size.x is 2 while the sprite is drawn with -2,
        // which is how a mirrored object keeps its direction.
        if (!r.isScale && !r.isConst && r.code == 0 && r.asked.x < 0) {
            EXPECT_FLOAT_EQ(c->sr->size.x, -2); // the drawn size keeps the sign
        }
    }
}

// A step on either side of a scaled object changes both: {1, 0} turns 2 by 2 into 3 by 3. A step
// that would leave a side at 0, such as -2 from 2, is refused and the old size stays.
TEST_F(EditingOpsTest, StepSizingRefusesNothingLeftAndScalesBothSides) {
    struct Row {
        const char* what;
        bool isScale, isConst;
        qx::Vector2 step, size;
    };
    const Row rows[] = {
        {"scaled grows both", true, false, {1, 0}, {3, 3}},
        {"plain grows one", false, false, {1, 0}, {3, 2}},
        {"scaled by height", true, false, {0, -1}, {1, 1}},
        {"nothing left", false, false, {-2, 0}, {2, 2}},
        {"fixed", false, true, {1, 1}, {2, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ConstructorObjScr* c = Place(0, {0, 0});
        c->isScale = r.isScale;
        c->SetSize({2, 2});
        // Set after SetSize on purpose: a fixed object ignores SetSize and would still be 1 by 1
        // here.
        c->isConst = r.isConst;
        c->addSize(r.step);
        EXPECT_EQ(c->size, r.size);
    }
    ConstructorObjScr* c = Place(0, {0, 0});
    // The order is x, y, width, height, angle. One bad value blocks the whole call, so the valid
    // position is not applied either.
    c->set(1, 2, 0, 3, 45); // a width of 0 is refused whole
    ExpectNear(c->GetPosition(), {0, 0, 0});
    c->set(1, 2, 3, 4, 45);
    ExpectNear(c->GetPosition(), {1, 2, 0});
    EXPECT_EQ(c->size, (qx::Vector2{3, 4}));
    EXPECT_NEAR(c->GetAngle(), 45, 1e-4);
}

TEST_F(EditingOpsTest, LayersMoveTheExtraSpritesAlong) {
    ConstructorObjScr* c = Place(0, {0, 0});
    c->sr->sortingOrder = 3;
    // SetLayer shifts the sprites under additionalSpritesTr, so the extra one has to be a child of
    // that node.
    qx::GameObject* extra = engine.CreateGameObject("extra", c->additionalSpritesTr.get());
    auto* extraSr = extra->AddComponent<qx::SpriteRenderer>();
    extraSr->sortingOrder = 5;
    // The extra sprite moves by the same difference and is not set to the same number: the main
    // one goes from 3 to 12, which is 9 more, so 5 becomes 14. Its place in front of the main
    // sprite is kept.
    c->SetLayer(12);
    EXPECT_EQ(c->sr->sortingOrder, 12);
    EXPECT_EQ(c->sr->sortingLayerName(), "Front");
    EXPECT_EQ(extraSr->sortingOrder, 14);
    EXPECT_EQ(extraSr->sortingLayerName(), "Front");
    c->SetLayer(-1);
    EXPECT_EQ(c->sr->sortingLayerName(), "Back");
    c->isConstLayer = true;
    // A fixed layer ignores the request, so the -1 set before remains.
    c->SetLayer(7);
    EXPECT_EQ(c->GetLayer(), -1);
    // Only a change of colour or layer writes the colour group.
    ConstructorObjScr* d = Place(0, {0, 0});
    EXPECT_EQ(d->GetColorInfo(), "");
    // One step away from the layer it was placed with is enough for the colour group to be
    // written.
    d->SetLayer(d->GetLayer() + 1);
    EXPECT_NE(d->GetColorInfo(), "");
}

// Point 0 exists from the start and sits on the object, so three added points make four. List
// position, marker id and the dots of the speed line have to agree after each change.
TEST_F(EditingOpsTest, PathMarkersAreNumberedMovedAndRemoved) {
    ConstructorObjScr* c = Place(0, {0, 0});
    ConstructionUIScr::selCos = c;
    c->setMoveType(0);
    ASSERT_TRUE(c->moveStuff->activeSelf());
    for (int i = 1; i <= 3; ++i) {
        c->AddMovePoint();
        // AddMovePoint leaves the new marker selected, so selCdos is the point just added.
        ConstructionUIScr::selCdos->addPos({static_cast<float>(i), 0, 0});
    }
    ASSERT_EQ(c->moveInfo->mpList.size(), 4u);
    EXPECT_EQ(c->speedLine->pointCount(), 4u);
    EXPECT_NEAR(c->speedLine->dots->at(3).x, 6, 1e-5); // 1 + 2 + 3: each new point starts at the last
    // Held by reference so that the same marker can be recognised after the list closes up.
    const qx::Ref<qx::GameObject> third = c->moveInfo->mpList[3];

    // Removing point 2 moves the old point 3 into its place and gives it id 2; the selection falls
    // back to point 1, the one before the gap.
    c->cdosRemoved(2);
    ASSERT_EQ(c->moveInfo->mpList.size(), 3u);
    EXPECT_EQ(c->moveInfo->mpList[2].get(), third.get());
    EXPECT_EQ(third->GetComponent<ConDopObjScr>()->id, 2);
    EXPECT_EQ(ConstructionUIScr::selCdos.get(), c->moveInfo->mpList[1]->GetComponent<ConDopObjScr>());
    EXPECT_EQ(c->speedLine->pointCount(), 3u);
    c->cdosRemoved(0); // point 0 sits on the object
    EXPECT_EQ(c->moveInfo->mpList.size(), 3u);

    // Point 0 moves the object; the other points stay where they are.
    const qx::Vector3 p1 = c->moveInfo->mpList[1]->transform()->position();
    // Moving this marker moves the whole object. The other markers must be held at their world
    // positions, or the path would shift along with it.
    c->moveInfo->mpList[0]->GetComponent<ConDopObjScr>()->addPos({1, 0, 0});
    ExpectNear(c->GetPosition(), {1, 0, 0});
    ExpectNear(c->moveInfo->mpList[1]->transform()->position(), p1);

    c->setMoveType(-1);
    EXPECT_FALSE(c->moveStuff->activeSelf());
    EXPECT_EQ(c->GetMoveInfo(), "");
}

TEST_F(EditingOpsTest, ChildLinesFollowTheLinks) {
    ConstructorObjScr* a = Place(0, {0, 0});
    ConstructorObjScr* b = Place(0, {2, 0});
    ConstructorObjScr* third = Place(0, {4, 0});
    third->addChild(b->gameObject());
    ASSERT_TRUE(third->dependLine->gameObject()->activeSelf());
    EXPECT_EQ(third->dependLine->pointCount(), 2u);
    // Removing a child that a third object holds redraws that object's line.
    a->removeChild(b->gameObject());
    EXPECT_FALSE(b->IsChild());
    EXPECT_FALSE(third->dependLine->gameObject()->activeSelf());
    // A parent never goes under its own child.
    a->addChild(b->gameObject());
    // Refused, since a is already above b and the link would close a loop. Walking the parents or
    // children of either one would then not end.
    b->addChild(a->gameObject());
    EXPECT_EQ(b->ParentCos(), a);
    EXPECT_EQ(a->ParentCos(), nullptr);
    EXPECT_EQ(a->GetAllChildren(), std::vector<ConstructorObjScr*>{b});
    EXPECT_EQ(b->GetAllParents(), std::vector<ConstructorObjScr*>{a});
}

} // namespace
