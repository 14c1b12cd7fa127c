/*
 * Runs each sample level of a table for two steps and checks that it logs no warning or error,
 * contains the type codes listed for it and has the expected header switches. The levels come from
 * the content folder, while each run gets its own temporary data folder. A last run looks into the
 * engine itself for a moving platform.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"
#include "world/MoveGO.h"

namespace {
struct Sample {
    const char* file;
    std::vector<int> needs; // type codes the level is built around
    // Compared for equality with the header, so a false here also fails a level that has the
    // ability switched on.
    bool dash, hook;
};
const Sample kSamples[] = {
    {"01-first-steps.qxmap", {2, 4, 6, 7, 9, 10}, true, false},
    {"02-dash-and-fly.qxmap", {2, 4, 27, 33, 35}, true, false},
    {"03-hook.qxmap", {0, 2, 4, 9, 10}, false, true},
};
} // namespace

TEST(SampleMaps, EachLoadsCleanlyWithWhatItTeaches) {
    for (const auto& sample : kSamples) {
        // Made anew for each level, so log counts and saved data cannot carry over from the one
        // before.
        TempDataFolder data;
        qx::LogCapture log;
        qx::Engine engine;
        HeadlessOptions options;
        options.map = (qx::Content::Root() / "maps" / sample.file).string();
        options.steps = 2;
        const nlohmann::json summary = RunHeadless(engine, options);
        SCOPED_TRACE(sample.file);
        EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
        EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
        for (int code : sample.needs)
            EXPECT_TRUE(summary["types"].contains(std::to_string(code))) << code;
        EXPECT_GE(summary["level"]["checkpoints"].get<int>(), 3) << "a start, a checkpoint and the finish";
        EXPECT_EQ(summary["header"]["isDash"], sample.dash);
        EXPECT_EQ(summary["header"]["isHook"], sample.hook);
        // Refuses just this text; other last words pass.
        EXPECT_NE(summary["header"]["lastWords"], "Congratulations!\n\nThank you for playing.");
        EXPECT_EQ(summary["level"]["hero"]["dead"], false);
    }
    // The first level rides a moving platform.
    TempDataFolder data;
    // The loop's engines are gone with their passes, so the first level is loaded again to be
    // searched.
    qx::Engine engine;
    HeadlessOptions options;
    options.map = (qx::Content::Root() / "maps" / kSamples[0].file).string();
    options.steps = 1;
    RunHeadless(engine, options);
    EXPECT_FALSE(engine.FindObjectsOfType<MoveGO>().empty());
}
