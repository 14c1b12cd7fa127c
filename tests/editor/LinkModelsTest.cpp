// The trigger's and the shift controller's parameter models, and how every linking model reads the
// ids a map stores: in the editor's order of placed objects, with ids of nothing and items that are no
// ids left out.
#include "EditorInput.h"

#include "editor/ConstructorConfig.h"
#include "editor/ParameterControllShift.h"
#include "editor/ParameterSetter.h"
#include "editor/ParameterTrigger.h"
#include "foundation/MyConst.h"
#include "mapdata/TypeCode.h"
#include "presentation/MyLineScr.h"

#include <algorithm>
#include <cmath>

namespace {

using Strings = std::vector<std::string>;

// An empty reference comes out as -1, so a list that holds one fails the comparison with the
// expected ids instead of crashing the test.
std::vector<int> Ids(const std::vector<qx::Ref<ConstructorObjScr>>& list) {
    std::vector<int> out;
    for (const auto& c : list)
        out.push_back(c ? c->id : -1);
    return out;
}

// Looks at the link from the object's side: linkedParams holds the models that refer to this
// object, and the model is matched by address, not by content.
bool Links(const ConstructorObjScr* c, const ConParam* model) {
    return std::any_of(c->linkedParams.begin(), c->linkedParams.end(), [&](const auto& p) { return p.get() == model; });
}

// Blocks 3, 7, 12 and 0; the editor keeps its placed objects in id order, whatever order a file stores.
const std::string kBlocks = "0;3;0;0;1;1;;\n0;7;2;0;1;1;;\n0;12;4;0;1;1;;\n0;0;6;0;1;1;;\n";

// OpenWith writes and opens the map "links", and SavedParams saves over that same file and reads
// it back, so a test has to call OpenWith first.
class LinkModelsTest : public EditorTest {
protected:
    // A map of the given header version with the blocks and the records.
    ConstructorObjScr* OpenWith(const std::string& version, const Strings& records, const char* wanted) {
        // The version is the header's first field, which is what lets one test read the same
        // blocks and records under different format rules.
        std::string text = version + ";1;1;808080FF;15;;;;;1;0;\n" + kBlocks;
        for (const auto& r : records)
            text.append(r).append("\n");
        WriteMap("links", text);
        Open("links");
        return Cos(wanted);
    }
    // Saves the open map and returns the parameter items of one object, the text between the two ¶
    // marks of its record. For "37;20;8;0;1;1;;¶;3;§;7;§;¶;" that is 3, §, 7, §.
    Strings SavedParams(const char* id) {
        EXPECT_TRUE(SaveLoadMap::instance->Save());
        const std::string prefix = std::string(";") + id + ";";
        for (const auto& r : SavedRecords("links")) {
            const size_t open = r.find("¶;");
            // The id must follow the record's first semicolon. Merely finding ";7;" somewhere
            // would also match a coordinate or a linked id of another record.
            if (r.find(prefix) == r.find(';') && open != std::string::npos) {
                const size_t from = open + std::string("¶;").size();
                const size_t to = r.find("¶;", from);
                Strings items;
                std::string piece;
                // A semicolon ends each item, so two in a row give an empty item. Copying byte by
                // byte is fine for §, since no byte of a multi-byte UTF-8 character equals a
                // semicolon.
                for (char ch : r.substr(from, to - from)) {
                    if (ch == ';') {
                        items.push_back(piece);
                        piece.clear();
                    } else {
                        piece += ch;
                    }
                }
                return items;
            }
        }
        ADD_FAILURE() << "no record " << id;
        return {};
    }
};

// Checks the rule alone, without a map. At version 0 two "1" flags go in front even if the list
// starts with 1, which is an id there. At version 1 the start of the list decides: 0, 1, 5 already
// has its flags, while 5, § gets them. Lists from a group, or under version 2 or an unknown
// version, stay as they are.
TEST(TriggerVersionRule, FlagsAreAddedOnlyToListsThatLackThem) {
    const struct {
        const char* what;
        Strings stored;
        float version;
        bool fromGroup;
        Strings read;
    } rows[] = {
        {"an old map's trigger", {"5", "§", "7", "§"}, 0, false, {"1", "1", "5", "§", "7", "§"}},
        {"an old map's trigger whose first id is 1", {"1", "§", "§"}, 0, false, {"1", "1", "1", "§", "§"}},
        {"a version-1 trigger with its flags", {"0", "1", "5", "§", "§"}, 1, false, {"0", "1", "5", "§", "§"}},
        {"a version-1 trigger without them", {"5", "§", "§"}, 1, false, {"1", "1", "5", "§", "§"}},
        {"a current map is read as stored", {"5", "§", "§"}, 2, false, {"5", "§", "§"}},
        {"a saved group's record in an old map keeps its flags", {"0", "1", "5", "§", "§"}, 0, true,
         {"0", "1", "5", "§", "§"}},
        {"a header version we do not know keeps the list", {"0", "0", "5", "§", "§"}, -3, false, {"0", "0", "5", "§", "§"}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ParameterTrigger::WithFlags(r.stored, r.version, r.fromGroup), r.read) << r.what;
}

TEST_F(LinkModelsTest, AnOldMapsTriggerGetsBothFlagsAndIsSavedWithThem) {
    ConstructorObjScr* c = OpenWith("0", {"37;20;8;0;1;1;;¶;3;§;7;§;¶;"}, "20");
    ASSERT_NE(c, nullptr);
    auto* t = c->ParamAs<ParameterTrigger>();
    ASSERT_NE(t, nullptr);
    // param keeps only the two flags; the ids before the first § go to onEnter and those before
    // the second to onExit.
    EXPECT_EQ(t->param, (Strings{"1", "1"}));
    EXPECT_EQ(Ids(t->onEnter), std::vector<int>{3});
    EXPECT_EQ(Ids(t->onExit), std::vector<int>{7});
    EXPECT_EQ(SavedParams("20"), (Strings{"1", "1", "3", "§", "7", "§"}));
}

// One flagless trigger early in a version-1 map must not turn the flags of those after it into ids.
TEST_F(LinkModelsTest, AFlaglessTriggerDoesNotChangeHowTheNextOneIsRead) {
    ConstructorObjScr* first = OpenWith("1", {"37;20;8;0;1;1;;¶;3;§;§;¶;", "37;21;10;0;1;1;;¶;0;1;7;§;§;¶;"}, "20");
    ASSERT_NE(first, nullptr);
    auto* a = first->ParamAs<ParameterTrigger>();
    auto* b = Cos("21")->ParamAs<ParameterTrigger>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->param, (Strings{"1", "1"}));
    EXPECT_EQ(Ids(a->onEnter), std::vector<int>{3});
    // Had the first trigger's missing flags been assumed here too, param would be 1, 1 and the
    // stored 0 would link block 0, which exists on this map.
    EXPECT_EQ(b->param, (Strings{"0", "1"}));
    EXPECT_EQ(Ids(b->onEnter), std::vector<int>{7});
    EXPECT_EQ(SavedParams("21"), (Strings{"0", "1", "7", "§", "§"}));
}

// Each row is opened at version 2, so no flags are added, and saved again. Block 0 is on the map
// on purpose: an item such as x, if taken for the number 0, would show up as a link to it.
TEST_F(LinkModelsTest, StoredIdsComeBackInEditorOrderWithoutWhatNamesNothing) {
    const struct {
        const char* what;
        std::string record;
        Strings saved;
    } rows[] = {
        {"trigger lists", "37;20;8;0;1;1;;¶;1;0;12;3;§;7;0;§;¶;", {"1", "0", "3", "12", "§", "0", "7", "§"}},
        {"a trigger: an id of nothing, an item that is no id, an id twice",
         "37;20;8;0;1;1;;¶;1;1;99;x;7;7;§;;§;¶;", {"1", "1", "7", "§", "§"}},
        {"a trigger: items after the second separator are ignored", "37;20;8;0;1;1;;¶;1;1;3;§;§;12;¶;",
         {"1", "1", "3", "§", "§"}},
        {"a setter", "44;20;8;0;1;1;;¶;1;2;12;x;3;¶;", {"1", "2", "3", "12"}},
        {"a setter with an id of nothing", "44;20;8;0;1;1;;¶;1;2;4;12;¶;", {"1", "2", "12"}},
        {"a shift controller", "58;20;8;0;1;1;;¶;2;5;12;7;¶;", {"2", "5", "7", "12"}},
        {"a shift controller stored with its direction only keeps the template's speed", "58;20;8;0;1;1;;¶;3;¶;",
         {"3", "4"}},
        {"a two-list relay: an item that is no id links nothing", "74;20;8;0;1;1;;¶;30;x;7;§;§;¶;",
         {"30", "7", "§", "§"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Every row overwrites and reopens the same map, so no links carry over from the row
        // before.
        ASSERT_NE(OpenWith("2", {r.record}, "20"), nullptr);
        EXPECT_EQ(SavedParams("20"), r.saved);
    }
}

TEST_F(LinkModelsTest, ATriggerLinksAnObjectOnceInEachListAndLetsGoOfDeletedOnes) {
    ConstructorObjScr* c = OpenWith("2", {"37;20;8;0;1;1;;¶;1;1;§;§;¶;"}, "20");
    ASSERT_NE(c, nullptr);
    auto* t = c->ParamAs<ParameterTrigger>();
    ConstructorObjScr* block = Cos("7");
    ASSERT_TRUE(t && block);
    // addT 1 makes a pick add and 2 makes it remove; dcMode chooses the list, 0 for on enter and 1
    // for on exit. The third pick repeats the first and must add neither an id nor a line.
    ConstructionScr::addT = 1;
    for (int list : {0, 1, 0}) {
        ConstructionScr::dcMode = list;
        t->PickCOS(block, false);
    }
    EXPECT_EQ(Ids(t->onEnter), std::vector<int>{7});
    EXPECT_EQ(Ids(t->onExit), std::vector<int>{7});
    ASSERT_EQ(t->onEnterLines.size(), 1u);
    ASSERT_EQ(t->onExitLines.size(), 1u);
    // On-enter lines in the setter colours, on-exit lines in their own.
    const qx::Color enter = MyConst::LINE_COLORS[0][0](0.5f), exit = MyConst::LINE_COLORS[0][1](0.5f);
    // The first index selects the normal or the darker shade, the second the list.
    const qx::Color exitDark = MyConst::LINE_COLORS[1][1](0.5f);
    EXPECT_NEAR(t->onEnterLines[0]->color.g, enter.g, 1e-4);
    EXPECT_NEAR(t->onExitLines[0]->color.g, exit.g, 1e-4);
    EXPECT_NEAR(t->onExitLines[0]->colorDarker.r, exitDark.r, 1e-4);
    EXPECT_TRUE(Links(block, t));

    // Removing from the on-exit list leaves the on-enter link, and an object only on enter is kept.
    ConstructionScr::addT = 2;
    ConstructionScr::dcMode = 1;
    t->PickCOS(block, false);
    // Block 3 is in neither list, so removing it must change nothing.
    t->PickCOS(Cos("3"), false);
    EXPECT_EQ(Ids(t->onEnter), std::vector<int>{7});
    EXPECT_TRUE(t->onExit.empty());
    // The object's link back to the trigger serves both lists, so it may go only when neither
    // holds the object.
    EXPECT_TRUE(Links(block, t)) << "still on enter";

    // Deleting the object must also take its id out of the trigger, leaving the two flags and two
    // bare separators in the save.
    block->Delete();
    EXPECT_TRUE(t->onEnter.empty());
    EXPECT_EQ(SavedParams("20"), (Strings{"1", "1", "§", "§"}));
    // These are static and outlive the test, so they are put back for the tests that run after it.
    ConstructionScr::addT = ConstructionScr::dcMode = 0;
}

TEST_F(LinkModelsTest, TheShiftControllersDirectionWrapsAndTurnsItsArrow) {
    ConstructorObjScr* c = OpenWith("2", {"58;20;8;0;1;1;;¶;2;5;12;7;¶;"}, "20");
    ASSERT_NE(c, nullptr);
    auto* s = c->ParamAs<ParameterControllShift>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->arrowSprite);
    EXPECT_EQ(s->param, (Strings{"2", "5"}));
    EXPECT_EQ(Ids(s->objects), (std::vector<int>{7, 12}));
    // Directions run from 0 to 7 in steps of 45 degrees, so 3 gives 135 and 7 gives 315. A value
    // past either end goes to the opposite end and is not taken modulo 8: 9 gives 0, not 1, and -3
    // gives 7, not 5. Text that is no number gives 0.
    const struct {
        const char* typed;
        const char* stored;
        float degrees;
    } rows[] = {{"9", "0", 0}, {"-3", "7", 315}, {"3", "3", 135}, {"x", "0", 0}, {"8", "0", 0}, {"-1", "7", 315}};
    for (const auto& r : rows) {
        c->SetParameter(0, r.typed);
        EXPECT_EQ(s->param.at(0), r.stored) << r.typed;
        const float z = s->arrowSprite->transform()->localEulerAngles().z;
        // Brings the angle into 0 to 360 first, so that -45 and 315 count as the same turn.
        EXPECT_NEAR(std::fmod(z + 360.f, 360.f), r.degrees, 1e-3) << r.typed;
    }
    // Picking a pushed object again in the add mode changes nothing; the remove mode lets it go.
    ConstructionScr::addT = 1;
    s->PickCOS(Cos("7"), false);
    EXPECT_EQ(s->objects.size(), 2u);
    ConstructionScr::addT = 2;
    s->PickCOS(Cos("7"), false);
    EXPECT_EQ(Ids(s->objects), std::vector<int>{12});
    EXPECT_FALSE(Links(Cos("7"), s));
    ConstructionScr::addT = 0;
    // The 7 is the direction left by the last row, -1; the speed 5 was never touched, and only
    // block 12 is still linked.
    EXPECT_EQ(SavedParams("20"), (Strings{"7", "5", "12"}));
}

} // namespace
