// The two-list parameter model: the stored list it writes and rebuilds from, its link lines, and the
// setter model that links nothing.
#include "EditorInput.h"

#include "editor/ConstructorConfig.h"
#include "editor/ParameterDoubleCatalogSetter.h"
#include "editor/ParameterSingleAttachment.h"
#include "foundation/MyConst.h"
#include "mapdata/TypeCode.h"
#include "platform/render/TextMesh.h"
#include "presentation/MyLineScr.h"

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

// An empty reference becomes -1, so a dangling link shows up as a mismatch in the compared lists
// instead of being skipped or dereferenced.
std::vector<int> Ids(const std::vector<qx::Ref<ConstructorObjScr>>& list) {
    std::vector<int> out;
    for (const auto& c : list)
        out.push_back(c ? c->id : -1);
    return out;
}

// Counts the entries that refer to this very model, by identity and not by equal content. The
// const_cast is there only to build the reference that std::count compares with; the model is not
// changed.
size_t TimesLinked(const ConstructorObjScr* c, const ConParam* model) {
    return static_cast<size_t>(std::count(c->linkedParams.begin(), c->linkedParams.end(), qx::Ref<ConParam>(
                                                                                              const_cast<ConParam*>(model))));
}

bool SameColor(qx::Color a, qx::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// Three plain blocks made in the order 3, 7, 12 (so editor order differs from the stored one) and
// block 0, then the relay's record.
std::string MapWith(const std::string& relay) {
    // The second field of a record is the object's id. Block 0 matters to the tests: if text that
    // is no number were parsed as 0, it would find a real object and the false link would show.
    return std::string(kHeader)
        .append("\n0;3;0;0;1;1;;\n0;7;2;0;1;1;;\n0;12;4;0;1;1;;\n0;0;6;0;1;1;;\n")
        .append(relay)
        .append("\n");
}

class TwoListModelTest : public EditorTest {
protected:
    // Writes and opens a map whose last record is the given relay, then returns the model of
    // object 20, so each relay text passed in must carry the id 20. A missing object is reported
    // with EXPECT because a fatal assertion cannot be used in a function that returns a value.
    // Callers therefore check the result for null before they use it.
    ParameterDoubleCatalogSetter* OpenRelay(const std::string& relay) {
        WriteMap("relay", MapWith(relay));
        Open("relay");
        ConstructorObjScr* c = Cos("20");
        EXPECT_NE(c, nullptr);
        return c ? c->ParamAs<ParameterDoubleCatalogSetter>() : nullptr;
    }
};

TEST_F(TwoListModelTest, OpeningKeepsTheStoredListsAndSavingWritesThemBack) {
    struct Row {
        const char* what;
        const char* stored; // the relay's parameter group
        std::vector<int> first, second;
        Strings written;
    };
    // Each row gives the stored group, the ids expected in both lists after opening, and the
    // values GetParam then returns. In the first row the stored "12;7" comes back as 7, 12, so a
    // map can be rewritten in another order without any change to its links.
    const Row rows[] = {
        {"editor order, as every linking model reads its lists", "30;12;7;§;3;§", {7, 12}, {3},
         {"30", "7", "12", "§", "3", "§"}},
        {"an object is linked once in a list, as the panel links it", "30;7;7;§;§", {7}, {}, {"30", "7", "§", "§"}},
        {"an object in both lists", "30;7;§;7;§", {7}, {7}, {"30", "7", "§", "7", "§"}},
        {"an id no object has is left out", "30;99;7;§;§", {7}, {}, {"30", "7", "§", "§"}},
        {"text that is no id links nothing, not object 0", "30;x;§;§", {}, {}, {"30", "§", "§"}},
        {"entries after the second separator are ignored", "30;7;§;3;§;12", {7}, {3}, {"30", "7", "§", "3", "§"}},
        {"no links", "30;§;§", {}, {}, {"30", "§", "§"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The relay's own values sit between two "¶" marks after the common fields. The first row
        // yields "74;20;-3;0;1;1;;¶;30;12;7;§;3;§;¶;".
        ParameterDoubleCatalogSetter* m = OpenRelay(std::string("74;20;-3;0;1;1;;¶;").append(r.stored).append(";¶;"));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(Ids(m->firstCase), r.first);
        EXPECT_EQ(Ids(m->secondCase), r.second);
        // There is one line for each link that was really made, so dropped duplicates and unknown
        // ids must not leave a line behind.
        EXPECT_EQ(m->firstCaseLines.size(), r.first.size());
        EXPECT_EQ(m->secondCaseLines.size(), r.second.size());
        EXPECT_EQ(m->GetParam(), r.written);
        // Every linked object knows the model once, however often it is listed.
        for (const auto& c : m->firstCase)
            EXPECT_EQ(TimesLinked(c.get(), m), 1u);
        SaveLoadMap::instance->ConfirmSave();
        // A failed save ends the test here, so the records read below are not compared after a
        // save that did not happen.
        ASSERT_TRUE(SaveLoadMap::instance->Save());
        // The expected record is rebuilt from the written values, each followed by ";". For the
        // first row that is "74;20;-3;0;1;1;;¶;30;7;12;§;3;§;¶;". It is searched for among all
        // saved records, so its place in the file does not matter.
        std::string expected = "74;20;-3;0;1;1;;¶;";
        for (const std::string& e : r.written)
            expected.append(e).append(";");
        expected.append("¶;");
        const Strings saved = SavedRecords("relay");
        EXPECT_NE(std::find(saved.begin(), saved.end(), expected), saved.end()) << expected;
    }
}

TEST_F(TwoListModelTest, TheStoredListWaitsForInitAndAShortOneKeepsTheTemplateValues) {
    ParameterDoubleCatalogSetter* m = OpenRelay("74;20;-3;0;1;1;;");
    ASSERT_NE(m, nullptr);
    // A record without parameters keeps the template's chance and has no links.
    EXPECT_EQ(m->param, Strings{"50"});
    // Both separators are written even when the lists are empty, so a reader can still tell where
    // each list ends.
    EXPECT_EQ(m->GetParam(), (Strings{"50", "§", "§"}));
    EXPECT_TRUE(m->firstCase.empty());
    // SetParam with a whole list only stores it; Init does the splitting. Here "70" replaces the
    // template's "50" in param, while "3" is taken out as an id and becomes the link to object 3.
    // Param therefore keeps the plain values and never the ids or separators of this list.
    m->SetParam(Strings{"70", "3", "§", "§"});
    EXPECT_EQ(m->param, Strings{"50"}) << "values wait for Init";
    EXPECT_TRUE(m->firstCase.empty()) << "links wait for Init";
    m->Init();
    EXPECT_EQ(m->param, Strings{"70"});
    EXPECT_EQ(Ids(m->firstCase), std::vector<int>{3});
}

class TwoListEditTest : public EditorSceneTest {
protected:
    ParameterDoubleCatalogSetter* Relay(ConstructorObjScr* c) { return c->ParamAs<ParameterDoubleCatalogSetter>(); }
};

TEST_F(TwoListEditTest, LinesTakeTheirListsColumnsAndSwapColorsExchangesThem) {
    ConstructorObjScr* relay = Place(TypeCode::RANDOM_RELAY, {0, 0});
    ConstructorObjScr* a = Place(0, {3, 0});
    ParameterDoubleCatalogSetter* m = Relay(relay);
    ASSERT_NE(m, nullptr);
    // Both passes use the same relay and block, so the body has to remove every link it makes.
    // Otherwise the checks for exactly one line in each list would fail on the second pass.
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "swapped" : "plain");
        // The flag is set before the links are made, because the lines checked below are the ones
        // AddCOS creates under it.
        m->swapColors = swap;
        m->AddCOS(a, 0, false);
        m->AddCOS(a, 1, false);
        ASSERT_EQ(m->firstCaseLines.size(), 1u);
        ASSERT_EQ(m->secondCaseLines.size(), 1u);
        // The second index of LINE_COLORS is the list's column, and the first picks the main or
        // the darker shade. Unswapped, the first list uses column 0 and the second column 1;
        // swapped, they change places.
        const size_t firstColumn = swap ? 1 : 0, secondColumn = swap ? 0 : 1;
        const MyLineScr* l1 = m->firstCaseLines[0].get();
        const MyLineScr* l2 = m->secondCaseLines[0].get();
        EXPECT_TRUE(SameColor(l1->color, MyConst::LINE_COLORS[0][firstColumn](0.5f)));
        EXPECT_TRUE(SameColor(l1->colorDarker, MyConst::LINE_COLORS[1][firstColumn](0.5f)));
        EXPECT_TRUE(SameColor(l2->color, MyConst::LINE_COLORS[0][secondColumn](0.5f)));
        EXPECT_TRUE(SameColor(l2->colorDarker, MyConst::LINE_COLORS[1][secondColumn](0.5f)));
        // The line runs from the relay to the linked object and lives under the relay's holder.
        ASSERT_EQ(l1->target.size(), 2u);
        EXPECT_EQ(l1->target[0].get(), relay->transform());
        EXPECT_EQ(l1->target[1].get(), a->transform());
        EXPECT_EQ(l1->transform()->parent(), m->PTobj.get());
        EXPECT_EQ(TimesLinked(a, m), 1u);
        // RemoveCOS takes a position in the list and then the list's number, whereas AddCOS takes
        // the object itself. The block may forget the model only when the last of the two lists
        // lets it go, which is why the count stays at 1 here.
        m->RemoveCOS(0, 0, false);
        EXPECT_EQ(TimesLinked(a, m), 1u) << "still in the second list";
        m->RemoveCOS(0, 1, false);
        EXPECT_EQ(TimesLinked(a, m), 0u);
        m->RemoveCOS(-1, 0, false); // nothing to remove: no effect
        // Removed lines leave the holder once the engine has stepped, so the children are counted
        // only after this.
        engine.Step();
        EXPECT_EQ(m->PTobj->childCount(), 0) << "removed lines are destroyed";
    }
}

TEST_F(TwoListEditTest, PickFollowsTheLinkActionAndTheChosenList) {
    ConstructorObjScr* relay = Place(TypeCode::RANDOM_RELAY, {0, 0});
    ConstructorObjScr* a = Place(0, {3, 0});
    ParameterDoubleCatalogSetter* m = Relay(relay);
    struct Step {
        int addT, dcMode;
        std::vector<int> first, second;
    };
    // The rows run in order on one model, and each expected pair is the state left by all rows up
    // to it. Moving or removing a row changes what the later ones should expect.
    const Step steps[] = {
        {1, 0, {a->id}, {}},        // add to the first list
        {1, 0, {a->id}, {}},        // already there: nothing
        {1, 1, {a->id}, {a->id}},   // add to the second list
        {0, 0, {a->id}, {a->id}},   // no link action: nothing
        {2, 0, {}, {a->id}},        // remove from the first
        {2, 0, {}, {a->id}},        // not there: nothing
        {2, 1, {}, {}},
        {7, 0, {}, {}},             // no such action
    };
    for (const Step& s : steps) {
        // PickCOS is not told what to do with the object: it takes the action from addT (1 adds, 2
        // removes) and the list from dcMode (0 or 1). Both statics must be set before the call.
        ConstructionScr::addT = s.addT;
        ConstructionScr::dcMode = s.dcMode;
        m->PickCOS(a, false);
        EXPECT_EQ(Ids(m->firstCase), s.first);
        EXPECT_EQ(Ids(m->secondCase), s.second);
    }
    // The steps above leave both lists empty, so any link made for list number 2 would show in the
    // check below.
    m->AddCOS(a, 2, false); // a list that does not exist
    EXPECT_TRUE(m->firstCase.empty() && m->secondCase.empty());
}

TEST_F(TwoListEditTest, DeletingALinkedObjectOrTheModelsOwnObjectUnlinks) {
    ConstructorObjScr* relay = Place(TypeCode::RANDOM_RELAY, {0, 0});
    ConstructorObjScr* a = Place(0, {3, 0});
    ConstructorObjScr* b = Place(0, {5, 0});
    ParameterDoubleCatalogSetter* m = Relay(relay);
    m->AddCOS(a, 0, false);
    m->AddCOS(b, 0, false);
    m->AddCOS(b, 1, false);
    // The id is copied to text before the object is deleted, so the search below does not need to
    // read from b.
    const std::string bId = std::to_string(b->id);
    // This object is in both lists, and one deletion has to clear both while leaving the link to
    // the other block alone.
    b->Delete();
    EXPECT_EQ(Ids(m->firstCase), std::vector<int>{a->id});
    EXPECT_TRUE(m->secondCase.empty());
    const Strings written = m->GetParam();
    EXPECT_EQ(std::find(written.begin(), written.end(), bId), written.end());
    // Links are held at both ends, so deleting the relay must also take its model out of the
    // linked block's own list.
    relay->Delete();
    EXPECT_EQ(TimesLinked(a, m), 0u);
}

TEST_F(TwoListEditTest, LinesShowByTheConfiguredAppearanceAndLeadToTheSelection) {
    ConstructorObjScr* relay = Place(TypeCode::RANDOM_RELAY, {0, 0});
    ConstructorObjScr* a = Place(0, {3, 0});
    ConstructorObjScr* b = Place(0, {6, 0});
    ParameterDoubleCatalogSetter* m = Relay(relay);
    m->AddCOS(a, 0, false);
    m->AddCOS(b, 1, false);
    qx::GameObject* holder = m->PTobj->gameObject();
    EXPECT_FALSE(holder->activeSelf()) << "shown on selection, and the relay is not selected";

    ConstructorConfig::EC().lineAppeareance = LineAppeareanceType::ShowOnSelection;
    // With a transform given, only the line leading to that object stays visible: the second
    // list's line ends at b, the first one's at a. With null, as in the next call, the lines are
    // no longer filtered. The first argument switches the whole holder.
    m->ControlLines(true, b->transform());
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_FALSE(m->firstCaseLines[0]->gameObject()->activeSelf());
    EXPECT_TRUE(m->secondCaseLines[0]->gameObject()->activeSelf());
    m->ControlLines(true, nullptr);
    EXPECT_TRUE(m->firstCaseLines[0]->gameObject()->activeSelf());
    m->ControlLines(false, nullptr);
    EXPECT_FALSE(holder->activeSelf());

    for (auto [look, shown] : {std::pair{LineAppeareanceType::AlwaysShow, true},
                               std::pair{LineAppeareanceType::AlwaysHide, false}}) {
        ConstructorConfig::EC().lineAppeareance = look;
        // The setting is stored before the event is raised, so a listener sees the new mode
        // whether it reads the argument or the configuration.
        ConstructorConfig::lineAppearanceChangeEvent().Invoke(look);
        EXPECT_EQ(holder->activeSelf(), shown);
        // The call asks for the opposite of what the mode demands, so a holder that still followed
        // the selection would change its state here.
        m->ControlLines(!shown, nullptr); // only the on-selection mode listens to the selection
        EXPECT_EQ(holder->activeSelf(), shown);
    }
    // The configuration is shared, so the on-selection mode is put back for later tests. The
    // checks above are all EXPECT, so this line is reached even when one of them fails.
    ConstructorConfig::EC().lineAppeareance = LineAppeareanceType::ShowOnSelection;
}

TEST_F(TwoListEditTest, ACopyOfALinkedBlockStartsWithoutTheOriginalsLines) {
    ConstructorObjScr* relay = Place(TypeCode::RANDOM_RELAY, {0, 0});
    ConstructorObjScr* a = Place(0, {3, 0});
    ParameterDoubleCatalogSetter* m = Relay(relay);
    m->AddCOS(a, 0, false);
    m->SetParam(0, "80");
    // The copy is made while the relay has a live line and a changed value. The value "80" must
    // travel with it, while the links and the holder with its lines must not.
    qx::GameObject* copy = engine.Instantiate(relay->gameObject(), cs->worldTr.get());
    auto* copied = copy->GetComponent<ParameterDoubleCatalogSetter>();
    EXPECT_EQ(copy->transform()->Find(ParameterDoubleCatalogSetter::HOLDER_NAME), nullptr);
    EXPECT_TRUE(copied->firstCase.empty());
    EXPECT_EQ(copied->param, Strings{"80"});
    // This id is the model's own number within its tag, not the id of the editor object that
    // carries it.
    EXPECT_EQ(copied->id, m->id + 1) << "a new number among its tag";
    // The block still knows the original exactly once, so clearing the copy's links did not unlink
    // the original.
    EXPECT_EQ(TimesLinked(a, m), 1u);
    EXPECT_EQ(m->firstCaseLines.size(), 1u);
    EXPECT_NE(m->firstCaseLines[0].get(), nullptr) << "the original keeps its line";
}

TEST_F(TwoListEditTest, BlocksAreNumberedPerTagAndListsAskForTheirToolMode) {
    ParameterDoubleCatalogSetter* r0 = Relay(Place(TypeCode::RANDOM_RELAY, {0, 0}));
    ParameterDoubleCatalogSetter* r1 = Relay(Place(TypeCode::RANDOM_RELAY, {2, 0}));
    ParameterDoubleCatalogSetter* p0 = Relay(Place(TypeCode::POINT_REACH_TRIGGER, {4, 0}));
    // Numbers are compared with each other and not with fixed values, so the test does not depend
    // on where counting starts.
    EXPECT_EQ(r1->id, r0->id + 1);
    EXPECT_EQ(r1->text->text, std::to_string(r1->id));
    EXPECT_EQ(p0->type, "PReach");
    EXPECT_EQ(r0->DesiredMode(0), static_cast<int>(ConstructorMode::Trigger));
    EXPECT_EQ(r0->DesiredMode(1), static_cast<int>(ConstructorMode::Trigger));
    EXPECT_EQ(p0->DesiredMode(0), static_cast<int>(ConstructorMode::Catalog)) << "watched movers are plain objects";
    // Only list 0 of the point-reach model is seen to differ; an index beyond the two lists falls
    // back to the Trigger mode.
    EXPECT_EQ(p0->DesiredMode(5), static_cast<int>(ConstructorMode::Trigger));
}

TEST_F(TwoListEditTest, ASetterThatLinksNothingKeepsItsValuesAndIgnoresLinkTaps) {
    ConstructorObjScr* sky = Place(TypeCode::SKY_SETTER, {0, 0});
    ConstructorObjScr* a = Place(0, {3, 0});
    auto* m = sky->ParamAs<ParameterSingleAttachment>();
    ASSERT_NE(m, nullptr);
    sky->SetParameter(Strings{"FF0000FF"});
    EXPECT_EQ(m->param_shelf, Strings{"FF0000FF"});
    EXPECT_EQ(m->GetParam(), Strings{"FF0000FF"}) << "an opened map keeps its values";
    // The add action is switched on, so a model that does link would take the block here. Neither
    // the model nor the block may record anything, and the stored values must survive both the tap
    // and Init.
    ConstructionScr::addT = 1;
    m->PickCOS(a, false);
    m->Init();
    EXPECT_EQ(m->ObjectsCount(), 0);
    EXPECT_TRUE(a->linkedParams.empty());
    EXPECT_EQ(m->GetParam(), Strings{"FF0000FF"});
    // It is a block other blocks fire: a relay in the Trigger mode may pick it.
    ConstructorObjScr* relay = Place(TypeCode::RANDOM_RELAY, {-3, 0});
    // The relay is made the selected object directly and stands at x = -3, clear of the tap at the
    // origin, where the sky setter is. The add action set earlier in this test is still on, so the
    // tap puts the sky setter into list 0.
    ConstructionUIScr::selCos = relay;
    ConstructionScr::mode = ConstructorMode::Trigger;
    ConstructionScr::dcMode = 0;
    finger.Tap({0, 0});
    EXPECT_EQ(Ids(Relay(relay)->firstCase), std::vector<int>{sky->id});
}

} // namespace
