// A record read by the editor and written again: what a level maker saves is what they opened.
#include "EditorFixture.h"

#include "editor/ConMoveScr.h"
#include "editor/ConParam.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "mapdata/SetObjScr.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Both lists leave out the map's header line, which the test puts in front of the input itself.
struct Case {
    const char* what;
    std::vector<std::string> in;  // record lines of the map
    std::vector<std::string> out; // what the editor writes back, in order
};

// A record runs type, id, x, y, width, height, parent, then angle and state where they are needed.
// A group stands between two copies of its tag: M;0;5;2;4;6;4;M; holds the speed 5 and the points
// (2, 4) and (6, 4), and C;FF0000FF;3;C; a colour and its layer. Rows with different input and
// output show what the writer normalises: -90 becomes -90 + 360 = 270, 1.234 becomes 1.23, and a
// colour equal to the template's on layer 0 is dropped.
const std::vector<Case> kCases = {
    {"plain object: seven main fields", {"5;3;2;4;1;1;;"}, {"5;3;2;4;1;1;;"}},
    {"child, turned, off: angle and state",
     {"5;7;0;0;1;1;;", "5;3;2;4;1;1;7;90;0;"},
     {"5;7;0;0;1;1;;", "5;3;2;4;1;1;7;90;0;"}},
    {"unrotated but off writes the angle 0", {"5;3;2;4;1;1;;0;0;"}, {"5;3;2;4;1;1;;0;0;"}},
    {"turned and on writes no state", {"5;3;0;0;1;1;;45;"}, {"5;3;0;0;1;1;;45;"}},
    {"a negative angle reads as its turn in 0..360", {"5;3;0;0;1;1;;-90;"}, {"5;3;0;0;1;1;;270;"}},
    {"path, rotation and colour",
     {"5;3;2;4;1;1;;M;0;5;2;4;6;4;M;R;15;R;C;FF0000FF;3;C;"},
     {"5;3;2;4;1;1;;M;0;5;2;4;6;4;M;R;15;R;C;FF0000FF;3;C;"}},
    {"groups in any order come back in the writer's order",
     {"5;3;2;4;1;1;;C;FF0000FF;3;C;R;15;R;M;1;2;2;4;M;"},
     {"5;3;2;4;1;1;;M;1;2;2;4;M;R;15;R;C;FF0000FF;3;C;"}},
    {"only the layer changed: the template colour is written",
     {"5;3;0;0;1;1;;C;C68B59FF;3;C;"},
     {"5;3;0;0;1;1;;C;C68B59FF;3;C;"}},
    {"the template colour on its layer is no change", {"5;3;0;0;1;1;;C;C68B59FF;0;C;"}, {"5;3;0;0;1;1;;"}},
    {"four integers and a layer", {"5;3;0;0;1;1;;C;255;0;0;255;4;C;"}, {"5;3;0;0;1;1;;C;FF0000FF;4;C;"}},
    {"a short colour form", {"5;3;0;0;1;1;;C;#F00;C;"}, {"5;3;0;0;1;1;;C;FF0000FF;0;C;"}},
    {"scaled objects keep their smallest size", {"5;3;0;0;0.2;3;;"}, {"5;3;0;0;0.5;3;;"}},
    {"plain objects keep the size without its sign", {"0;3;0;0;-2;3;;"}, {"0;3;0;0;2;3;;"}},
    {"a spike strip is one high", {"27;3;0;0;2;3;;"}, {"27;3;0;0;2;1;;"}},
    {"a fixed-size object keeps the template size", {"6;3;0;0;3;3;;"}, {"6;3;0;0;1;1;;"}},
    {"positions keep two decimals; a comma is a decimal mark",
     {"5;3;1.234;2,5;1;1;;"},
     {"5;3;1.23;2.5;1;1;;"}},
    {"a parent that is not loaded leaves the object at the top", {"5;3;0;0;1;1;99;"}, {"5;3;0;0;1;1;;"}},
    {"grandchildren are written below their parents",
     {"5;1;0;0;1;1;;", "5;2;1;0;1;1;1;", "5;3;2;0;1;1;2;", "5;4;3;0;1;1;;"},
     {"5;1;0;0;1;1;;", "5;2;1;0;1;1;1;", "5;3;2;0;1;1;2;", "5;4;3;0;1;1;;"}},
    {"parameters of a setter, targets included",
     {"0;5;0;0;1;1;;", "44;4;0;0;1;1;;¶;1;2;5;¶;"},
     {"0;5;0;0;1;1;;", "44;4;0;0;1;1;;¶;1;2;5;¶;"}},
    {"a trigger's two lists",
     {"0;5;0;0;1;1;;", "0;6;0;0;1;1;;", "0;7;0;0;1;1;;", "37;4;0;0;1;1;;¶;1;0;5;6;§;7;§;¶;"},
     {"0;5;0;0;1;1;;", "0;6;0;0;1;1;;", "0;7;0;0;1;1;;", "37;4;0;0;1;1;;¶;1;0;5;6;§;7;§;¶;"}},
    {"a value equal to another group's tag stays a value",
     {"44;4;0;0;1;1;;¶;M;C;¶;"},
     {"44;4;0;0;1;1;;¶;M;C;¶;"}},
    {"blank expressions write no group", {"44;4;0;0;1;1;;¶;1;2;¶;×; ; ;×;"}, {"44;4;0;0;1;1;;¶;1;2;¶;"}},
    {"one expression writes every slot, trimmed",
     {"44;4;0;0;1;1;;¶;1;2;¶;×; ; THIS+1 ;×;"},
     {"44;4;0;0;1;1;;¶;1;2;¶;×;;THIS+1;×;"}},
    {"an empty parameter list keeps its two tags", {"85;4;0;0;1;1;;¶;¶;"}, {"85;4;0;0;1;1;;¶;¶;"}},
    {"an object with a model and no group writes the empty group",
     {"85;4;0;0;1;1;;"},
     {"85;4;0;0;1;1;;¶;¶;"}},
    {"a plain object keeps as many values as its template has", {"11;4;0;0;1;1;;¶;12;5;6;¶;"}, {"11;4;0;0;1;1;;¶;12;¶;"}},
    {"values a plain object's record lacks keep the template's",
     {"49;4;0;0;1;1;;¶;3;¶;"},
     {"49;4;0;0;1;1;;¶;3;1;1;¶;"}},
    {"a model whose template has values writes them when the record has none",
     {"44;4;0;0;1;1;;"},
     {"44;4;0;0;1;1;;¶;0;0;¶;"}},
};

