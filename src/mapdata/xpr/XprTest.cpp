/*
 * Logs what the tokenizer, the parser and a hand-written parameter table give. The constructor
 * fills one operator table in tokenizer, and both the tokenizing and the parsing of inp go through
 * it. A parsed tree becomes text by recursion: TreeForm visits a node with Form, and Form calls
 * TreeForm again for its children.
 */
#include "mapdata/xpr/XprTest.h"

#include "foundation/MyFunc.h"
#include "mapdata/xpr/Parser.h"
#include "platform/Log.h"
#include "platform/Registry.h"

using namespace QX::XPR;

QX_COMPONENT(XprTest) {
    r.field("inp", &XprTest::inp)
        .method("TestTokenizer", &XprTest::TestTokenizer)
        .method("TestParser", &XprTest::TestParser)
        .method("TestReflection", &XprTest::TestReflection);
}

namespace {

// C++ cannot list a function's parameters, so SampleMethod's are written down beside it: the last one
// takes any number of characters.
struct ParameterInfo {
    bool variableLength;
};
constexpr ParameterInfo kSampleMethodParameters[] = {{false}, {false}, {true}};

struct Form {
    std::string operator()(const Number& n) const { return " [" + MyFunc::ToString(n.Num) + "] "; }
    std::string operator()(const Variable& v) const { return " [" + v.Name + "] "; }
    // The backslash marks a one-operand node: '-' applied to x gives ' [\- [x] ] '.
    std::string operator()(const Unary& u) const { return " [\\" + u.Operator + Of(u.Operand) + "] "; }
    std::string operator()(const Binary& b) const {
        return " [" + Of(b.Left) + b.Operator + Of(b.Right) + "] ";
    }
    std::string operator()(const Call& c) const {
        // Even a null argument adds text, so args is empty only before the first one and the comma
        // falls between arguments.
        std::string args;
        for (const XprPtr& a : c.Args)
            args += (args.empty() ? "" : ", ") + Of(a);
        return " [" + c.Callee + args + "] ";
    }
    // TreeForm takes a reference, so a null child has to be caught here; it prints as empty
    // brackets.
    static std::string Of(const XprPtr& x) { return x ? XprTest::TreeForm(*x) : " [] "; }
};

} // namespace

XprTest::XprTest() {
    // The last member is the one-operand function. Only '-' has one; the other operators pass
    // nullptr.
    tokenizer.SetOperator("+", {10, false, [](float a, float b) { return a + b; }, nullptr});
    tokenizer.SetOperator("-",
                          {10, false, [](float a, float b) { return a - b; }, [](float x) { return -x; }});
    tokenizer.SetOperator("*", {10, false, [](float a, float b) { return a * b; }, nullptr});
    tokenizer.SetOperator("/", {10, false, [](float a, float b) { return a / b; }, nullptr});
}

void XprTest::TestTokenizer() {
    const std::vector<Token> tokens = tokenizer.Tokenize(inp);
    for (size_t i = 0; i < tokens.size(); ++i)
        qx::Log::Debug(std::to_string(i) + ": Kind " + std::string(ToString(tokens[i].Kind)) + ". Value " +
                      tokens[i].Value);
}

void XprTest::TestParser() {
    qx::Log::Debug(TreeForm(Parser::Parse(inp, tokenizer)));
}

void XprTest::TestReflection() {
    for (size_t i = 0; i < std::size(kSampleMethodParameters); ++i)
        qx::Log::Debug(std::to_string(i) + ": " +
                      (kSampleMethodParameters[i].variableLength ? "True" : "False"));
}

float XprTest::SampleMethod(int, std::vector<float>, std::vector<char>) {
    qx::Log::Debug("Me0w");
    return 3.14f;
}

std::string XprTest::TreeForm(const Xpr& xpr) {
    return std::visit(Form{}, xpr.node);
}
