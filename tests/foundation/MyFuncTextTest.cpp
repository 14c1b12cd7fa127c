/*
 * Fixes the text formats that MyFunc reads and writes: numbers, booleans, separated fields, tagged
 * sections, packed lists, version prefixes, durations and hashes. Lenient readers fall back to a
 * default on bad input, while ToFloat2 throws. Several tests feed written text back to the
 * matching reader, so a format change has to be made on both sides. The decimal mark,
 * MyFunc::determinatorFloatSymb, is shared state: tests that change it use the DecimalMark
 * fixture, and the others count on finding '.'.
 */
#include "foundation/MyFunc.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Restores the decimal mark so a test that plays a "," device cannot leak into the others.
class DecimalMark : public ::testing::Test {
protected:
    void TearDown() override { MyFunc::determinatorFloatSymb = '.'; }
};

} // namespace

TEST(MyFuncText, ReadsDecimals) {
    struct Case {
        const char* text;
        float expected;
    };
    // Unreadable text gives 0, and spaces, tabs and line ends around a number are ignored. Comma
    // and dot both serve as the decimal mark and never as a thousands separator, so "1,000" is 1
    // and "1.234,5", with two marks, is 0. Too large a number becomes infinity and too small a one
    // 0, while 1e-40 survives as a denormal. 16777217 lies halfway between two floats and goes to
    // the even one, 16777216.
    const Case cases[] = {
        {"", 0.f},
        {"abc", 0.f},
        {"1.234,5", 0.f},
        {"1e3", 1000.f},
        {"1,000", 1.f},
        {"1.5", 1.5f},
        {"1,5", 1.5f},
        {" 1.5 ", 1.5f},
        {"\t-2.25\n", -2.25f},
        {"+3", 3.f},
        {".5", 0.5f},
        {"5.", 5.f},
        {"1.5E3", 1500.f},
        {"2.5e-3", 0.0025f},
        {"1e", 0.f},
        {"e3", 0.f},
        {".", 0.f},
        {"-", 0.f},
        {"1.5.", 0.f},
        {"--1", 0.f},
        {"1 5", 0.f},
        {"0x10", 0.f},
        {"1.5f", 0.f},
        {"1e+", 0.f},
        {"1e-40", 1e-40f},
        {"1e39", kInf},
        {"-1e39", -kInf},
        {"1e-60", 0.f},
        {"Infinity", kInf},
        {"-Infinity", -kInf},
        {"1E-05", 1e-5f},
        {"1.234568E+07", 12345680.f},
        // Whole numbers on both sides of the seven digits read without the decimal reader.
        {"9999999", 9999999.f},
        {"-0000042", -42.f},
        {" +7 ", 7.f},
        {"16777217", 16777216.f},
        {"123456789", 123456792.f},
        {"00000001", 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(MyFunc::ToFloat(c.text), c.expected);
    }
    // NaN equals nothing, not even itself, and -0 equals 0, so neither could be checked by the
    // comparison in the loop.
    EXPECT_TRUE(std::isnan(MyFunc::ToFloat("NaN")));
    EXPECT_TRUE(std::signbit(MyFunc::ToFloat("-0")));
}

TEST(MyFuncText, StrictDecimalReadThrowsInsteadOfFallingBack) {
    EXPECT_EQ(MyFunc::ToFloat2(" 2.5 "), 2.5f);
    // "2,5" is rejected because the current mark is '.', although ToFloat accepts it.
    for (const char* bad : {"", "2,5", "abc", "1.2.3"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(MyFunc::ToFloat2(bad), std::invalid_argument);
    }
}

TEST_F(DecimalMark, StrictDecimalReadTakesOnlyTheDeviceMark) {
    struct Case {
        char mark;
        const char* text;
        std::optional<float> expected; // nothing: the read throws
    };
    // Only the mark changes with the device: surrounding spaces, a sign and an exponent are still
    // read. On a comma device a dot is not skipped as a grouping sign, so "1.234,5" throws.
    const Case cases[] = {
        {'.', "2.5", 2.5f},         {'.', "2,5", std::nullopt}, {',', "2,5", 2.5f},
        {',', " -1,5E3 ", -1500.f}, {',', "2.5", std::nullopt}, {',', "1.234,5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' on a '" << c.mark << "' device");
        MyFunc::determinatorFloatSymb = c.mark;
        if (c.expected)
            EXPECT_EQ(MyFunc::ToFloat2(c.text), *c.expected);
        else
            EXPECT_THROW(MyFunc::ToFloat2(c.text), std::invalid_argument);
    }
    // What a "," device writes, it reads back strictly.
    MyFunc::determinatorFloatSymb = ',';
    // The text in between is "0,125". The value is exact in binary and needs only three digits, so
    // the comparison can be exact.
    EXPECT_EQ(MyFunc::ToFloat2(MyFunc::ToString(0.125f)), 0.125f);
}

TEST(MyFuncText, WritesDecimalsWithSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation is used from 0.0001 up to 9999999; 0.00001 and 1e7 switch to an exponent with
    // a sign and at least two digits. The switch follows the size of the number, not the length of
    // its text: 12345678 has eight digits, so it becomes 1.234568E+07 after rounding to seven.
    // Negative zero loses its sign.
    const Case cases[] = {
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567.f, "1234567"},
        {12345678.f, "1.234568E+07"},
        {2.5f, "2.5"},
        {0.f, "0"},
        {-0.f, "0"},
        {-1.5f, "-1.5"},
        {0.1f, "0.1"},
        {1.f / 3.f, "0.3333333"},
        {100.f, "100"},
        {-42.f, "-42"},
        {1e7f, "1E+07"},
        {9999999.f, "9999999"},
        {0.9f, "0.9"},           // 0.899999976: the rounding carries
        {0.01f, "0.01"},         // 0.00999999978: the carry reaches a new digit
        {1234567.5f, "1234568"}, // exact half: away from zero
        {1234566.5f, "1234567"}, // exact half: away from zero, not to even
        {-1234566.5f, "-1234567"},
        {1.5e-10f, "1.5E-10"},
        {0.00012345678f, "0.0001234568"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MyFunc::ToString(c.value), c.text);
    }
}

TEST_F(DecimalMark, DotDeviceWritesDotAndReadsBothMarks) {
    // This expects the process running the tests to detect a dot as its decimal mark.
    EXPECT_EQ(MyFunc::InitParseGlobalization(), '.');
    EXPECT_EQ(MyFunc::ToString(2.5f), "2.5");
    EXPECT_EQ(MyFunc::ToFloat("2.5"), 2.5f);
    EXPECT_EQ(MyFunc::ToFloat("2,5"), 2.5f);
}

TEST_F(DecimalMark, CommaDeviceWritesCommaAndReadsBothMarks) {
    // Setting the mark directly stands for a comma device without touching the locale of the
    // process. It changes what is written, while ToFloat goes on reading both marks.
    MyFunc::determinatorFloatSymb = ',';
    EXPECT_EQ(MyFunc::ToString(2.5f), "2,5");
    EXPECT_EQ(MyFunc::ToString(1.5e-10f), "1,5E-10");
    EXPECT_EQ(MyFunc::ToFloat("2.5"), 2.5f);
    EXPECT_EQ(MyFunc::ToFloat("2,5"), 2.5f);
    EXPECT_EQ(MyFunc::ToFloat("1.234,5"), 0.f);
    // Detection runs once per process: a later call keeps the mark it found.
    MyFunc::InitParseGlobalization();
    EXPECT_EQ(MyFunc::InitParseGlobalization(), MyFunc::determinatorFloatSymb);
}

TEST(MyFuncText, ReadsIntegers) {
    struct Case {
        const char* text;
        int expected;
    };
    // Anything that is not a whole int gives 0: "1.5" is not cut to 1, and 2147483648, one past
    // the maximum, is not held at the limit. One leading sign and surrounding whitespace are
    // allowed.
    const Case cases[] = {
        {"12", 12},
        {" -3 ", -3},
        {"1.5", 0},
        {"", 0},
        {"99999999999", 0},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", 0},
        {"0x10", 0},
        {"--1", 0},
        {"+-1", 0},
        {"1 2", 0},
        {"\t5\n", 5},
        {"-", 0},
        {"abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(MyFunc::ToInt(c.text), c.expected);
    }
}

TEST(MyFuncText, ReadsAndWritesBooleans) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Only the exact text "0" is false. Nothing is trimmed or interpreted, so " 0", "00", "false"
    // and the empty string are all true.
    const Case cases[] = {{"0", false}, {"", true}, {"false", true}, {" 0", true}, {"00", true}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(MyFunc::ToBool(c.text), c.expected);
    }
    // These are the two forms that ToBool reads back correctly.
    EXPECT_EQ(MyFunc::ToString(true), "1");
    EXPECT_EQ(MyFunc::ToString(false), "0");
}

TEST(MyFuncText, WritesIntegers) {
    EXPECT_EQ(MyFunc::ToString(-5), "-5");
    EXPECT_EQ(MyFunc::ToString(std::numeric_limits<int>::min()), "-2147483648");
    // The smallest value is written as a subtraction because 9223372036854775808 does not fit a
    // signed 64-bit literal.
    EXPECT_EQ(MyFunc::ToString(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
}

TEST(MyFuncText, DoubleToIntegerConversionsAreDefinedEverywhere) {
    constexpr int iMax = std::numeric_limits<int>::max(), iMin = std::numeric_limits<int>::min();
    constexpr std::uint64_t uMax = std::numeric_limits<std::uint64_t>::max();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct IntCase {
        double d;
        int expected;
    };
    // The conversion rounds down and does not cut toward zero: -2.3 gives -3 and -0.5 gives -1.
    // NaN gives 0 and values out of range stop at the nearest limit, whereas a plain cast of them
    // would be undefined behaviour in C++.
    const IntCase toInt[] = {{2.7, 2},     {-2.3, -3},           {kNaN, 0},
                             {1e20, iMax}, {-1e20, iMin},        {inf, iMax},
                             {-inf, iMin}, {2147483647.5, iMax}, {-2147483648.5, iMin},
                             {-0.5, -1}};
    for (const auto& c : toInt) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(MyFunc::DoubleToInt(c.d), c.expected);
    }
    struct ULongCase {
        double d;
        std::uint64_t expected;
    };
    // Negative input gives 0. 9223372036854775808 is one past the signed 64-bit maximum, so it
    // would fail if the conversion went through a signed type; 4294967296.5 does the same for 32
    // bits.
    const ULongCase toULong[] = {{3.9, 3},
                                 {-1.0, 0},
                                 {kNaN, 0},
                                 {1e30, uMax},
                                 {inf, uMax},
                                 {9223372036854775808.0, 9223372036854775808ull},
                                 {4294967296.5, 4294967296ull}};
    for (const auto& c : toULong) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(MyFunc::DoubleToULong(c.d), c.expected);
    }

    struct ClampCase {
        double val, min, max;
        int toInt;
        std::uint32_t toUInt;
        std::uint64_t toULong;
    };
    // The value is first held to the bounds, then rounded down, then limited to the target type.
    // So -3 within -10..10 stays -3 as an int but becomes 0 in the unsigned forms, and 5e9 within
    // its bounds stops at the 32-bit maximum in two of them and is kept whole in the third. With
    // bounds 5 and 2, the value 3 is raised to 5 and then lowered to 2.
    const ClampCase clamps[] = {
        {5.7, 0, 10, 5, 5, 5},
        {-1, 0, 10, 0, 0, 0},
        {12, 0, 10, 10, 10, 10},
        {kNaN, 0, 10, 0, 0, 0},
        {3, 5, 2, 2, 2, 2},         // crossed bounds: the upper one wins
        {5.5, kNaN, kNaN, 5, 5, 5}, // NaN bounds limit nothing
        {1e300, -inf, inf, iMax, 4294967295u, uMax},
        {-3, -10, 10, -3, 0, 0},
        {5e9, 0, 1e10, iMax, 4294967295u, 5000000000ull},
    };
    for (const auto& c : clamps) {
        SCOPED_TRACE(testing::Message() << c.val << " in [" << c.min << ", " << c.max << "]");
        EXPECT_EQ(MyFunc::ClampDoubleAndFloorToInt(c.val, c.min, c.max), c.toInt);
        EXPECT_EQ(MyFunc::ClampDoubleAndFloor(c.val, c.min, c.max), c.toUInt);
        EXPECT_EQ(MyFunc::ClampDoubleAndFloorToLong(c.val, c.min, c.max), c.toULong);
    }
}

TEST(MyFuncText, SplitsFields) {
    struct Case {
        const char* value;
        const char* sep;
        Strings expected;
    };
    // A separator ends a field, so text after the last one is dropped: "a;b;c" gives a and b, and
    // "x" gives nothing. Empty fields and spaces are kept. The double bar takes several bytes in
    // UTF-8 and has to match as a whole, and an empty separator yields no fields.
    const Case cases[] = {
        {"a;b;c", ";", {"a", "b"}},
        {"", ";", {}},
        {"x", ";", {}},
        {"a;;b;", ";", {"a", "", "b"}},
        {"a;b;", ";", {"a", "b"}},
        {";", ";", {""}},
        {" a ;", ";", {" a "}},
        {"a\u2016b\u2016", "\u2016", {"a", "b"}},
        {"a;b;", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.value + "'");
        EXPECT_EQ(MyFunc::Separator(c.value, std::string_view(c.sep)), c.expected);
    }
    EXPECT_EQ(MyFunc::Separator("1;2;", ';'), (Strings{"1", "2"}));
}

TEST(MyFuncText, SplitsFieldsWithALimit) {
    struct Case {
        const char* value;
        int limit;
        Strings expected;
    };
    // With a limit of 2 or more, the last allowed field takes all the remaining text, less one
    // closing separator: "a;b;c;d;;" with limit 3 ends in "c;d;". That rest is kept even without a
    // closing separator. If the limit is not reached, the usual rule applies and "a;b" with limit
    // 5 gives only a. Limits of 1 and 0 mean no limit.
    const Case cases[] = {
        {"a;b;c;d;", 3, {"a", "b", "c;d"}},
        {"a;b;c;d", 3, {"a", "b", "c;d"}},
        {"a;b;", 3, {"a", "b"}},
        {"a;b;c;d", 2, {"a", "b;c;d"}},
        {"a;b;c;d;", 1, {"a", "b", "c", "d"}},
        {"a;b;c;d;", 0, {"a", "b", "c", "d"}},
        {"a;b;;", 3, {"a", "b", ""}},
        {"a;b;c;d;;", 3, {"a", "b", "c;d;"}},
        {"a;b", 5, {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.value << "' limit " << c.limit);
        EXPECT_EQ(MyFunc::Separator(c.value, ';', c.limit), c.expected);
    }
}

TEST(MyFuncText, SplitsFieldsOutsideQuotes) {
    struct Case {
        const char* value;
        char start, end;
        Strings expected;
    };
    // Each field keeps its end character, and an end character between quotes does not count: in
    // "{\"x}y\"}" the first brace is text. The second row has no start character at all and is
    // still split. Whatever follows the last end character is dropped, as is a field whose quote
    // never closes.
    const Case cases[] = {
        {"{a;b}{\"x}y\"}z", '{', '}', {"{a;b}", "{\"x}y\"}"}},
        {"a;\"b;c\";d;", '{', ';', {"a;", "\"b;c\";", "d;"}},
        {"a;\"b;c", '{', ';', {"a;"}},
        {"", '{', '}', {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MyFunc::Separator(c.value, c.start, c.end), c.expected);
    }
}

TEST(MyFuncText, GroupsFieldsIntoSections) {
    using Sections = std::map<std::string, Strings>;
    struct Case {
        const char* name;
        Strings info;
        Strings symbols;
        // When true, the first symbol's section is open from the start, without its tag.
        bool opening;
        Sections expected;
        size_t unexpected; // "unexpect symbol" lines
    };
    // A section runs from its tag to the next occurrence of the same tag, and other tags inside it
    // are plain data, like the "I" within L. The implicit first section is different: any tag ends
    // it, and it is returned even if none does. In the repeated tag row, the whole dropped run A,
    // y, A leaves a single log line.
    const Case cases[] = {
        {"stray field before the tag", {"x", "A", "y", "A"}, {"A"}, false, {{"A", {"y"}}}, 1},
        {"implicit first section", {"1", "2"}, {"I", "L"}, true, {{"I", {"1", "2"}}}, 0},
        {"explicit section closes only on its own tag",
         {"1", "L", "a", "I", "L"},
         {"I", "L"},
         true,
         {{"I", {"1"}}, {"L", {"a", "I"}}},
         0},
        {"map header line",
         {"2", "1", "1", "FF0000FF", "15", "L", "Thank you", "L"},
         {"I", "L"},
         true,
         {{"I", {"2", "1", "1", "FF0000FF", "15"}}, {"L", {"Thank you"}}},
         0},
        {"first tag closes the implicit section",
         {"1", "I", "2", "L", "a", "L"},
         {"I", "L"},
         true,
         {{"I", {"1"}}, {"L", {"a"}}},
         1},
        {"a tag met again is dropped with what follows up to a new tag",
         {"A", "x", "A", "A", "y", "A", "B", "z", "B"},
         {"A", "B"},
         false,
         {{"A", {"x"}}, {"B", {"z"}}},
         1},
        {"no tags at all", {"a"}, {}, true, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture has to exist before the call, and a new one in each pass keeps the counts of
        // the cases apart.
        qx::LogCapture log;
        EXPECT_EQ(MyFunc::SeparateInfo(c.info, c.symbols, c.opening), c.expected);
        size_t unexpected = 0;
        // Each comparison adds 1 or 0, which counts the matching lines; other log text is ignored.
        for (const auto& line : log.Lines())
            unexpected += line.text.find("unexpect symbol") != std::string::npos;
        EXPECT_EQ(unexpected, c.unexpected);
    }
}

TEST(MyFuncText, WritesSectionsAndFieldLists) {
    EXPECT_EQ(MyFunc::AddInfo("Thank you", "L", ";"), "L;Thank you;L;");
    auto back = MyFunc::SeparateInfo(MyFunc::Separator("5;" + MyFunc::AddInfo("Thank you", "L", ";"), ';'),
                                     {"I", "L"}, true);
    EXPECT_EQ(back["L"], Strings{"Thank you"});
    // Every item gets a separator, the last one too. Separator needs that, because it would
    // otherwise drop the final field.
    EXPECT_EQ(MyFunc::ToString(Strings{"a", "b"}, ';'), "a;b;");
    EXPECT_EQ(MyFunc::ToString(Strings{}, ';'), "");
}

TEST(MyFuncText, WritesMixedValues) {
    // The kind held must match exactly: 2.5f is written but the double 3.0 is not. Unsupported and
    // empty entries are left out without a placeholder, so nine values give six strings and
    // positions can shift.
    const std::vector<std::any> values = {
        2.5f, 7, true, false, std::string("txt"), "lit", std::any{}, 3.0 /* a double is no supported kind */,
        'c'};
    EXPECT_EQ(MyFunc::ToStringList(values), (Strings{"2.5", "7", "1", "0", "txt", "lit"}));
}

TEST(MyFuncText, PacksLists) {
    struct Case {
        const char* packed;
        Strings items;
    };
    // Unlike Separator, this keeps the text after the last mark and skips empty parts, so a list
    // may be wrapped in marks or have them doubled.
    const Case splits[] = {
        {"\u2016a\u2016\u2016b\u2016", {"a", "b"}}, {"", {}}, {"1\u2016\u20162", {"1", "2"}}, {"a", {"a"}},
        {"\u00a7\u2016x", {"\u00a7", "x"}},
    };
    for (const auto& c : splits) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(MyFunc::SplitList(c.packed), c.items);
    }
    // Marks stand between the items only. An empty item is written as two adjacent marks, which
    // SplitList skips, so it does not come back on reading.
    EXPECT_EQ(MyFunc::JoinList(std::vector<int>{1, 2, 3}), "1\u20162\u20163");
    EXPECT_EQ(MyFunc::JoinList(Strings{"a", "", "b"}), "a\u2016\u2016b");
    EXPECT_EQ(MyFunc::JoinList(Strings{}), "");
}

TEST(MyFuncText, ReadsVersionPrefixes) {
    struct Case {
        const char* text;
        const char* mark;
        int version;
        const char* rest;
    };
    // The text is cut at the first mark, so later marks stay in the rest. Without a mark the whole
    // text is tried as the number and the rest is empty: "12" gives 12, "FF" gives -1. -1 also
    // stands for an empty number before the mark, in which case the rest is still returned.
    const Case cases[] = {
        {"3\u00a5abc", "\u00a5", 3, "abc"},
        {"abc", "\u00a5", -1, ""},
        {"12", "\u00a5", 12, ""},
        {"\u00a5abc", "\u00a5", -1, "abc"},
        {"0\u00a5FF", "\u00a5", 0, "FF"},
        {"FF", "\u00a5", -1, ""},
        {"3\u00a5", "\u00a5", 3, ""},
        {"1\u00a5b\u00a5c", "\u00a5", 1, "b\u00a5c"},
        {"3ab", "ab", -1, ""}, // a longer mark never matches
        {" 4 |x", "|", 4, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MyFunc::GetVersion(c.text, c.mark), c.version);
        EXPECT_EQ(MyFunc::RemoveVersionString(c.text, c.mark), c.rest);
    }
    // Version 0 is written without any prefix. Reading such text back gives -1, as the "FF" row
    // shows, and not 0.
    EXPECT_EQ(MyFunc::SetVersion("FF", 0, "\u00a5"), "FF");
}

TEST(MyFuncText, WritesDurations) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes are not folded into hours, so 3600 gives "60:00". Seconds always take two digits:
    // 125 is two minutes and 5 seconds, hence "2:05". Negative time is shown as zero.
    const Case cases[] = {{0, "0:00"},   {5, "0:05"},   {59, "0:59"},    {60, "1:00"}, {65, "1:05"},
                          {125, "2:05"}, {200, "3:20"}, {3600, "60:00"}, {-5, "0:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(MyFunc::Time(c.seconds), c.text);
    }
}

TEST(MyFuncText, HashesUtf8Text) {
    // This is the well-known MD5 digest of "abc", in lower-case hexadecimal. The second text
    // contains characters of two and three bytes, so its digest holds only if the UTF-8 bytes are
    // hashed unchanged.
    EXPECT_EQ(MyFunc::CreateHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MyFunc::CreateHash("\u2016\u00a5\u2709 \u041f\u0440\u0438\u0432\u0435\u0442"),
              "e3531ae3dd24df3ed859a0f541b11555");
}
