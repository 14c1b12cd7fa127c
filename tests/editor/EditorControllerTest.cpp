// The editor controller: the catalogue, placing by press and drag, ids, and what a tap does in each
// tool mode, driven through the input layer.
#include "EditorInput.h"

#include "editor/ConParam.h"
#include "editor/ICatalogParam.h"
#include "mapdata/TypeCode.h"
#include "platform/Transform.h"

#include <set>

namespace {

// A linking parameter model of a chosen kind and tag, which records what it is handed.
class LinkModel : public ConParam, public ICatalogParam {
public:
    // What the controller sees through kind() and kindTag(). They can be set after the component
    // is added, so one class stands for each sort of linking model.
    Kind k = Kind::Plain;
    std::string tag;
    std::vector<ConstructorObjScr*> picked;
    std::vector<ConstructorObjScr*> removed;
    int checks = 0;

    Kind kind() const override { return k; }
    std::string kindTag() const override { return tag; }
    // Records the object without linking anything, so a test can count what the controller decided
    // to hand over.
    void PickCOS(ConstructorObjScr* cos, bool) override { picked.push_back(cos); }
    void ControlLines(bool, qx::Transform*) override {}
    void RemoveTarget(ConstructorObjScr* cos) override { removed.push_back(cos); }
    void CheckLines() override { ++checks; }
};

class EditorControllerTest : public EditorSceneTest {
protected:
    // Adds the model to the object's own node and also stores it in parameters; the component by
    // itself would not be the object's current model.
    LinkModel* Model(ConstructorObjScr* c, ConParam::Kind k, std::string tag = "") {
        auto* m = c->gameObject()->AddComponent<LinkModel>();
        m->k = k;
        m->tag = std::move(tag);
        c->parameters = m;
        return m;
    }
};

// The type code is the index into stuffList, so the list must have one entry for each template and
// keep their order. The codes tried include both ends, 0 and the last index.
TEST_F(EditorControllerTest, TheCatalogueHoldsEveryTemplateByTypeCode) {
    ASSERT_EQ(static_cast<int>(cs->stuffList.size()), qx::Engine::CountTemplates("constructor/stuff"));
    for (int code : {0, TypeCode::CHECKPOINT, TypeCode::TRIGGER_BLOCK, static_cast<int>(cs->stuffList.size()) - 1}) {
        SCOPED_TRACE(code);
        ConstructorObjScr* c = Place(code, {0, 0});
        EXPECT_EQ(c->type, code);
    }
}

TEST_F(EditorControllerTest, APressInBuildPlacesOnTheNearestGridPoint) {
    struct Row {
        qx::Vector2 at;
        qx::Vector2 expected;
    };
    // Halves go up.
    EXPECT_EQ(ConstructionScr::GridPoint({2.5f, -0.5f, 0}), (qx::Vector3{3, 0, 0}));
    EXPECT_EQ(ConstructionScr::GridPoint({-0.6f, 1.49f, 0}), (qx::Vector3{-1, 1, 0}));
    // Tells rounding up from rounding away from zero: -1.5 goes to -1, not -2.
    EXPECT_EQ(ConstructionScr::GridPoint({-1.5f, 0.5f, 0}), (qx::Vector3{-1, 1, 0}));
    const Row rows[] = {{{2.45f, -0.45f}, {2, 0}}, {{-0.6f, 1.49f}, {-1, 1}}, {{0.2f, 0.2f}, {0, 0}}};
    ConstructionScr::mode = ConstructorMode::Build;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at.x << "," << r.at.y);
        // Chosen again for each row, so that a row does not depend on what the placing before it
        // left here.
        ConstructionScr::stuffId = 0; // a plain block
        const size_t before = cs->cosList.size();
        finger.Tap(r.at);
        ASSERT_EQ(cs->cosList.size(), before + 1);
        ConstructorObjScr* placed = cs->cosList.back().get();
        EXPECT_NEAR(placed->GetPosition().x, r.expected.x, 1e-4);
        EXPECT_NEAR(placed->GetPosition().y, r.expected.y, 1e-4);
        EXPECT_EQ(placed->size, (qx::Vector2{1, 1}));
        // The placed object ends selected.
        EXPECT_EQ(ConstructionUIScr::selCos.get(), placed);
    }
    // Nothing chosen, or another mode: a press places nothing.
    const size_t count = cs->cosList.size();
    // -1 stands for nothing chosen. The two taps cover one missing condition each: Build mode
    // without a template, then a template without Build mode.
    ConstructionScr::stuffId = -1;
    finger.Tap({5, 5});
    ConstructionScr::stuffId = 0;
    ConstructionScr::mode = ConstructorMode::Edit;
    finger.Tap({6, 5});
    EXPECT_EQ(cs->cosList.size(), count);
}

