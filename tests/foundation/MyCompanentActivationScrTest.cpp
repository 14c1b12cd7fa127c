#include "foundation/MyCompanentActivationScr.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeTargets.h"
#include "platform/Engine.h"

using nlohmann::json;

namespace {

class MyCompanentActivationScrTest : public ::testing::Test {
protected:
    qx::Engine engine;
};

} // namespace

TEST_F(MyCompanentActivationScrTest, EnablesTheListedBehavioursAfterItsTime) {
    json node = {
        {"name", "root"},
        {"components",
         {{{"type", "MyCompanentActivationScr"},
           {"time", 0.5},
           {"mas",
            {{{"target", "a"}, {"component", "PooledProbe"}},
             "b",
             {{"target", "a"}, {"component", "Probe"}}}}}}},
        {"children",
         {{{"name", "a"},
           {"components",
            {{{"type", "Probe"}, {"enabled", false}}, {{"type", "PooledProbe"}, {"enabled", false}}}}},
          {{"name", "b"}, {"components", {{{"type", "Probe"}, {"enabled", false}}}}}}}};
    auto* root = engine.InstantiateJson(node, "test");
    auto* a = root->transform()->Find("a")->gameObject();
    auto* b = root->transform()->Find("b")->gameObject();
    const auto& mas = root->GetComponent<MyCompanentActivationScr>()->mas;
    ASSERT_EQ(mas.size(), 3u);
    EXPECT_EQ(mas[0].get(), a->GetComponent<PooledProbe>()) << "the named component, not the first";
    EXPECT_EQ(mas[1].get(), b->GetComponent<Probe>()) << "a bare path names the first behaviour";

    engine.RunFrames(28);
    EXPECT_FALSE(a->GetComponent<PooledProbe>()->enabled());
    engine.RunFrames(4);
    EXPECT_TRUE(a->GetComponent<PooledProbe>()->enabled());
    EXPECT_TRUE(a->GetComponent<Probe>()->enabled());
    EXPECT_TRUE(b->GetComponent<Probe>()->enabled());
}

TEST_F(MyCompanentActivationScrTest, ALinkToAMissingComponentIsAContentError) {
    json node = {{"name", "root"},
                 {"components",
                  {{{"type", "MyCompanentActivationScr"},
                    {"mas", {{{"target", ""}, {"component", "PooledProbe"}}}}}}}};
    EXPECT_THROW(engine.InstantiateJson(node, "test"), qx::ContentError);
}
