#include "mapdata/SaveLoadMap.h"

#include "foundation/MyFunc.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fields of a record: each ends with ";", text after the last one is dropped.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ';') out.emplace_back(line.substr(start, i - start)), start = i + 1;
    return out;
}

using Groups = SaveLoadMap::Groups;

} // namespace

TEST(MapContainerGrouping, ObjectRecords) {
    const std::string P = SaveLoadMap::parameter_symbol, V = SaveLoadMap::var_symbol;
    const struct {
        std::string line;
        Groups groups;
        std::vector<std::string> dropped;
    } cases[] = {
        {"5;3;0;0;1;1;;", {{"I", {"5", "3", "0", "0", "1", "1", ""}}}, {}},
        // Inside an explicit group other tags are plain items.
        {"5;3;0;0;1;1;;" + P + ";C;M;" + P + ";",
         {{"I", {"5", "3", "0", "0", "1", "1", ""}}, {P, {"C", "M"}}},
         {}},
        {"5;3;0;0;1;1;;R;45;R;X;", {{"I", {"5", "3", "0", "0", "1", "1", ""}}, {"R", {"45"}}}, {"X"}},
        // A field that is no tag among the leading fields is one more leading field.
        {"5;3;0;0;1;1;;X;", {{"I", {"5", "3", "0", "0", "1", "1", "", "X"}}}, {}},
        // A second group of a tag is dropped with everything up to the next new tag.
        {"1;2;R;45;R;R;90;R;C;FF;C;", {{"I", {"1", "2"}}, {"R", {"45"}}, {"C", {"FF"}}}, {"90"}},
        {"1;2;M;0;0;1;1;M;" + V + ";x;a+1;" + V + ";C;FF0000FF;3;C;",
         {{"I", {"1", "2"}}, {"M", {"0", "0", "1", "1"}}, {V, {"x", "a+1"}}, {"C", {"FF0000FF", "3"}}},
         {}},
        // The implicit tag itself closes the leading group.
        {"1;I;2;R;3;R;", {{"I", {"1"}}, {"R", {"3"}}}, {"2"}},
        // An unclosed group keeps what it read.
        {"1;C;FF;", {{"I", {"1"}}, {"C", {"FF"}}}, {}},
        {"", {{"I", {}}}, {}},
    };
    for (const auto& c : cases) {
        qx::LogCapture log;
        EXPECT_EQ(SaveLoadMap::SeparateInfo(Fields(c.line), SaveLoadMap::allObjSymb, true), c.groups)
            << c.line;
        std::vector<std::string> dropped;
        for (const auto& l : log.Lines())
            dropped.push_back(l.text);
        std::vector<std::string> want;
        for (const auto& d : c.dropped)
            want.push_back("unexpected symbol: " + d);
        EXPECT_EQ(dropped, want) << c.line;
    }
}

TEST(MapContainerGrouping, OtherTagListsAndNoImplicitGroup) {
    using Fields_ = std::vector<std::string>;
    const struct {
        Fields_ info;
        Fields_ symbols;
        bool implicit;
        Groups groups;
        std::size_t logged;
    } cases[] = {
        {{"1", "L", "a", "I", "L"}, {"I", "L"}, true, {{"I", {"1"}}, {"L", {"a", "I"}}}, 0},
        {{"1", "2"}, {"I", "L"}, true, {{"I", {"1", "2"}}}, 0},
        {{"x", "A", "y", "A"}, {"A"}, false, {{"A", {"y"}}}, 1},
        // Without the implicit group a new tag inside a group is an item, only its own tag closes it.
        {{"A", "B", "A", "B", "z", "B"}, {"A", "B"}, false, {{"A", {"B"}}, {"B", {"z"}}}, 0},
        {{}, {"A"}, false, {}, 0},
        {{"x"}, {}, true, {}, 0},
    };
    for (const auto& c : cases) {
        qx::LogCapture log;
        EXPECT_EQ(SaveLoadMap::SeparateInfo(c.info, c.symbols, c.implicit), c.groups);
        EXPECT_EQ(log.Lines().size(), c.logged);
    }
}

TEST(MapContainerGrouping, FieldViewsAndSpansReadLikeTheCopies) {
    // The play load reads records as views and spans: the same fields and groups as the copies.
    const std::string P = SaveLoadMap::parameter_symbol;
    const std::string lines[] = {
        "", ";", ";;", "5;3;0;0;1;1;;", "5;3;0;0;1;1;tail", "a;;b;", "\u00A7;\u2016;" + P + ";x;",
        "1;2;R;45;R;R;90;R;C;FF;C;", "1;I;2;R;3;R;", "1;C;FF;", "x;" + P + ";" + P + ";y;" + P + ";",
    };
    for (const std::string& line : lines) {
        std::vector<std::string_view> views{"kept"}; // appended to, not replaced
        MapFormat::SplitFields(line, views);
        const std::vector<std::string> copies = MyFunc::Separator(line, ';');
        ASSERT_EQ(views.size(), copies.size() + 1) << line;
        EXPECT_EQ(views.front(), "kept");
        for (size_t i = 0; i < copies.size(); ++i)
            EXPECT_EQ(views[i + 1], copies[i]) << line;

        auto texts = [](const qx::LogCapture& log) {
            std::vector<std::string> out;
            for (const auto& l : log.Lines())
                out.push_back(l.text);
            return out;
        };
        std::vector<MapFormat::GroupSpan> spans{{5, 0, 0}}; // a record before this one
        std::vector<std::string> spanLog, copyLog;
        {
            qx::LogCapture log;
            MapFormat::GroupFields(std::span(views).subspan(1), SaveLoadMap::allObjSymb, true, spans);
            spanLog = texts(log);
        }
        Groups copied;
        {
            qx::LogCapture log;
            copied = SaveLoadMap::SeparateInfo(copies, SaveLoadMap::allObjSymb, true);
            copyLog = texts(log);
        }
        Groups rebuilt;
        for (size_t s = 1; s < spans.size(); ++s) {
            const auto first = copies.begin() + spans[s].begin;
            rebuilt[SaveLoadMap::allObjSymb[spans[s].tag]].assign(first, first + spans[s].count);
        }
        EXPECT_EQ(rebuilt, copied) << line;
        EXPECT_EQ(spanLog, copyLog) << line;
    }
}