// Both the pressed and the released grid point belong to the object. From (3, 1) to (1, 2) the
// width is 3 - 1 + 1 = 3 and the height 2 - 1 + 1 = 2, with the centre halfway at (2, 1.5).
// Dragging to the left gives a positive size all the same.
TEST_F(EditorControllerTest, ADragSpansTheRectangleOfGridPoints) {
    ConstructionScr::mode = ConstructorMode::Build;
    ConstructionScr::stuffId = 0;
    finger.Down({3, 1});
    finger.Move({2, 1.8f});
    finger.Move({1, 2});
    finger.Up({1, 2});
    ConstructorObjScr* placed = cs->cosList.back().get();
    EXPECT_EQ(placed->size, (qx::Vector2{3, 2}));
    EXPECT_NEAR(placed->GetPosition().x, 2, 1e-4);
    EXPECT_NEAR(placed->GetPosition().y, 1.5, 1e-4);
    // A fixed-size object only follows the pointer.
    ConstructionScr::stuffId = TypeCode::CHECKPOINT;
    finger.Down({0, 0});
    finger.Move({4, 3});
    finger.Up({4, 3});
    placed = cs->cosList.back().get();
    EXPECT_EQ(placed->type, TypeCode::CHECKPOINT);
    EXPECT_EQ(placed->size, (qx::Vector2{1, 1}));
    EXPECT_NEAR(placed->GetPosition().x, 4, 1e-4);
}

// Two different rules are checked. A new object gets the smallest id not in use, so {0, 1, 3}
// gives 2 and {5, 5, 5} gives 0. The repair before saving leaves the first holder of an id alone
// and numbers later repeats upwards from the highest id in use.
TEST_F(EditorControllerTest, IdsAreTheSmallestFreeOneAndRepairedBeforeSaving) {
    struct Row {
        std::vector<int> ids;
        int next;
    };
    const Row rows[] = {{{}, 0}, {{0, 1, 3}, 2}, {{1, 2}, 0}, {{0, 0, 1}, 2}, {{5, 5, 5}, 0}, {{0, 2, 1}, 3}};
    for (const Row& r : rows) {
        // Runs over a copy of the list, because Delete takes entries out of cosList and would
        // upset a loop over the list itself. The step after it lets the engine finish destroying
        // the objects.
        SCOPED_TRACE(testing::PrintToString(r.ids));
        for (auto& c : std::vector<qx::Ref<ConstructorObjScr>>(cs->cosList))
            c->Delete();
        engine.Step();
        // Overwrites the id that placing gave, which is how repeated and unordered ids get into
        // the list.
        for (int id : r.ids)
            Place(0, {0, 0})->id = id;
        const int next = cs->GetIdForCos();
        EXPECT_EQ(next, r.next);
        for (const auto& c : cs->cosList)
            EXPECT_NE(c->id, next) << "an id in use was handed out";
    }
    for (auto& c : std::vector<qx::Ref<ConstructorObjScr>>(cs->cosList))
        c->Delete();
    engine.Step();
    std::vector<ConstructorObjScr*> four;
    for (int id : {4, 4, 4, 7}) {
        four.push_back(Place(0, {0, 0}));
        four.back()->id = id;
    }
    // Returns how many ids were changed. With 4, 4, 4, 7 the first 4 stays and the highest is 7,
    // so the two repeats become 8 and 9, and the object with 7 is untouched.
    EXPECT_EQ(cs->CheckCosIDs(), 2);
    EXPECT_EQ(four[0]->id, 4);
    EXPECT_EQ(four[1]->id, 8);
    EXPECT_EQ(four[2]->id, 9);
    EXPECT_EQ(four[3]->id, 7);

    // GetCoss finds in list order and takes the found ids out of the caller's list.
    std::vector<int> ask{9, 4, 123};
    const auto found = cs->GetCoss(ask);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->id, 4);
    EXPECT_EQ(found[1]->id, 9);
    EXPECT_EQ(ask, std::vector<int>{123});
    EXPECT_EQ(cs->GetCos(8), four[1]);
    EXPECT_EQ(cs->GetCos(55), nullptr);
}

