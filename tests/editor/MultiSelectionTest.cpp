// Multi-selection: the rectangle that catches placed objects, the pick when it caught nothing, and
// the group that passes every editing operation on to its members.
#include "EditorScreen.h"

#include "editor/ConParam.h"
#include "editor/SuperParentScr.h"
#include "mapdata/TypeCode.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace {

class MultiSelectionTest : public EditorScreenTest {
protected:
    void SetUp() override {
        EditorScreenTest::SetUp();
        group = SuperParentScr::instance.get();
        ASSERT_NE(group, nullptr);
        a = Place(0, {0, 0});
        b = Place(0, {2, 1});
        far = Place(0, {6, -3});
        Press("Top/Edit");
        Press("Multi");
        ASSERT_EQ(ConstructionScr::selectMode, 1);
    }
    void Rectangle(qx::Vector2 from, qx::Vector2 to) {
        finger.Down(from);
        finger.Move((from + to) / 2);
        finger.Up(to);
    }
    std::vector<ConstructorObjScr*> Members() const { return group->Members(); }
    static bool Outlined(const ConstructorObjScr* c) { return c->selectCountur && c->selectCountur->activeSelf(); }

    SuperParentScr* group = nullptr;
    ConstructorObjScr *a = nullptr, *b = nullptr, *far = nullptr;
};

TEST_F(MultiSelectionTest, ARectangleCatchesWhatLiesStrictlyInsideInEitherDirection) {
    using V = std::vector<ConstructorObjScr*>;
    struct Row {
        const char* what;
        qx::Vector2 from, to;
        V want;
    };
    const Row rows[] = {
        {"lower left to upper right", {-1, -1}, {3, 2}, {a, b}},
        {"upper right to lower left", {3, 2}, {-1, -1}, {a, b}},
        {"upper left to lower right", {-1, 2}, {3, -1}, {a, b}},
        {"an object on the edge stays out", {0, -1}, {3, 2}, {b}},
        {"everything", {-5, -5}, {9, 3}, {a, b, far}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Rectangle(r.from, r.to);
        EXPECT_EQ(Members(), r.want);
        EXPECT_EQ(ConstructionUIScr::selCos.get(), group);
        for (ConstructorObjScr* c : {a, b, far})
            EXPECT_EQ(Outlined(c), std::find(r.want.begin(), r.want.end(), c) != r.want.end());
    }
    // The rectangle shows only while it is drawn.
    EXPECT_FALSE(group->area->activeSelf());
}

TEST_F(MultiSelectionTest, NothingInsideFallsBackToTheObjectUnderOrBesideThePointer) {
    finger.Tap({2, 1}); // a rectangle of no size
    EXPECT_EQ(Members(), std::vector<ConstructorObjScr*>{b});
    finger.Tap({6.65f, -3}); // 0.15 beside the box of the far object
    EXPECT_EQ(Members(), std::vector<ConstructorObjScr*>{far});
    EXPECT_FALSE(Outlined(b)) << "a new press starts a new set";

    // A press that hits nothing leaves the group selected and empty.
    finger.Tap({-3, 3.5f});
    EXPECT_TRUE(Members().empty());
    EXPECT_EQ(ConstructionUIScr::selCos.get(), group);
    EXPECT_FALSE(Outlined(far));
}

TEST_F(MultiSelectionTest, GeometryOperationsReachEveryMember) {
    ConstructorObjScr* fixed = Place(TypeCode::CHECKPOINT, {4, 0});
    b->SetAngle(10);
    Rectangle({-1, -1}, {5, 2});
    ASSERT_EQ(Members(), (std::vector<ConstructorObjScr*>{a, b, fixed}));

    finger.Key(qx::KeyCode::RightArrow); // by the snap step, 1
    EXPECT_EQ(a->GetPosition(), (qx::Vector3{1, 0, 0}));
    EXPECT_EQ(b->GetPosition(), (qx::Vector3{3, 1, 0}));
    EXPECT_EQ(fixed->GetPosition(), (qx::Vector3{5, 0, 0}));

    // Typed into the inspector: angle 30 turns each member by 30 about its own centre.
    group->set(group->GetPosition().x, group->GetPosition().y, 0, 0, 30);
    EXPECT_NEAR(a->GetAngle(), 30, 1e-4);
    EXPECT_NEAR(b->GetAngle(), 40, 1e-4);
    EXPECT_EQ(a->GetPosition(), (qx::Vector3{1, 0, 0}));

    // Size (2, 1) asks each member to grow by (2, 1), by its own rules: a fixed one stays.
    group->SetSize({2, 1});
    EXPECT_EQ(a->size, (qx::Vector2{3, 2}));
    EXPECT_EQ(b->size, (qx::Vector2{3, 2}));
    EXPECT_EQ(fixed->size, (qx::Vector2{1, 1}));

    // Moving the group to a point moves every member by the difference.
    const qx::Vector3 at = group->GetPosition();
    group->SetPosition(at + qx::Vector3{0, -2, 0});
    EXPECT_EQ(a->GetPosition(), (qx::Vector3{1, -2, 0}));
    EXPECT_EQ(fixed->GetPosition(), (qx::Vector3{5, -2, 0}));

    group->addRotateSpeed(15);
    EXPECT_EQ(a->rotateSpeed, 15);
    EXPECT_EQ(fixed->rotateSpeed, 15);
}

TEST_F(MultiSelectionTest, LookStateAndDeleteReachEveryMember) {
    Rectangle({-1, -1}, {3, 2});
    const qx::Color red{1, 0, 0, 1};
    group->SetColor(red);
    group->SetLayer(7);
    EXPECT_EQ(a->myColor, red);
    EXPECT_EQ(b->sr->color, red);
    EXPECT_EQ(a->GetLayer(), 7);
    EXPECT_EQ(b->GetLayer(), 7);
    EXPECT_EQ(group->GetLayer(), 7);
    EXPECT_NE(far->GetLayer(), 7);

    finger.Key(qx::KeyCode::O); // on or off at level start
    EXPECT_EQ(a->state, 0);
    EXPECT_EQ(b->state, 0);
    EXPECT_EQ(far->state, 1);

    finger.Key(qx::KeyCode::Delete);
    engine.Step();
    EXPECT_EQ(cs->cosList.size(), 1u);
    EXPECT_EQ(cs->cosList.front().get(), far);
    // The group stays selected, its members gone.
    EXPECT_EQ(ConstructionUIScr::selCos.get(), group);
    EXPECT_TRUE(Members().empty());
}

TEST_F(MultiSelectionTest, ParentsAndChildrenThroughTheGroup) {
    ConstructorObjScr* child = Place(0, {-4, 0});
    Rectangle({-1, -1}, {3, 2});
    group->addChild(child->gameObject());
    EXPECT_EQ(child->ParentCos(), a) << "only the first member takes the child";
    group->removeChild(child->gameObject());
    EXPECT_FALSE(child->IsChild());

    group->setParent(far->gameObject());
    EXPECT_EQ(a->ParentCos(), far);
    EXPECT_EQ(b->ParentCos(), far);
    group->removeParent();
    EXPECT_FALSE(a->IsChild());
    EXPECT_FALSE(b->IsChild());
}

TEST_F(MultiSelectionTest, CopyPasteAndDuplicateMakeFreshMembers) {
    Rectangle({-1, -1}, {3, 2});
    // The view at (10.4, 0.3): the copies' middle (1) goes to 10, by whole steps, so they land at 9 and 11.
    qx::Camera::main()->transform()->SetPosition({10.4f, 0.3f, -10});
    ui->clkCopy();
    ui->clkPaste();
    ASSERT_EQ(cs->cosList.size(), 5u);
    std::vector<ConstructorObjScr*> pasted = Members();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0]->GetPosition(), (qx::Vector3{9, 0, 0}));
    EXPECT_EQ(pasted[1]->GetPosition(), (qx::Vector3{11, 1, 0}));
    EXPECT_NE(pasted[0]->id, a->id);
    EXPECT_NE(pasted[1]->id, b->id);
    EXPECT_EQ(ConstructionUIScr::selCos.get(), group);

    // The copy remembered the group's own list: a new rectangle changes what the next paste makes.
    qx::Camera::main()->transform()->SetPosition({0, 0, -10});
    Rectangle({5, -4}, {7, -2});
    qx::Camera::main()->transform()->SetPosition({10.4f, 0.3f, -10});
    ui->clkPaste();
    ASSERT_EQ(cs->cosList.size(), 6u);
    ASSERT_EQ(Members().size(), 1u);
    EXPECT_EQ(Members()[0]->GetPosition(), (qx::Vector3{10, 0, 0})) << "the far object's copy, at the view";

    // Duplicate in place: the same spots, fresh ids, the copies selected.
    qx::Camera::main()->transform()->SetPosition({0, 0, -10});
    Rectangle({-1, -1}, {3, 2});
    ui->ClkCopyPaste();
    ASSERT_EQ(cs->cosList.size(), 8u);
    ASSERT_EQ(Members().size(), 2u);
    EXPECT_EQ(Members()[0]->GetPosition(), a->GetPosition());
    EXPECT_NE(Members()[0], a);
    std::vector<int> ids;
    for (const auto& c : cs->cosList)
        ids.push_back(c->id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "every id once";
}

