/*
 * Checks how log lines reach captures and the console and how a budget limits them. Captures and
 * budgets work for as long as they are in scope and may be nested, so the inner blocks in these
 * tests decide which lines count.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, CaptureSeesLinesWrittenWhileAlive) {
    qx::Log::Info("before");
    qx::LogCapture outer;
    qx::Log::Warning("one");
    {
        qx::LogCapture inner;
        qx::Log::Error("two");
        // The inner capture holds only its own line, and it does not keep that line from the outer
        // one.
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    EXPECT_TRUE(outer.Contains("two"));
    EXPECT_FALSE(outer.Contains("before"));
    EXPECT_EQ(outer.Count(qx::LogLevel::Warning), 1u);
    EXPECT_EQ(outer.Count(qx::LogLevel::Error), 1u);
}

TEST(Log, BudgetHoldsBackLinesPastItsCountAndSaysHowMany) {
    qx::LogCapture log;
    {
        qx::LogBudget outer(3, "lines of the outer");
        qx::Log::Info("a");
        {
            qx::LogBudget inner(1, "lines of the inner");
            qx::Log::Warning("b");
            qx::Log::Warning("c");
            qx::Log::Error("d");
            // Of three lines, b fits the budget of 1, while c and d are held back.
            EXPECT_EQ(inner.HeldBack(), 2u);
        }
        // The inner budget's closing line was the outer one's second; one more fits.
        qx::Log::Info("e");
        // The first line, the inner closing line and e use up the outer budget of 3. The line b
        // counted against the inner budget only, so f is the one held back.
        qx::Log::Info("f");
    }
    std::vector<std::string> texts;
    std::vector<qx::LogLevel> levels;
    for (const auto& l : log.Lines()) {
        texts.push_back(l.text);
        levels.push_back(l.level);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "\u2026 and 2 more lines of the inner", "e",
                                               "\u2026 and 1 more lines of the outer"}));
    // A closing line is as grave as the worst line it held: the outer one held only chatter.
    using L = qx::LogLevel;
    EXPECT_EQ(levels, (std::vector<L>{L::Info, L::Warning, L::Error, L::Info, L::Info}));
    qx::Log::Info("g"); // no budget alive: nothing held back
    EXPECT_TRUE(log.Contains("g"));
}

TEST(Log, DeveloperLinesReachCapturesButTheConsoleOnlyWhenAskedFor) {
    // The console level is shared by the whole process, so it is put back at the end.
    const qx::LogLevel was = qx::Log::ConsoleLevel();
    qx::Log::SetConsoleLevel(qx::LogLevel::Info);
    qx::LogCapture log;
    testing::internal::CaptureStderr();
    qx::Log::Debug("camera set state 1");
    qx::Log::Info("the level is loaded");
    qx::Log::Warning("no sound");
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(console.find("camera set state"), std::string::npos) << console;
    EXPECT_NE(console.find("the level is loaded"), std::string::npos) << console;
    EXPECT_NE(console.find("[warn] no sound"), std::string::npos) << console;
    // The capture got the debug line even though the console level left it out.
    EXPECT_EQ(log.Count(qx::LogLevel::Debug), 1u);
    EXPECT_TRUE(log.Contains("camera set state 1"));

    qx::Log::SetConsoleLevel(qx::LogLevel::Debug);
    // The earlier capture of stderr ended when its text was fetched, so a new one is needed.
    testing::internal::CaptureStderr();
    qx::Log::Debug("setPos: (1, 2)");
    console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("[debug] setPos: (1, 2)"), std::string::npos) << console;
    qx::Log::SetConsoleLevel(was);
}
