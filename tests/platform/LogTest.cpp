#include "platform/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesWrittenWhileAlive) {
    qx::Log::Info("before");
    qx::LogCapture outer;
    qx::Log::Warning("one");
    {
        qx::LogCapture inner;
        qx::Log::Error("two");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    EXPECT_TRUE(outer.Contains("two"));
    EXPECT_FALSE(outer.Contains("before"));
    EXPECT_EQ(outer.Count(qx::LogLevel::Warning), 1u);
    EXPECT_EQ(outer.Count(qx::LogLevel::Error), 1u);
}
