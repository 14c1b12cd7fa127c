/*
 * Builds an expression tree from tokens by recursive descent. Parse makes one Reader per run; its
 * Expression joins operands with two-operand operators, UnaryExpression takes prefix operators,
 * and Primary takes numbers, names, calls and brackets, going back to Expression for what stands
 * inside them. All of them advance one shared position and return a node together with its height,
 * so the limits can be checked without walking the tree. Any failure is thrown and ends the run.
 */
#include "mapdata/xpr/Parser.h"

#include "mapdata/xpr/XPRException.h"
#include "platform/Log.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace QX::XPR {

namespace {

// Deep and long enough for any hand-typed text; bigger input is refused instead of exhausting the
// stack. Trees are printed, compared and freed by recursion, so the limit holds for the height of the
// tree as well as for the parser's own nesting: a long left chain ('1+1+...') is as deep as it is long.
constexpr int kMaxDepth = 500;
// Bounds wide input, such as a call with very many arguments, which the depth limit does not
// catch.
constexpr size_t kMaxNodes = 10000;

// A subtree and its height (a leaf is 1).
struct Built {
    XprPtr node;
    int height = 1;
};

// Good for one parse. It keeps references, so the token list and the tokenizer must outlive it.
class Reader {
public:
    Reader(const std::vector<Token>& tokens, const Tokenizer& tokenizer)
        : tokens(tokens), tokenizer(tokenizer) {}

    // Takes only operators that bind at least as tightly as minPrecedence and leaves the rest to
    // the caller. In "1-2-3" the right side is read with minimum 11, so the second "-" (10)
    // returns to this loop and the result is (1-2)-3. A right-associative "^" passes its own 30
    // on, so "2^3^2" becomes 2^(3^2).
    Built Expression(int minPrecedence) {
        const Guard guard(depth);
        Built left = UnaryExpression();
        while (pos < tokens.size() && tokens[pos].Kind == TokenKind::Operator) {
            const Operator* op = tokenizer.Find(tokens[pos].Value);
            if (!op || op->Precedence < minPrecedence) break;
            const std::string text = tokens[pos++].Value;
            const Built right = Expression(op->Right ? op->Precedence : op->Precedence + 1);
            left = Node(Binary{text, left.node, right.node}, std::max(left.height, right.height) + 1);
        }
        return left;
    }

private:
    // Counts active calls and gives the level back on every exit, exceptions included. A bracket
    // pair costs two levels, one in Expression and one in UnaryExpression, so 249 nested pairs
    // reach exactly 500 and one more is refused.
    struct Guard {
        explicit Guard(int& d) : depth(d) {
            if (++depth > kMaxDepth) throw XPRException("Expression nested too deeply");
        }
        ~Guard() { --depth; }
        int& depth;
    };

    // Every node is made here, so that both limits are checked before it is allocated.
    template <class T> Built Node(T node, int height = 1) {
        if (++nodes > kMaxNodes) throw XPRException("Expression too long");
        if (height > kMaxDepth) throw XPRException("Expression nested too deeply");
        return {Make(std::move(node)), height};
    }

    // The operand is another UnaryExpression, not an Expression, so a prefix binds tighter than
    // any two-operand operator: "-2^2" reads as (-2)^2. Prefixes can also be stacked, as in "--2".
    Built UnaryExpression() {
        const Guard guard(depth);
        if (pos < tokens.size() && tokens[pos].Kind == TokenKind::Operator) {
            const Operator* op = tokenizer.Find(tokens[pos].Value);
            if (op && op->Unary) {
                const Token& t = tokens[pos++];
                qx::Log::Debug(std::string(ToString(t.Kind)) + " " + t.Value + "]");
                const Built operand = UnaryExpression();
                return Node(Unary{t.Value, operand.node}, operand.height + 1);
            }
        }
        return Primary();
    }

