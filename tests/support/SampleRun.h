#pragma once
// A sample level of content/maps played without a window, with a recorded input of
// tests/content/inputs when one is named.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "support/TestsDir.h"

inline nlohmann::json PlaySample(qx::Engine& engine, const std::string& map, const std::string& input, int steps) {
    HeadlessOptions options;
    options.map = (qx::Content::Root() / "maps" / map).string();
    if (!input.empty())
        options.input = (qx::test::TestsDir() / "content" / "inputs" / input).string();
    options.steps = steps;
    return RunHeadless(engine, options);
}