TEST_F(EditorControllerTest, TapsSelectInEditAndParameterButNotInNoneOrMove) {
    ConstructorObjScr* a = Place(0, {0, 0});
    ConstructorObjScr* b = Place(0, {3, 0});
    struct Row {
        ConstructorMode mode;
        bool selects;
    };
    const Row rows[] = {{ConstructorMode::Edit, true},
                        {ConstructorMode::Parameter, true},
                        {ConstructorMode::None, false},
                        {ConstructorMode::Move, false},
                        {ConstructorMode::Build, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        // Each row starts with a selected, so a tap that must not select can be seen by a staying
        // in place.
        ConstructionUIScr::selCos = a;
        ConstructionScr::mode = r.mode;
        finger.Tap({3, 0});
        EXPECT_EQ(ConstructionUIScr::selCos.get(), r.selects ? b : a);
        EXPECT_EQ(b->isSelect, r.selects);
        // Clears b's own flag, which assigning selCos does not show to be cleared; otherwise the
        // next row could read a leftover.
        b->setSelected(false);
    }
    // A press that lifts over another object is no tap; a tap on empty field selects nothing.
    ConstructionScr::mode = ConstructorMode::Edit;
    ConstructionUIScr::selCos = nullptr;
    // Pressed over a and lifted over b: neither one may be selected.
    finger.Down({0, 0});
    finger.Up({3, 0});
    EXPECT_EQ(ConstructionUIScr::selCos.get(), nullptr);
    finger.Tap({10, 10});
    EXPECT_EQ(ConstructionUIScr::selCos.get(), nullptr);
}

TEST_F(EditorControllerTest, LinkTapsFollowTheKindsAndTags) {
    using K = ConParam::Kind;
    // One row is a selected object with its model, a tapped object with its model, and whether the
    // tap hands the second to the first. The type codes matter as well as kind and tag, since
    // checkpoints, trigger blocks and some setters are told apart by code.
    struct Row {
        const char* what;
        ConstructorMode mode;
        int selType;
        K selKind;
        const char* selTag;
        int tapType;
        K tapKind;
        const char* tapTag;
        bool picks;
    };
    const int plain = 0, cp = TypeCode::CHECKPOINT, trig = TypeCode::TRIGGER_BLOCK, ps = TypeCode::PARAMETER_SETTER,
              pause = TypeCode::PAUSE_BLOCK;
    // In Trigger mode the selected side must be a trigger or a setter with a fitting tag, and the
    // tapped side a setter that is not itself excluded by tag. Catalog mode is wider: a plain
    // object will do, unless a checkpoint is tapped or the selected block has limits of its own.
    // The 43 in two row names is the PARAMETER_SETTER object.
    const Row rows[] = {
        {"trigger picks a setter", ConstructorMode::Trigger, trig, K::Trigger, "", plain, K::Setter, "TSet", true},
        {"trigger skips a pulse setter", ConstructorMode::Trigger, trig, K::Trigger, "", plain, K::Setter, "TPul", false},
        {"trigger picks a two-list setter", ConstructorMode::Trigger, trig, K::Trigger, "", plain,
         K::DoubleCatalogSetter, "X", true},
        {"trigger skips a point-reach list", ConstructorMode::Trigger, trig, K::Trigger, "", plain,
         K::DoubleCatalogSetter, "PReach", false},
        {"trigger skips a checkpoint", ConstructorMode::Trigger, trig, K::Trigger, "", cp, K::Setter, "TSet", false},
        {"trigger skips a plain object", ConstructorMode::Trigger, trig, K::Trigger, "", plain, K::Plain, "", false},
        {"pulse skips a trigger", ConstructorMode::Trigger, plain, K::Setter, "TPul", trig, K::Trigger, "", false},
        {"pulse skips a frame rotator", ConstructorMode::Trigger, plain, K::Setter, "TPul", plain, K::Setter, "FRot",
         false},
        {"pulse picks a setter", ConstructorMode::Trigger, plain, K::Setter, "TEvnt", plain, K::Setter, "TSet", true},
        {"plain setter picks nothing", ConstructorMode::Trigger, plain, K::Setter, "TSet", plain, K::Setter, "TSet",
         false},
        {"two-list skips a trigger", ConstructorMode::Trigger, plain, K::DoubleCatalogSetter, "", trig, K::Trigger, "",
         false},
        {"catalogue picks anything", ConstructorMode::Catalog, plain, K::Setter, "TSet", plain, K::Plain, "", true},
        {"catalogue skips a checkpoint", ConstructorMode::Catalog, plain, K::Setter, "TSet", cp, K::Plain, "", false},
        {"setter 43 skips a trigger", ConstructorMode::Catalog, ps, K::Setter, "TSet", trig, K::Trigger, "", false},
        {"setter 43 skips another 43", ConstructorMode::Catalog, ps, K::Setter, "TSet", ps, K::Setter, "TSet", false},
        {"pause picks only setters", ConstructorMode::Catalog, pause, K::Setter, "TPau", plain, K::Plain, "", false},
        {"pause picks a setter", ConstructorMode::Catalog, pause, K::Setter, "TPau", plain, K::Setter, "TSet", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Kept 20 units from the tapped object, so a tap at the origin cannot hit both.
        ConstructorObjScr* sel = Place(r.selType, {-20, 0});
        ConstructorObjScr* tap = Place(r.tapType, {0, 0});
        LinkModel* selModel = Model(sel, r.selKind, r.selTag);
        Model(tap, r.tapKind, r.tapTag);
        // The selection is set directly and not by a tap, because in these modes a tap means
        // linking.
        ConstructionUIScr::selCos = sel;
        ConstructionScr::mode = r.mode;
        finger.Tap({0, 0});
        EXPECT_EQ(selModel->picked.size(), r.picks ? 1u : 0u);
        if (r.mode == ConstructorMode::Trigger) {
            // A trigger never links itself.
            finger.Tap({-20, 0});
            // The count must be the same as before the second tap, which lands on the selected
            // object itself.
            EXPECT_EQ(selModel->picked.size(), r.picks ? 1u : 0u);
        }
        // Both go before the next row puts new objects at the same two places; otherwise its tap
        // could meet an old one.
        sel->Delete();
        tap->Delete();
        engine.Step();
    }
}

// The tapped object's role depends on the mode: in AddParent it becomes the parent of the selected
// one, in AddChild its child, and in RemoveChild it is taken out from under it.
TEST_F(EditorControllerTest, ParentAndChildModesRelinkTheTappedObject) {
    ConstructorObjScr* a = Place(0, {0, 0});
    ConstructorObjScr* b = Place(0, {3, 0});
    ConstructorObjScr* c = Place(0, {6, 0});
    ConstructionUIScr::selCos = a;
    ConstructionScr::mode = ConstructorMode::AddParent;
    finger.Tap({3, 0});
    EXPECT_EQ(a->ParentCos(), b);
    ConstructionUIScr::selCos = c;
    ConstructionScr::mode = ConstructorMode::AddChild;
    finger.Tap({0, 0}); // a leaves b for c
    EXPECT_EQ(a->ParentCos(), c);
    // The old parent has to drop its side of the link too, or a would be listed under two parents.
    EXPECT_TRUE(b->GetAllMyChildren().empty());
    ConstructionScr::mode = ConstructorMode::RemoveChild;
    finger.Tap({0, 0});
    EXPECT_EQ(a->ParentCos(), nullptr);
    EXPECT_FALSE(a->IsChild());
    // World placement survives every move between parents.
    EXPECT_NEAR(a->GetPosition().x, 0, 1e-4);
}

TEST_F(EditorControllerTest, DeletingUnlinksRenumbersCheckpointsAndTakesChildren) {
    std::vector<ConstructorObjScr*> cps;
    for (int i = 0; i < 3; ++i)
        cps.push_back(Place(TypeCode::CHECKPOINT, {static_cast<float>(i) * 2, 0}));
    ASSERT_EQ(cs->cpList.size(), 3u);
    // Taking out the middle checkpoint closes the gap: the former third one moves to index 1, and
    // the order of the others is kept.
    cps[1]->Delete();
    ASSERT_EQ(cs->cpList.size(), 2u);
    EXPECT_EQ(cs->cpList[0].get(), cps[0]);
    EXPECT_EQ(cs->cpList[1].get(), cps[2]);

    ConstructorObjScr* target = Place(0, {0, 5});
    ConstructorObjScr* trigger = Place(TypeCode::TRIGGER_BLOCK, {2, 5});
    ConstructorObjScr* setter = Place(0, {4, 5});
    LinkModel* t = Model(trigger, ConParam::Kind::Trigger);
    LinkModel* s = Model(setter, ConParam::Kind::Setter, "TSet");
    // Set by hand here: linkedParams lists the models that refer to this object, and Delete goes
    // through it to tell them.
    target->linkedParams = {t, s};
    target->Delete();
    // Each model is told once to drop the target. It is also asked to check its lines at least
    // once, so that no line is left leading to a deleted object.
    EXPECT_EQ(t->removed, std::vector<ConstructorObjScr*>{target});
    EXPECT_EQ(s->removed, std::vector<ConstructorObjScr*>{target});
    EXPECT_GE(t->checks, 1);
    EXPECT_GE(s->checks, 1);

    ConstructorObjScr* parent = Place(0, {0, 8});
    ConstructorObjScr* child = Place(0, {1, 8});
    parent->addChild(child->gameObject());
    // This reference turns false when the object is destroyed, so it can be tested afterwards,
    // which the plain pointer child cannot.
    const qx::Ref<ConstructorObjScr> childRef = child;
    parent->Delete();
    // Checked before the engine steps: parent and child must leave the list at once, even though
    // the child object is confirmed gone only after the step. The pointers are compared here and
    // not followed.
    for (const auto& c : cs->cosList)
        EXPECT_TRUE(c.get() != parent && c.get() != child) << "a deleted object is still listed";
    engine.Step();
    EXPECT_FALSE(childRef);
}

} // namespace
