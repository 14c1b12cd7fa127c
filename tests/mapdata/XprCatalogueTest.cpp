/*
 * Looks entries up in the built-in operator, function and constant tables by text and checks the
 * values they give for known inputs, plus precedence and associativity for two-operand operators.
 * Lookup goes through ByText, so a sign is found whether it is an entry's name or one of its
 * aliases.
 */
#include "mapdata/xpr/BuiltInValues.h"
#include "platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace QX::XPR;

// Returns a pointer into the passed table, which must outlive it, or null if no entry has the
// text. The first match in table order wins, so a text shared by two entries hides the later one.
template <class E> const E* ByText(const std::vector<E>& entries, const std::string& text) {
    for (const E& e : entries) {
        if (e.Name == text) return &e;
        for (const std::string& a : e.Aliases)
            if (a == text) return &e;
    }
    return nullptr;
}

TEST(XprCatalogue, TwoOperandOperators) {
    struct Case {
        const char* text;
        float a, b, value;
        int precedence;
        bool right;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Some rows need working out: 3 /| 4 is 5, the root of 9 + 16; -7 :: 2 rounds -3.5 down to -4;
    // 6.9 && 3 works on whole-number bits, so 6 and 3 give 2. With |, 1e20 stops at the int limit
    // instead of overflowing.
    const Case cases[] = {
        {"^", 2, 3, 8, 30, true},
        {"**", 2, 10, 1024, 30, true},
        {"/|", 3, 4, 5, 20, false},
        {"%", -7, 3, -1, 20, false},
        {":", 1, 4, 0.25f, 20, false},
        {"//", 7, 2, 3, 20, false},
        {"::", -7, 2, -4, 20, false},
        {"\xE2\x80\xA2", 2, 3, 6, 20, false},
        {"-", 5, 3, 2, 10, false},
        {"<", 1, 2, 1, 5, false},
        {">", 1, 2, 0, 5, false},
        {">=", 3, 3, 1, 5, false},
        {"\xE2\x89\xA5", 2, 3, 0, 5, false},
        {"<=", 2, 3, 1, 5, false},
        {"===", 1, 1, 1, 5, false},
        {"<>", 1, 2, 1, 5, false},
        {"!==", 1, 1, 0, 5, false},
        {"&&", 6.9f, 3, 2, 3, false},
        {"||", 4, 1, 5, 3, false},
        {"$xor", 5, 3, 6, 3, false},
        {"^^", 5, 1, 4, 3, false},
        {"&", nan, 1, 0, 3, false},
        {"|", 1e20f, 0, 2147483647.0f, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BinaryOpEntry* e = ByText(BuiltInValues::BinaryOps(), c.text);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Apply(c.a, c.b), c.value);
        EXPECT_EQ(e->BinaryOp.Precedence, c.precedence);
        EXPECT_EQ(e->BinaryOp.Right, c.right);
    }
    EXPECT_EQ(ByText(BuiltInValues::BinaryOps(), ">=")->Name, "LTEq"); // declared under the other name
}

TEST(XprCatalogue, OneOperandOperatorsAndFunctions) {
    // ! cuts 5.7 to 5 and flips its bits, which gives -6.
    const std::pair<const char*, std::pair<float, float>> unary[] = {
        {"-", {2, -2}},           {"\xC3\xB7", {4, 0.25f}},  {"\xC3\xB7\xC3\xB7", {0.3f, 3}},
        {"\xE2\x88\x9A", {9, 3}}, {"\xE2\x88\x9C", {16, 2}}, {"~", {0, -1}},
        {"!", {5.7f, -6}},
    };
    for (const auto& [text, io] : unary) {
        SCOPED_TRACE(text);
        const UnaryOpEntry* e = ByText(BuiltInValues::UnaryOps(), text);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Apply(io.first), io.second);
    }
    EXPECT_NEAR(ByText(BuiltInValues::UnaryOps(), "\xE2\x88\x9B")->Apply(27), 3, 1e-5);

    // Sgn counts 0 as positive, so it returns 1 there.
    const std::pair<const char*, std::pair<float, float>> functions[] = {
        {"Sgn", {0, 1}},
        {"Sgn", {-0.5f, -1}},
        {"ctg", {1, 1 / std::tan(1.0f)}},
        {"cth", {1, 1 / std::tanh(1.0f)}},
        {"arcctg", {1, 0.7853982f}},
        {"atg", {1, std::atan(1.0f)}},
        {"ch", {0, 1}},
        {"tgh", {0, 0}},
    };
    for (const auto& [text, io] : functions) {
        SCOPED_TRACE(text);
        const FunctionEntry* e = ByText(BuiltInValues::Functions(), text);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->Apply(io.first), io.second, 1e-6);
    }
    EXPECT_NE(ByText(BuiltInValues::Functions(), "ctg"), ByText(BuiltInValues::Functions(), "cth"));
}

TEST(XprCatalogue, ConstantsAndPlayerColoursReadWhenAskedFor) {
    EXPECT_EQ(ByText(BuiltInValues::Idents(), "PI")->Value(), 3.1415927f);
    EXPECT_EQ(ByText(BuiltInValues::Idents(), "DEGTORAD")->Value(), 0.017453292f);
    EXPECT_EQ(ByText(BuiltInValues::Idents(), "NULL")->Value(), -3);
    const IdentEntry* primary = ByText(BuiltInValues::Idents(), "PRIMARY");
    EXPECT_EQ(primary->Value(), 4294967295.0f);
    // The stored text is RRGGBBAA, while the value is AARRGGBB as a number: opaque red FF0000FF
    // becomes hex FFFF0000, which is 4294901760. The entry pointer was fetched before this change,
    // so the new result shows that the colour is read at the Value call.
    qx::PlayerPrefs::SetString("body", "FF0000FF");
    EXPECT_EQ(primary->Value(), 4294901760.0f);
    qx::PlayerPrefs::DeleteKey("body");
    EXPECT_EQ(ByText(BuiltInValues::Idents(), "SECONDARY")->Value(), 4278190080.0f);
}

} // namespace
