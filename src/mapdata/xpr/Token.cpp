/*
 * Gives tokens and their kinds a printed form; the parser uses the kind names in its messages. The
 * names are views of string literals, so they stay valid after the call.
 */
#include "mapdata/xpr/Token.h"

namespace QX::XPR {

std::string_view ToString(TokenKind kind) {
    switch (kind) {
    case TokenKind::Number:
        return "Number";
    case TokenKind::Ident:
        return "Ident";
    case TokenKind::Operator:
        return "Operator";
    case TokenKind::Paren:
        return "Paren";
    case TokenKind::Comma:
        return "Comma";
    case TokenKind::Eof:
        return "Eof";
    }
    return "";
}

std::string ToString(const Token& token) {
    return "Token { Kind = " + std::string(ToString(token.Kind)) + ", Value = " + token.Value + " }";
}

} // namespace QX::XPR
