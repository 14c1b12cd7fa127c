// Every field that content sets on these components reads back the same from a built object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PoolContent.h"
#include "platform/Engine.h"

using nlohmann::json;

TEST(ContentFields, EveryConfigurableFieldReadsFromContent) {
    // Declared before the engine, so the content is set up first and, as locals are destroyed in
    // reverse order, outlives it.
    PoolContent content;
    qx::Engine engine;
    // Each entry is both the input and the expected output. A field is covered only if it is
    // listed here, so a new configurable field needs its own value in this table.
    const json components[] = {
        {{"type", "LocTextScr"}, {"key", "menu_upload"}, {"isUI", false}},
        {{"type", "MyEventOn"},
         {"timeWaitAwake", 1.5},
         {"timeWaitonEnable", 2.5},
         {"timeWaitonDisable", 3.5}},
        {{"type", "MyEventTimer"}, {"timer", 4.0}, {"isLoop", true}},
        {{"type", "MyDestroyTimerScr"}, {"timer", 9.0}},
        {{"type", "MyDisableTimerScr"}, {"timer", 7.0}, {"random", 0.5}},
        {{"type", "MySetByTimerScr"}, {"time", 2.0}, {"disableAtStart", true}, {"enabGo", false}},
        {{"type", "MyCompanentActivationScr"}, {"time", 3.0}},
        {{"type", "SetGameObjectByTimerScr"}, {"times", {1.0, 2.0}}},
        {{"type", "MySwitchGObyTimer"}, {"time", 2.0}},
        {{"type", "MyPool"}, {"objectToPool", "pool/bullet"}, {"size", 2}},
        {{"type", "PoolManager"}, {"pools", {{{"tag", "t"}, {"prefab", "pool/boom"}, {"size", 1}}}}},
        {{"type", "MyInstantiater"},
         {"fromStart", false},
         {"isRandom", false},
         {"sceneParent", true},
         {"sceneIsNull", false},
         {"timer", 3.0},
         {"minTime", 1.0}},
        {{"type", "GOsController"}, {"objects", json::array()}},
        {{"type", "CreateInLineScr"},
         {"count", 3},
         {"delta", {1.0, 2.0, 0.0}},
         {"autoLayer", false},
         {"firstLayer", 4}},
    };
    for (const json& c : components) {
        const std::string type = c["type"];
        // The holder is inactive so that waking up or a running timer cannot alter the fields
        // before they are read back.
        json node = {{"name", "holder"}, {"active", false}, {"components", json::array({c})}};
        qx::GameObject* go = nullptr;
        // A component that cannot be built ends the whole test, whereas a wrong field below is
        // reported and the loop goes on.
        ASSERT_NO_THROW(go = engine.InstantiateJson(node, "test")) << type;
        const json tree = engine.Serialize(go);
        const json& written = tree["components"][0];
        // Only fields given in the entry are compared, so further fields in the serialized form do
        // no harm.
        for (auto& [field, value] : c.items())
            EXPECT_EQ(written[field], value) << type << "." << field;
        engine.DestroyImmediate(go);
    }
}
