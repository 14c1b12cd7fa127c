/*
 * Cuts UTF-8 text into tokens, using a table of operator texts that the caller fills beforehand.
 * Tokenize decodes one character, lets it pick a branch, and moves on by the bytes that branch
 * took; operators are tried last. A second pass over the finished list then adds the
 * multiplications that were left implicit. The parser looks up operators in the same table through
 * Find.
 */
#include "mapdata/xpr/Tokenizer.h"

#include "mapdata/ExpressionChars.h"
#include "mapdata/xpr/XPRException.h"

#include <algorithm>

namespace QX::XPR {

// Replacing in place keeps the entry's position, and so its rank among texts of equal length.
void Tokenizer::SetOperator(std::string text, Operator op) {
    for (auto& [t, o] : operators)
        if (t == text) {
            o = op;
            return;
        }
    operators.emplace_back(std::move(text), op);
}

// Returns null for an unknown text. The pointer leads into the table's vector, so do not keep it
// across a SetOperator call, which may move the entries.
const Operator* Tokenizer::Find(std::string_view text) const {
    for (const auto& [t, o] : operators)
        if (t == text) return &o;
    return nullptr;
}

namespace {

// Tells whether a token can end an operand (leftSide) or begin one: ")" ends one and "(" begins
// one.
bool Operand(const Token& t, bool leftSide) {
    if (t.Kind == TokenKind::Number || t.Kind == TokenKind::Ident) return true;
    return t.Kind == TokenKind::Paren && t.Value == (leftSide ? ")" : "(");
}

// "2x" becomes 2*x and "(1)(2)" becomes (1)*(2). A name before "(" is left alone because the
// parser reads it as a call, so "2x(3)" becomes 2*x(3).
std::vector<Token> InsertMultiplication(const std::vector<Token>& tokens) {
    std::vector<Token> out;
    out.reserve(tokens.size());
    for (const Token& t : tokens) {
        if (!out.empty() && Operand(out.back(), true) && Operand(t, false) &&
            !(out.back().Kind == TokenKind::Ident && t.Kind == TokenKind::Paren))
            out.push_back({TokenKind::Operator, "*"});
        out.push_back(t);
    }
    return out;
}

} // namespace

std::vector<Token> Tokenizer::Tokenize(std::string_view input) const {
    // Longest texts first, so "**" wins over "*"; equal lengths keep the table's order.
    std::vector<const std::string*> texts;
    for (const auto& entry : operators)
        if (!entry.first.empty()) texts.push_back(&entry.first); // an empty text would never move on
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::string* a, const std::string* b) { return a->size() > b->size(); });

    std::vector<Token> tokens;
    size_t i = 0;
    while (i < input.size()) {
        size_t len = 0;
        const char32_t c = ExpressionChars::Decode(input, i, len);
        // Returns the byte offset just past the run. The current character has already matched, so
        // the run is never empty and the main loop moves forward.
        const auto runOf = [&](auto&& belongs) {
            size_t j = i, l = 0;
            while (j < input.size() && belongs(ExpressionChars::Decode(input, j, l)))
                j += l;
            return j;
        };
        if (ExpressionChars::IsWhiteSpace(c)) {
            i += len;
        } else if (ExpressionChars::IsDigit(c) || c == U'.') {
            const size_t end = runOf([](char32_t d) { return ExpressionChars::IsDigit(d) || d == U'.'; });
            const std::string_view run = input.substr(i, end - i);
            if (std::count(run.begin(), run.end(), '.') >= 2)
                throw XPRException("Multiple dots in the single number are not allowed");
            tokens.push_back({TokenKind::Number, std::string(run)});
            i = end;
        } else if (ExpressionChars::IsLetter(c) || c == U'_') {
            // Digits may follow but not lead: "x2" is one name, while "2x" is a number and a name.
            const size_t end = runOf([](char32_t d) {
                return ExpressionChars::IsLetter(d) || d == U'_' || ExpressionChars::IsDigit(d);
            });
            tokens.push_back({TokenKind::Ident, std::string(input.substr(i, end - i))});
            i = end;
        } else if (c == U'(' || c == U')') {
            tokens.push_back({TokenKind::Paren, std::string(input.substr(i, len))});
            i += len;
        } else if (c == U',') {
            tokens.push_back({TokenKind::Comma, ","});
            i += len;
        } else {
            // Texts are compared byte by byte, so multi-byte signs need no special care. An
            // operator text that begins with a character taken by an earlier branch is never
            // matched from its start.
            const auto fits = [&](const std::string* t) { return input.substr(i).starts_with(*t); };
            const auto found = std::find_if(texts.begin(), texts.end(), fits);
            if (found == texts.end())
                throw XPRException("Character not found: " + std::string(input.substr(i, len)));
            tokens.push_back({TokenKind::Operator, **found});
            i += (*found)->size();
        }
    }
    // The end mark is no operand, so the pass below never puts a "*" before it.
    tokens.push_back({TokenKind::Eof, ""});
    return InsertMultiplication(tokens);
}

} // namespace QX::XPR
