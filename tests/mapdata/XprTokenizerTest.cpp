/*
 * Checks how text is cut into tokens, with whole token lists compared as one string. Spaces
 * vanish, an Eof token closes the list, and a * is put between neighbours such as a number and a
 * name, or ")" and "(". A name right before "(" gets none, since that is a call. The tokenizer
 * reads only the operators it was given, so a sign known to one set is refused under another.
 */
#include "mapdata/xpr/Tokenizer.h"
#include "mapdata/xpr/XPRException.h"
#include "mapdata/xpr/XprTest.h"

#include <gtest/gtest.h>

namespace {

using namespace QX::XPR;

std::string Listed(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& t : tokens)
        out += std::string(ToString(t.Kind)) + " '" + t.Value + "'; ";
    return out;
}

struct TokenCase {
    const char* input;
    const char* tokens;
};

TEST(XprTokenizer, TokensWithMultiplicationBetweenNeighbours) {
    const XprTest bench; // the bench's four operators
    // Bracket balance is not checked at this stage: ")(" still gives tokens, and it is the parser
    // that refuses it.
    const TokenCase cases[] = {
        {"2x", "Number '2'; Operator '*'; Ident 'x'; Eof ''; "},
        {"sin(x)", "Ident 'sin'; Paren '('; Ident 'x'; Paren ')'; Eof ''; "},
        {"2 3", "Number '2'; Operator '*'; Number '3'; Eof ''; "},
        {"2(3)", "Number '2'; Operator '*'; Paren '('; Number '3'; Paren ')'; Eof ''; "},
        {")(", "Paren ')'; Operator '*'; Paren '('; Eof ''; "},
        {"(1)x", "Paren '('; Number '1'; Paren ')'; Operator '*'; Ident 'x'; Eof ''; "},
        {"x_1+_y", "Ident 'x_1'; Operator '+'; Ident '_y'; Eof ''; "},
        {" 1.5\t", "Number '1.5'; Eof ''; "},
        {".5", "Number '.5'; Eof ''; "},
        {"-2*3,4", "Operator '-'; Number '2'; Operator '*'; Number '3'; Comma ','; Number '4'; Eof ''; "},
        {"", "Eof ''; "},
        {"\xC3\xA9t\xC3\xA9", "Ident '\xC3\xA9t\xC3\xA9'; Eof ''; "},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Listed(bench.tokenizer.Tokenize(c.input)), c.tokens);
    }
    EXPECT_EQ(ToString(Token{TokenKind::Number, "12"}), "Token { Kind = Number, Value = 12 }");
}

TEST(XprTokenizer, LongestOperatorTextWins) {
    Tokenizer t;
    t.SetOperator("*", {});
    t.SetOperator("**", {});
    EXPECT_EQ(Listed(t.Tokenize("2**3")), "Number '2'; Operator '**'; Number '3'; Eof ''; ");
    EXPECT_EQ(Listed(t.Tokenize("2*")), "Number '2'; Operator '*'; Eof ''; ");
    // Matching runs from the left, so three stars give ** first and then * from what remains. Two
    // operators in a row are no error for the tokenizer.
    EXPECT_EQ(Listed(t.Tokenize("2***3")), "Number '2'; Operator '**'; Operator '*'; Number '3'; Eof ''; ");
}

TEST(XprTokenizer, RefusedTexts) {
    const XprTest bench;
    // The message must quote the whole character, so a three-byte one comes back with all its
    // bytes. ^ is refused because the bench does not set it, although the built-in table has it.
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3", "Multiple dots in the single number are not allowed"},
        {"1..", "Multiple dots in the single number are not allowed"},
        {"2#3", "Character not found: #"},
        {"2\xE2\x88\x9A"
         "3",
         "Character not found: \xE2\x88\x9A"},
        {"2^3", "Character not found: ^"},
    };
    for (const auto& [input, message] : cases) {
        SCOPED_TRACE(input);
        try {
            bench.tokenizer.Tokenize(input);
            ADD_FAILURE() << "no error";
        } catch (const XPRException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

} // namespace
