/*
 * Parses short expressions and compares trees by their printed text, errors by their message and
 * over-deep input by whether it throws. Trees are mostly printed in the bench's bracket form,
 * where a one-operand node starts with a backslash; the record form and equality have their own
 * test. The tokenizer passed to the parser decides which operators exist and how they bind, so the
 * same text can give different trees under the bench's set and the built-in one.
 */
#include "mapdata/xpr/BuiltInValues.h"
#include "mapdata/xpr/Parser.h"
#include "mapdata/xpr/XPRException.h"
#include "mapdata/xpr/XprTest.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace QX::XPR;

struct TreeCase {
    const char* input;
    const char* form;
};

TEST(XprParser, BenchTableTrees) {
    const XprTest bench; // four operators, all precedence 10, left-associative; "-" also stands alone
    // A leading minus takes only the operand next to it, so -2*3 is (-2)*3. Parentheses steer the
    // grouping but leave no node of their own. Parsing stops once an expression is complete and
    // ignores the rest, which is why "1)" gives just 1.
    const TreeCase cases[] = {
        {"1+2*3", " [ [ [1] + [2] ] * [3] ] "},
        {"-2*3", " [ [\\- [2] ] * [3] ] "},
        {"--1", " [\\- [\\- [1] ] ] "},
        {"1-2-3", " [ [ [1] - [2] ] - [3] ] "},
        {"(1+2)", " [ [1] + [2] ] "},
        {"1*(2+3)", " [ [1] * [ [2] + [3] ] ] "},
        {"2x", " [ [2] * [x] ] "},
        {"f()", " [f] "},
        {"f(1,x)", " [f [1] ,  [x] ] "},
        {"f(g(2))", " [f [g [2] ] ] "},
        {"1)", " [1] "},
        {"1.5", " [1.5] "},
        {"0.00001", " [1E-05] "},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(XprTest::TreeForm(Parser::Parse(c.input, bench.tokenizer)), c.form);
    }
    // Digit runs past the single range: too large is infinity, too small is 0.
    EXPECT_EQ(XprTest::TreeForm(Parser::Parse("1" + std::string(60, '0'), bench.tokenizer)), " [Infinity] ");
    // This is 1e-61, far below the smallest float of about 1.4e-45; the line above is 1e60, beyond
    // the largest of about 3.4e38.
    EXPECT_EQ(XprTest::TreeForm(Parser::Parse("0." + std::string(60, '0') + "1", bench.tokenizer)), " [0] ");
}