    Built Primary() {
        // A tokenized text ends with Eof, so "1+" fails below as an unexpected token; this check
        // covers lists without that end mark.
        if (pos >= tokens.size()) throw XPRException("Unexpected end");
        try {
            const Token& t = tokens[pos++];
            switch (t.Kind) {
            case TokenKind::Number:
                return Node(Number{ReadNumber(t.Value)});
            case TokenKind::Ident:
                if (pos < tokens.size() && tokens[pos].Kind == TokenKind::Paren && tokens[pos].Value == "(")
                    return CallOf(t.Value);
                return Node(Variable{t.Value});
            case TokenKind::Paren:
                if (t.Value == "(") {
                    Built inner = Expression(0);
                    Expect(TokenKind::Paren, ")");
                    // Brackets add no node; they only shape the tree.
                    return inner;
                }
                break;
            default:
                break;
            }
            throw XPRException("Unexpected token: " + std::string(ToString(t.Kind)) + " " + t.Value);
        } catch (const XPRException& e) {
            throw XPRException(e.what());
        }
    }

    Built CallOf(const std::string& name) {
        Expect(TokenKind::Paren, "(");
        std::vector<XprPtr> args;
        int height = 0;
        const auto add = [&](Built arg) {
            height = std::max(height, arg.height);
            args.push_back(std::move(arg.node));
        };
        // A leading comma also skips the arguments, so "f(,1)" fails at the ")" expected below.
        // "f()" gives no arguments and height 1.
        const bool closes =
            pos < tokens.size() && ((tokens[pos].Kind == TokenKind::Paren && tokens[pos].Value == ")") ||
                                    tokens[pos].Kind == TokenKind::Comma);
        if (!closes) {
            add(Expression(0));
            while (pos < tokens.size() && tokens[pos].Kind == TokenKind::Comma) {
                ++pos;
                add(Expression(0));
            }
        }
        Expect(TokenKind::Paren, ")");
        return Node(Call{name, std::move(args)}, height + 1);
    }

    void Expect(TokenKind kind, const std::string& text) {
        if (pos < tokens.size() && tokens[pos].Kind == kind && (text.empty() || tokens[pos].Value == text)) {
            ++pos;
            return;
        }
        throw XPRException("Expected " + std::string(ToString(kind)) + " " +
                           (text.empty() ? "" : " " + text));
    }

    static float ReadNumber(const std::string& text) {
        // "." is the decimal mark; "1." and ".5" read, a lone "." does not.
        std::string_view s = text;
        if (s.size() > 1 && s.back() == '.') s.remove_suffix(1);
        float v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
        // The value is left unset in this case, so the digits before the dot decide: a 1 with 40
        // zeros gives infinity, while "0." with 50 zeros and a 1 gives 0.
        if (ec == std::errc::result_out_of_range && end == s.data() + s.size()) {
            // Past the single range: infinity when large, 0 when small.
            const std::string_view whole = s.substr(0, s.find('.'));
            const bool large = whole.find_first_not_of('0') != std::string_view::npos;
            return large ? std::numeric_limits<float>::infinity() : 0.0f;
        }
        // The whole text must be used up, so a number with trailing characters is refused rather
        // than cut short.
        if (ec != std::errc() || end != s.data() + s.size())
            throw std::invalid_argument("Not a number: '" + text + "'");
        return v;
    }

    const std::vector<Token>& tokens;
    const Tokenizer& tokenizer;
    size_t pos = 0;
    int depth = 0;
    size_t nodes = 0;
};

} // namespace

Xpr Parser::Parse(std::string_view s, const Tokenizer& tokenizer) {
    return Parse(tokenizer.Tokenize(s), tokenizer);
}

Xpr Parser::Parse(const std::vector<Token>& tokens, const Tokenizer& tokenizer) {
    // The root is copied out before the temporary Reader result that holds it goes away.
    return *Reader(tokens, tokenizer).Expression(0).node;
}

} // namespace QX::XPR
