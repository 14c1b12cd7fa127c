/*
 * Builds content straight from disk: first each JSON template in one shared engine, then each
 * scene file in another. The folders are listed at run time, so a new file is covered without an
 * edit here. A template can fail by an exception, a null result or an error line in the log.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <filesystem>

namespace fs = std::filesystem;

// Every template in the content folder builds headless: unknown components, fields, layers or
// references inside a template fail here with the file named.
TEST(Templates, EveryTemplateInstantiates) {
    qx::LogCapture log;
    qx::Engine engine;
    const fs::path root = qx::Content::Root() / "templates";
    int built = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The name passed on is relative to the root, without extension and with forward slashes:
        // a file ui/button.json becomes ui/button.
        const std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        qx::GameObject* go = nullptr;
        try {
            go = engine.Instantiate(path);
        } catch (const std::exception& e) {
            ADD_FAILURE() << path << ": " << e.what();
            continue;
        }
        ASSERT_NE(go, nullptr) << path;
        engine.Step();
        engine.DestroyImmediate(go);
        ++built;
    }
    // An empty folder would otherwise pass with nothing tested.
    EXPECT_GT(built, 0) << "no templates under " << root;
    for (const auto& l : log.Lines())
        if (l.level == qx::LogLevel::Error) ADD_FAILURE() << l.text;
}

TEST(Templates, EverySceneLoads) {
    qx::Engine engine;
    for (const auto& entry : fs::directory_iterator(qx::Content::Root() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        EXPECT_NO_THROW(engine.LoadSceneNow(name)) << name;
    }
}