TEST(XprParser, ErrorMessages) {
    const XprTest bench;
    // Messages are compared to the letter, with the double space in "Expected Paren  )" and the
    // space left after Eof by its empty value. A comma right after "f(" fails on the missing
    // closing bracket, while a comma before ")" fails because an argument has to follow it.
    const std::pair<const char*, const char*> cases[] = {
        {"(1", "Expected Paren  )"},
        {"2+", "Unexpected token: Eof "},
        {"", "Unexpected token: Eof "},
        {"f(,1)", "Expected Paren  )"},
        {"f(1,)", "Unexpected token: Paren )"},
        {"f(1", "Expected Paren  )"},
        {"+1", "Unexpected token: Operator +"}, // "+" has no one-operand form here
        {"*", "Unexpected token: Operator *"},
        {")", "Unexpected token: Paren )"},
        {",", "Unexpected token: Comma ,"},
    };
    for (const auto& [input, message] : cases) {
        SCOPED_TRACE(input);
        try {
            Parser::Parse(input, bench.tokenizer);
            // A parse that returns normally has to be recorded here, or the case would pass
            // without checking a message.
            ADD_FAILURE() << "no error";
        } catch (const XPRException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // Tokens given without their Eof run out.
    try {
        // After 1 and + the parser wants a right operand and finds the list used up. The text "2+"
        // fails differently, on its Eof token.
        Parser::Parse({{TokenKind::Number, "1"}, {TokenKind::Operator, "+"}}, bench.tokenizer);
        ADD_FAILURE() << "no error";
    } catch (const XPRException& e) {
        EXPECT_STREQ(e.what(), "Unexpected end");
    }
    // A lone "." is no number, and the error is not the language's own.
    EXPECT_THROW(Parser::Parse(".", bench.tokenizer), std::invalid_argument);
}

TEST(XprParser, HostileInputIsRefused) {
    const XprTest bench;
    // Each bracket or minus nests one level further, so the parser must give up with its own
    // exception before the call stack runs out.
    EXPECT_THROW(Parser::Parse(std::string(100000, '(') + "1", bench.tokenizer), XPRException);
    EXPECT_THROW(Parser::Parse(std::string(100000, '-') + "1", bench.tokenizer), XPRException);
    std::string chain = "1";
    for (int i = 0; i < 50000; ++i)
        chain += "+1";
    EXPECT_THROW(Parser::Parse(chain, bench.tokenizer), XPRException);
}

// Trees are printed by recursion: a left chain is as deep as it is long, and is refused when deeper
// than the printer may go.
TEST(XprParser, DeepLeftChainsAreRefusedAndShallowerOnesPrint) {
    XprTest bench;
    const auto chain = [](int terms) {
        std::string text = "1";
        for (int i = 1; i < terms; ++i)
            text += "+1";
        return text;
    };
    bench.inp = chain(5000);
    qx::LogCapture log;
    EXPECT_THROW(bench.TestParser(), XPRException);
    EXPECT_THROW(Parser::Parse("f(" + chain(5000) + ")", bench.tokenizer), XPRException);
    // Under the bench's equal precedences 2*1+1+... is itself one long left chain, so it meets the
    // same limit.
    EXPECT_THROW(Parser::Parse("2*" + chain(5000), bench.tokenizer), XPRException);

    bench.inp = chain(400);
    bench.TestParser();
    // Each round wraps the text so far as a left operand: the first turns " [1] " into " [ [1] +
    // [1] ] ". 400 terms have 399 plus signs, hence 399 rounds.
    std::string expected = " [1] ";
    for (int i = 1; i < 400; ++i)
        expected = " [" + expected + "+ [1] ] ";
    EXPECT_TRUE(log.Contains(expected));
    const std::string record = ToString(Parser::Parse(bench.inp, bench.tokenizer));
    std::string opening;
    for (int i = 1; i < 400; ++i)
        opening += "Binary { Operator = +, Left = ";
    EXPECT_TRUE(record.starts_with(opening + "Number { Num = 1 }, Right = Number { Num = 1 } }"));
}

TEST(XprParser, OneOperandOperatorsAreLogged) {
    const XprTest bench;
    qx::LogCapture log;
    Parser::Parse("-2", bench.tokenizer);
    EXPECT_TRUE(log.Contains("Operator -]"));
}

TEST(XprParser, TreesPrintAsRecordsAndCompareByValue) {
    const XprTest bench;
    const Xpr tree = Parser::Parse("1+f(x)", bench.tokenizer);
    EXPECT_EQ(ToString(tree), "Binary { Operator = +, Left = Number { Num = 1 }, Right = Call { Callee = f, "
                              "Args = [Variable { Name = x }] } }");
    // The two parses build separate nodes, so equality has to compare contents; spaces leave no
    // trace in the tree.
    EXPECT_EQ(tree, Parser::Parse("1 + f( x )", bench.tokenizer));
    EXPECT_FALSE(tree == Parser::Parse("1+f(y)", bench.tokenizer));
    EXPECT_EQ(ToString(*Make(Unary{"-", Make(Number{2})})),
              "Unary { Operator = -, Xpr = Number { Num = 2 } }");
}

TEST(XprParser, CatalogueOperatorsBindAsDeclared) {
    Tokenizer t;
    BuiltInValues::LoadOperators(t);
    // Declared precedences now count: * binds tighter than +, and < (5) tighter than & (3), so
    // 1<2&3 is (1<2)&3. In the row that ends at 2, the one-operand sign after the number can't
    // continue the expression, so parsing stops there and drops the rest without an error.
    const TreeCase cases[] = {
        {"2^3^2", " [ [2] ^ [ [3] ^ [2] ] ] "}, // the only right-associative one
        {"2**3", " [ [2] ** [3] ] "},
        {"2-3-4", " [ [ [2] - [3] ] - [4] ] "},
        {"1+2*3", " [ [1] + [ [2] * [3] ] ] "},
        {"1<2&3", " [ [ [1] < [2] ] & [3] ] "},
        {"\xE2\x88\x9A"
         "4*2",
         " [ [\\\xE2\x88\x9A [4] ] * [2] ] "},
        {"2^^3", " [ [2] ^^ [3] ] "},
        {"2\xE2\x88\x9A"
         "3",
         " [2] "}, // a one-operand operator never joins two operands
        {"1<>2", " [ [1] <> [2] ] "},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(XprTest::TreeForm(Parser::Parse(c.input, t)), c.form);
    }
}

} // namespace
