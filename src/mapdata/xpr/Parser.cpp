#include "mapdata/xpr/Parser.h"

#include "mapdata/xpr/XPRException.h"
#include "platform/Log.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace QX::XPR {

namespace {

// Deep and long enough for any hand-typed text; bigger input is refused instead of exhausting the
// stack (a tree is printed, compared and freed recursively).
constexpr int kMaxDepth = 500;
constexpr size_t kMaxNodes = 10000;

class Reader {
public:
    Reader(const std::vector<Token>& tokens, const Tokenizer& tokenizer)
        : tokens(tokens), tokenizer(tokenizer) {}

    XprPtr Expression(int minPrecedence) {
        const Guard guard(depth);
        XprPtr left = UnaryExpression();
        while (pos < tokens.size() && tokens[pos].Kind == TokenKind::Operator) {
            const Operator* op = tokenizer.Find(tokens[pos].Value);
            if (!op || op->Precedence < minPrecedence) break;
            const std::string text = tokens[pos++].Value;
            XprPtr right = Expression(op->Right ? op->Precedence : op->Precedence + 1);
            left = Node(Binary{text, left, right});
        }
        return left;
    }

private:
    struct Guard {
        explicit Guard(int& d) : depth(d) {
            if (++depth > kMaxDepth) throw XPRException("Expression nested too deeply");
        }
        ~Guard() { --depth; }
        int& depth;
    };

    template <class T> XprPtr Node(T node) {
        if (++nodes > kMaxNodes) throw XPRException("Expression too long");
        return Make(std::move(node));
    }

    XprPtr UnaryExpression() {
        const Guard guard(depth);
        if (pos < tokens.size() && tokens[pos].Kind == TokenKind::Operator) {
            const Operator* op = tokenizer.Find(tokens[pos].Value);
            if (op && op->Unary) {
                const Token& t = tokens[pos++];
                qx::Log::Info(std::string(ToString(t.Kind)) + " " + t.Value + "]");
                return Node(Unary{t.Value, UnaryExpression()});
            }
        }
        return Primary();
    }

    XprPtr Primary() {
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
                    XprPtr inner = Expression(0);
                    Expect(TokenKind::Paren, ")");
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

    XprPtr CallOf(const std::string& name) {
        Expect(TokenKind::Paren, "(");
        std::vector<XprPtr> args;
        const bool closes =
            pos < tokens.size() && ((tokens[pos].Kind == TokenKind::Paren && tokens[pos].Value == ")") ||
                                    tokens[pos].Kind == TokenKind::Comma);
        if (!closes) {
            args.push_back(Expression(0));
            while (pos < tokens.size() && tokens[pos].Kind == TokenKind::Comma) {
                ++pos;
                args.push_back(Expression(0));
            }
        }
        Expect(TokenKind::Paren, ")");
        return Node(Call{name, std::move(args)});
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
        if (ec == std::errc::result_out_of_range && end == s.data() + s.size()) {
            // Past the single range: infinity when large, 0 when small.
            const std::string_view whole = s.substr(0, s.find('.'));
            const bool large = whole.find_first_not_of('0') != std::string_view::npos;
            return large ? std::numeric_limits<float>::infinity() : 0.0f;
        }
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
    return *Reader(tokens, tokenizer).Expression(0);
}

} // namespace QX::XPR
