#include "foundation/GOsController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"

namespace {

class GOsControllerTest : public ::testing::Test {
protected:
    qx::Engine engine;
    GOsController* c = engine.CreateGameObject("ctl")->AddComponent<GOsController>();

    void Reset(const std::string& states) {
        c->objects.clear();
        for (char s : states) {
            auto* go = engine.CreateGameObject("o");
            go->SetActive(s == '1');
            c->objects.emplace_back(go);
        }
    }
    std::string States() const {
        std::string s;
        for (auto& o : c->objects)
            s += o ? (o->activeSelf() ? '1' : '0') : 'x';
        return s;
    }
};

} // namespace

TEST_F(GOsControllerTest, SwitchesByIndexOrAll) {
    struct Case {
        const char* name;
        const char* before;
        std::function<void(GOsController*)> act;
        const char* after;
    };
    const Case cases[] = {
        {"set one on", "000", [](GOsController* g) { g->SetObject(1, true); }, "010"},
        {"set outside the list", "010",
         [](GOsController* g) {
             g->SetObject(3, false);
             g->SetObject(-1, false);
         },
         "010"},
        {"only one", "111", [](GOsController* g) { g->ActivateObjectOnly(2); }, "001"},
        {"only -1: none", "111", [](GOsController* g) { g->ActivateObjectOnly(-1); }, "000"},
        {"only past the end: none", "101", [](GOsController* g) { g->ActivateObjectOnly(3); }, "000"},
        {"all on", "010", [](GOsController* g) { g->SetAll(true); }, "111"},
        {"switch all", "110", [](GOsController* g) { g->SwitchAll(); }, "001"},
    };
    for (const Case& k : cases) {
        Reset(k.before);
        k.act(c);
        EXPECT_EQ(States(), k.after) << k.name;
    }
}

TEST_F(GOsControllerTest, DestroyedEntriesAreSkipped) {
    Reset("000");
    engine.DestroyImmediate(c->objects[1].get());
    c->SetAll(true);
    c->SwitchAll();
    c->SetObject(1, true);
    EXPECT_EQ(States(), "0x0");
}
