/*
 * Pins down how braced expressions inside a text are replaced by their values, and when that
 * fails. Each test sets up its own proxy, defining functions and variables before the first parse.
 * One compares a table of texts with exact results; the other expects exceptions, then a log line.
 */
#include "mapdata/EvaluationError.h"
#include "mapdata/MathParserProxy.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* text;
    const char* result;
};

TEST(ExpressionText, BracedExpressionsBecomeTheirValues) {
    MathParserProxy proxy;
    proxy.DefineFunctionsAndVars();
    // Empty braces count as 0 and division by zero yields text, so neither throws.
    const TextCase cases[] = {
        {"Score: {2*3}", "Score: 6"},
        {"\\{x}", "\\{x}"}, // escaped brace, backslash kept
        {"a{1+1", "a1+1"},  // never closed: the text stays, without its "{"
        {"{1+1}{2}", "22"},
        {"{ THIS }", "12"},
        {"{}", "0"},
        {"a}b", "a}b"},
        {"\\\\{1}", "\\\\1"},   // an escaped backslash escapes nothing more
        {"{1/3}", "0.3333333"}, // single precision, 7 digits
        {"{0.00001}", "1E-05"},
        {"{12345678}", "1.234568E+07"},
        {"{0/0}", "NaN"},
        {"{1/0}", "Infinity"},
        {"\xD0\x9E\xD1\x87\xD0\xBA\xD0\xB8: {10-3}", "\xD0\x9E\xD1\x87\xD0\xBA\xD0\xB8: 7"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The second argument is what THIS stands for: "{ THIS }" gives "12".
        EXPECT_EQ(proxy.ParseTextWithExpressions(c.text, "12"), c.result);
    }
}

TEST(ExpressionText, ErrorsPassAndTheResultIsLogged) {
    MathParserProxy proxy;
    proxy.DefineFunctionsAndVars();
    // One bad expression fails the whole call, even with plain text around it, as in the last
    // case.
    for (const char* text : {"{pi}", "{a{b}", "{1\\}2}", "ok {(} ok"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(proxy.ParseTextWithExpressions(text, "12"), EvaluationError);
    }
    qx::LogCapture log;
    proxy.ParseTextWithExpressions("Score: {2*3}", "12");
    EXPECT_TRUE(log.Contains("parsed expr: Score: 6, original: Score: {2*3}"));
}

} // namespace
