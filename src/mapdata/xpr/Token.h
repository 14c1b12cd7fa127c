/*
 * Defines the token passed from tokenizer to parser: a kind with its source text, Eof and empty by
 * default.
 */
#pragma once
#include <string>
#include <string_view>

namespace QX::XPR {

enum class TokenKind { Number, Ident, Operator, Paren, Comma, Eof };

std::string_view ToString(TokenKind kind);

struct Token {
    TokenKind Kind = TokenKind::Eof;
    std::string Value;

    bool operator==(const Token&) const = default;
};

// 'Token { Kind = Number, Value = 12 }'
std::string ToString(const Token& token);

} // namespace QX::XPR