// Each row goes through a whole cycle of file, editor and file, so a fault in the reader and one
// in the writer both show here. All rows use the same map name, and each writes its own input over
// the last.
TEST_F(EditorTest, RecordsReadAndWrittenAgainKeepTheirFields) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The lambda builds the line list in place: the header first, then the row's records in
        // their given order.
        WriteMap("trip", Lines([&] {
                     std::vector<std::string> all{kHeader};
                     all.insert(all.end(), c.in.begin(), c.in.end());
                     return all;
                 }()));
        SaveLoadMap& loader = Open("trip");
        // Checked before saving so that a refusal prints its reason beside the row's name, where
        // Save alone would only return false.
        EXPECT_EQ(loader.SaveBlockReason(), "");
        ASSERT_TRUE(loader.Save());
        // The whole list is compared, so a lost, doubled or reordered record fails as well as a
        // changed field.
        EXPECT_EQ(SavedRecords("trip"), c.out);
    }
}

// The round trip alone could pass if the reader merely carried text along; here the parsed values
// are looked up on the live object. The parent 7 comes first in the map and record 3 names it.
TEST_F(EditorTest, ReadingAppliesEveryGroupToTheObject) {
    WriteMap("groups",
             Lines({kHeader, "5;7;0;0;1;1;;", "5;3;2;4;1;1;7;90;0;M;0;5;2;4;6;4;M;R;15;R;C;FF0000FF;3;C;"}));
    Open("groups");
    ConstructorObjScr* cos = Cos("3");
    ASSERT_NE(cos, nullptr);
    EXPECT_EQ(cos->ParentCos(), Cos("7"));
    EXPECT_EQ(cos->state, 0);
    EXPECT_FLOAT_EQ(cos->GetAngle(), 90);
    EXPECT_FLOAT_EQ(cos->GetPosition().x, 2); // a child keeps its world place
    EXPECT_FLOAT_EQ(cos->GetPosition().y, 4);
    // The size is a fatal check because the next line takes the second point by index.
    ASSERT_EQ(cos->moveInfo->mpList.size(), 2u);
    EXPECT_FLOAT_EQ(cos->moveInfo->mpList[1]->transform()->position().x, 6);
    EXPECT_FLOAT_EQ(cos->moveInfo->speed, 5);
    EXPECT_FLOAT_EQ(cos->rotateSpeed, 15);
    EXPECT_EQ(cos->sr->sortingOrder, 3);
    // FF0000FF is read as red, green, blue and alpha bytes, each scaled to 0..1: FF gives 1 and 00
    // gives 0.
    EXPECT_EQ(cos->sr->color, (qx::Color{1, 0, 0, 1}));
    EXPECT_EQ(cos->gameObject()->name, "3");
}

