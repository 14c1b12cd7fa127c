/*
 * Runs the bench's actions and compares what they log, first called directly and then looked up by
 * name in the class registry. The tokenizer and parser actions take their text from `inp`, so a
 * test sets that field before calling them.
 */
#include "mapdata/xpr/XprTest.h"
#include "platform/Log.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::vector<std::string> Logged(const qx::LogCapture& log) {
    std::vector<std::string> out;
    for (const qx::LogLine& l : log.Lines())
        out.push_back(l.text);
    return out;
}

TEST(XprBench, ActionsLogWhatTheyRead) {
    XprTest bench;
    bench.inp = "2x";
    {
        qx::LogCapture log;
        bench.TestTokenizer();
        EXPECT_EQ(Logged(log),
                  (std::vector<std::string>{"0: Kind Number. Value 2", "1: Kind Operator. Value *",
                                            "2: Kind Ident. Value x", "3: Kind Eof. Value "}));
    }
    {
        bench.inp = "1+2*3";
        qx::LogCapture log;
        bench.TestParser();
        // The bench gives + and * the same precedence, so 1+2*3 groups from the left as (1+2)*3.
        EXPECT_EQ(Logged(log), (std::vector<std::string>{" [ [ [1] + [2] ] * [3] ] "}));
    }
    {
        qx::LogCapture log;
        bench.TestReflection();
        EXPECT_EQ(Logged(log), (std::vector<std::string>{"0: False", "1: False", "2: True"}));
    }
    qx::LogCapture log;
    EXPECT_EQ(bench.SampleMethod(1, {2}, {'c'}), 3.14f);
    EXPECT_TRUE(log.Contains("Me0w"));
}

TEST(XprBench, ButtonsReachItsActionsByName) {
    const qx::ClassInfo* info = qx::Registry::Find("XprTest");
    ASSERT_NE(info, nullptr);
    for (const char* action : {"TestTokenizer", "TestParser", "TestReflection"}) {
        SCOPED_TRACE(action);
        // A missing name must stop the test, because the TestParser result is dereferenced further
        // down.
        ASSERT_NE(info->FindMethod(action), nullptr);
    }
    ASSERT_NE(info->FindField("inp"), nullptr);
    auto made = info->factory();
    auto& bench = static_cast<XprTest&>(*made);
    // The bracket is left open, so parsing has to fail.
    bench.inp = "f(";
    qx::LogCapture log;
    EXPECT_ANY_THROW(info->FindMethod("TestParser")->call(bench, {})); // errors end the action
}

} // namespace
