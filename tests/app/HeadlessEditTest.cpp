// The editor run without a window by a recorded script of keys and pointer presses.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "app/InputScript.h"
#include "mapdata/MapFormat.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

#include <utility>
#include <vector>

namespace {

// The result is checked in two places: the returned summary shows which objects the editor holds
// at the end, and the file read back shows that the save wrote the same state.
TEST(HeadlessEdit, AScriptSelectsDeletesAndSaves) {
    TempDataFolder data;
    qx::LogCapture log;
    const auto map = data.path / "maps" / "cli.qxmap";
    // After the header line come two records, at 2;1 and at -2;1. The pointer press at 2 1 lands
    // on the first one only, so the second has to survive the deletion.
    const std::string text = "2;1;1;808080FF;15;;;;;1;0;\n0;1;2;1;1;1;;\n0;2;-2;1;1;1;;\n";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(map, qx::AsText(MapFormat::WriteMapFile(text, "0;0;7"))));
    const auto script = data.path / "edit.txt";
    // E switches to mode 2 before the pointer press, so that press selects an object and Delete
    // has something to remove. LeftControl goes down one step before S and comes up one step after
    // it, so S is read while the modifier is held.
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(script, "0 down E\n1 up E\n"
                                                     "3 down pointer 2 1\n4 up pointer 2 1\n"
                                                     "6 down Delete\n7 up Delete\n"
                                                     "9 down LeftControl\n10 down S\n11 up S\n12 up LeftControl\n"));
    qx::Engine engine;
    HeadlessOptions options;
    options.edit = "cli";
    options.input = script.string();
    const nlohmann::json summary = RunHeadless(engine, options);
    EXPECT_EQ(summary["map"], "cli");
    EXPECT_EQ(summary["mode"], 2) << "Edit";
    ASSERT_EQ(summary["objects"].size(), 1u);
    EXPECT_EQ(summary["objects"][0], "0;2;-2;1;1;1;;");
    const auto saved = MapFormat::ReadMapFile(qx::AsBytes(qx::Storage::ReadFile(map).value_or("")));
    EXPECT_EQ(MapFormat::SplitTextMap(saved.mapText.value_or("")).records, std::vector<std::string>{"0;2;-2;1;1;1;;"});

    // The edit option is a map's name, not a path: a name that climbs out of the folder with ".."
    // ends the run with an exception.
    options.edit = "../escape";
    EXPECT_THROW(RunHeadless(engine, options), std::invalid_argument);
}

} // namespace

namespace {
// Each call builds its own engine, which is gone when the call returns. Only the summary and what
// was written under the data folder remain, so callers read the saved map from disk. The write is
// checked with EXPECT_TRUE because the ASSERT macros need a function that returns void.
nlohmann::json RunEditor(const TempDataFolder& data, const std::string& map, const std::string& script) {
    EXPECT_TRUE(qx::Storage::WriteFileAtomic(data.path / "edit.txt", script));
    qx::Engine engine;
    HeadlessOptions options;
    options.edit = map;
    options.input = (data.path / "edit.txt").string();
    return RunHeadless(engine, options);
}

// A file that cannot be read, or one without map text, is treated as an empty string instead of
// dereferencing an empty optional.
std::vector<std::string> SavedRecords(const TempDataFolder& data, const std::string& map) {
    const auto file = qx::Storage::ReadFile(data.path / "maps" / (map + ".qxmap")).value_or("");
    return MapFormat::SplitTextMap(MapFormat::ReadMapFile(qx::AsBytes(file)).mapText.value_or("")).records;
}
} // namespace

// The selection decides which fields can be focused: the press at 0 0 selects the label, which
// shows Params/Setter/Text, and the press at 3 0 moves to the setter before Setter/x is named.
// Step 12 stores just "Open, sesame", as the remark after # and the blanks before it are cut off.
TEST(HeadlessEdit, AScriptFocusesAPanelRowByItsNameAndTypesOverWhatItHolds) {
    TempDataFolder data;
    qx::LogCapture log;
    // A label and a position setter; the setter's rows are named x and y, as are the inspector's.
    const auto summary = RunEditor(data, "typed",
                                   "0 click Build\n1 click 94 Text label\n2 down pointer 0 0\n3 up pointer 0 0\n"
                                   "4 click 44 Position setter\n5 down pointer 3 0\n6 up pointer 3 0\n"
                                   "8 click Edit\n9 down pointer 0 0\n10 up pointer 0 0\n"
                                   "11 focus Params/Setter/Text\n12 type Open, sesame  # a comment\n"
                                   "13 down Return\n14 up Return\n"
                                   "15 down pointer 3 0\n16 up pointer 3 0\n"
                                   "17 focus Setter/x\n18 type 2,5\n19 type 7\n20 down Return\n21 up Return\n"
                                   "22 focus Setter/y\n23 type -x1\n24 down Return\n25 up Return\n"
                                   "27 click Save\n");
    ASSERT_EQ(summary["objects"].size(), 2u);
    // The comparison is ordered, so the label, placed first, must also be saved first. In the
    // second record 3;0 is the point pressed at step 5, and 7;0 between the ¶ marks is what the x
    // and y rows held at the save.
    EXPECT_EQ(SavedRecords(data, "typed"),
              (std::vector<std::string>{"94;0;0;0;1;1;;¶;Open, sesame;¶;", "44;1;3;0;1;1;;¶;7;0;¶;"}))
        << "a second typing replaces the first; the decimal row refuses \"-x1\" and keeps its 0";
}

TEST(HeadlessEdit, FocusAndTypingThatFindNoFieldStopTheRunWithTheirLine) {
    TempDataFolder data;
    qx::LogCapture log;
    const std::pair<const char*, const char*> bad[] = {
        {"0 type 5\n", "input script line 1: no field is focused to type into"},
        {"# nothing selected\n2 focus Params/Setter/Text\n", "input script line 2: no field \"Params/Setter/Text\" is shown"},
    };
    for (auto [script, why] : bad) {
        try {
            RunEditor(data, "empty", script);
            ADD_FAILURE() << "accepted: " << script;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), why);
        }
    }
    // A focus without a name is refused by Parse itself, with no engine. The two scripts above are
    // well formed and fail only during a run, since it takes the live interface to tell which
    // fields are shown or focused.
    EXPECT_THROW(InputScript::Parse("1 focus\n"), std::invalid_argument);
    const InputScript typed = InputScript::Parse("3 type\n4 type  two  words \n");
    ASSERT_EQ(typed.Events().size(), 2u);
    EXPECT_TRUE(typed.Events()[0].typing);
    EXPECT_EQ(typed.Events()[0].text, "") << "typing nothing empties the field";
    EXPECT_EQ(typed.Events()[1].text, " two  words") << "blanks after the first are typed, trailing ones are not";
}