// A semicolon or a group tag inside a value would shift or close the fields of the saved line, so
// such values are turned down. Line breaks are accepted, each turned into a space.
TEST_F(EditorTest, TypedValuesThatWouldBreakTheLineAreRefused) {
    WriteMap("typed", Lines({kHeader, "44;4;0;0;1;1;;¶;1;2;¶;"}));
    Open("typed");
    ConstructorObjScr* cos = Cos("4");
    ASSERT_NE(cos, nullptr);
    cos->parameters->param = {"1", "2"}; // a model whose template fixes two values
    struct Typed {
        std::string value;
        bool kept;
        std::string stored;
    };
    // The rows run in order on one object, so a refused value must leave the one before it: after
    // "3" is stored, both "a;b" and "¶" still show "3".
    const std::vector<Typed> typed = {
        {"3", true, "3"}, {"a;b", false, "3"}, {"¶", false, "3"}, {"two\nlines\r", true, "two lines "},
        {"§", true, "§"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.value);
        EXPECT_EQ(cos->SetParameter(0, t.value), t.kept);
        EXPECT_EQ(cos->parameters->param[0], t.stored);
    }
    // The template has two values, so the slots are 0 and 1 and index 5 is refused.
    EXPECT_FALSE(cos->SetParameter(5, "1")); // past the template's values
    EXPECT_FALSE(cos->SetExpression(1, "x;y"));
    EXPECT_FALSE(cos->SetExpression(1, "×"));
    EXPECT_TRUE(cos->SetExpression(1, "THIS\n+1"));
    // Slot 0 was never given an expression but is held as an empty text, which keeps slot 1 in its
    // place. The two refused expressions left nothing behind.
    EXPECT_EQ(cos->parameters->expressions, (std::vector<std::string>{"", "THIS +1"}));
    EXPECT_TRUE(log.Contains("cannot hold \";\""));
}

// SetParam takes a whole list without the checks of SetParameter, so the writer is the last place
// where such characters can be caught.
TEST_F(EditorTest, ValuesThatReachTheWriterAnotherWayAreCleaned) {
    // A camera zone: a plain object with eight values.
    WriteMap("clean", Lines({kHeader, "20;4;0;0;1;1;;¶;1;¶;"}));
    SaveLoadMap& loader = Open("clean");
    ConstructorObjScr* cos = Cos("4");
    ASSERT_NE(cos, nullptr);
    cos->parameters->SetParam(std::vector<std::string>{"x;y", "¶", "a\rb", "c\nd"});
    // The semicolon becomes a comma, the tag an empty value and each line break a space. The empty
    // value still takes a field, seen as two semicolons in a row; without it "a b" would slide
    // from the third slot to the second.
    EXPECT_EQ(cos->getInfo(), "20;4;0;0;1;1;;¶;x,y;;a b;c d;¶;");
    ASSERT_TRUE(loader.Save());
    // The line reads back field for field, in the editor and in play (the template fills the rest).
    Open("clean");
    // The object is looked up again by its id after the map is opened anew, and its list is
    // copied. It may be longer than the four values written, so the size is checked before the
    // first four are compared.
    const std::vector<std::string> reread = Cos("4")->parameters->param;
    ASSERT_GE(reread.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(reread.begin(), reread.begin() + 4),
              (std::vector<std::string>{"x,y", "", "a b", "c d"}));
    // The play-time parser gets the saved line itself and returns the fields between the two tags,
    // with no template behind it, so its list must match in length too.
    const MapFormat::Groups groups = MapFormat::SeparateInfo(MyFunc::Separator(SavedRecords("clean")[0], ';'),
                                                             MapFormat::allObjSymb, true);
    EXPECT_EQ(groups.at("¶"), (std::vector<std::string>{"x,y", "", "a b", "c d"}));
}

TEST_F(EditorTest, ParameterLooksFollowTheValues) {
    // A song cube takes the colour of its note, a key its colour number.
    WriteMap("looks", Lines({kHeader, "25;1;0;0;1;1;;¶;G#4;1;¶;", "18;2;2;0;1;1;;¶;60;¶;"}));
    Open("looks");
    ConstructorObjScr* song = Cos("1");
    ConstructorObjScr* key = Cos("2");
    ASSERT_TRUE(song && key);
    // The record already opened with G#4 and 60. Other values are put straight into the lists, so
    // that each SetParameter below really changes what is stored, and the colour checked is the
    // one for the new value.
    song->parameters->param = {"C", "1"};
    key->parameters->param = {"0"};
    song->SetParameter(0, "G#4");
    EXPECT_EQ(song->sr->color, MyConst::SONG_COLOR()[8]);
    song->SetParameter(0, "Bb4");
    EXPECT_EQ(song->sr->color, MyConst::SONG_COLOR()[11]);
    key->SetParameter(0, "60");
    EXPECT_EQ(key->sr->color, MyConst::SIMPLE_COLOR[7]);
    // The look is not a colour change: nothing more is written.
    EXPECT_EQ(key->getInfo(), "18;2;2;0;1;1;;¶;60;¶;");
}

} // namespace
