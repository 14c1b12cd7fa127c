#pragma once
#include "mapdata/xpr/Token.h"
#include "mapdata/xpr/Tokenizer.h"
#include "mapdata/xpr/Xpr.h"

#include <string_view>
#include <vector>

namespace QX::XPR {

// Precedence climbing over a token list. The tokenizer's table says which operator texts exist, how
// tightly each binds, which associate to the right and which may stand before an operand. Tokens left
// after the expression are ignored. Raises XPRException; a number text that cannot be read (a lone
// ".") raises std::invalid_argument.
class Parser {
public:
    static Xpr Parse(std::string_view s, const Tokenizer& tokenizer);
    static Xpr Parse(const std::vector<Token>& tokens, const Tokenizer& tokenizer);
};

} // namespace QX::XPR
