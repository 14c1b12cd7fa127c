#pragma once
#include "mapdata/xpr/Operator.h"
#include "mapdata/xpr/Token.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QX::XPR {

// Splits a text into tokens. Which operator texts exist is up to its table, empty at first.
class Tokenizer {
public:
    // Operator text -> operator, in the order the texts were added.
    std::vector<std::pair<std::string, Operator>> operators;

    // Adds the text, or gives an existing text a new operator.
    void SetOperator(std::string text, Operator op);
    const Operator* Find(std::string_view text) const;

    // The tokens of input, ending with an Eof token, with "*" put between two operands that stand
    // side by side (but not between a name and its "("). Raises XPRException on a character no rule
    // takes and on a number with more than one ".".
    std::vector<Token> Tokenize(std::string_view input) const;
};

} // namespace QX::XPR