TEST_F(MultiSelectionTest, SwitchingOffHandsTheSelectionBack) {
    Rectangle({1, 0}, {3, 2});
    ASSERT_EQ(Members(), std::vector<ConstructorObjScr*>{b});
    Press("Multi");
    EXPECT_EQ(ConstructionScr::selectMode, 0);
    EXPECT_EQ(ConstructionUIScr::selCos.get(), b) << "one member: it alone is selected";
    EXPECT_FALSE(group->gameObject()->activeSelf());

    Press("Multi");
    Rectangle({-1, -1}, {3, 2});
    Press("Multi");
    EXPECT_EQ(ConstructionUIScr::selCos.get(), nullptr) << "two members: the inspector closes";
    EXPECT_FALSE(ui->inspector->activeSelf());
    // Off, a tap selects one object again.
    finger.Tap({6, -3});
    EXPECT_EQ(ConstructionUIScr::selCos.get(), far);
}

TEST_F(MultiSelectionTest, AChildRectangleGivesTheSelectionEveryObjectInside) {
    Press("Multi"); // objects off: a's own selection
    finger.Tap({0, 0});
    ASSERT_EQ(ConstructionUIScr::selCos.get(), a);
    ui->setMode(ConstructorMode::AddChild);
    EXPECT_TRUE(Widget("MultiChildren")->activeSelf());
    Press("MultiChildren");
    ASSERT_EQ(ConstructionScr::dependSelectMode, 1);
    Rectangle({-1, -4}, {7, 2});
    EXPECT_EQ(b->ParentCos(), a);
    EXPECT_EQ(far->ParentCos(), a);
    EXPECT_FALSE(a->IsChild()) << "never its own child";

    ui->setMode(ConstructorMode::RemoveChild);
    Rectangle({1, 0}, {3, 2});
    EXPECT_FALSE(b->IsChild());
    EXPECT_EQ(far->ParentCos(), a);
}

} // namespace
