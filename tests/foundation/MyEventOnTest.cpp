/*
 * Builds objects from JSON whose events call a Probe component, then compares the Probe's log with
 * the expected order of firings. The first tests step the engine at 60 frames a second to time the
 * enable, awake and disable events. The trigger tests install a predicate that picks the hero's
 * collider, first calling the handlers directly and then letting physics produce the contacts.
 */
#include "foundation/MyEventOn.h"
#include "foundation/MyEventOnTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FakeTargets.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

using nlohmann::json;
using Strings = std::vector<std::string>;

namespace {

// Builds a listener list with one call to Probe's Note; the bound argument is the word that ends
// up in the log.
json Note(const char* what) {
    return json::array({{{"target", ""}, {"component", "Probe"}, {"method", "Note"}, {"arg", what}}});
}

class MyEventOnTest : public ::testing::Test {
protected:
    // The log is reached through a static call and outlives each fixture, so entries of an earlier
    // test have to be cleared.
    MyEventOnTest() { Probe::Log().clear(); }
    qx::Engine engine;

    qx::GameObject* Make(float waitAwake, float waitEnable, float waitDisable) {
        json node = {{"name", "evented"},
                     {"components",
                      {{{"type", "Probe"}},
                       {{"type", "MyEventOn"},
                        {"timeWaitAwake", waitAwake},
                        {"onAwake", Note("awake")},
                        {"timeWaitonEnable", waitEnable},
                        {"onEnable", Note("enable")},
                        {"timeWaitonDisable", waitDisable},
                        {"onDisable", Note("disable")}}}}};
        return engine.InstantiateJson(node, "test");
    }
};

} // namespace

TEST_F(MyEventOnTest, WithoutDelaysEnableFiresBeforeAwake) {
    auto* go = Make(0, 0, 0);
    engine.Step();
    EXPECT_EQ(Probe::Log(), (Strings{"enable", "awake"}));
    go->SetActive(false);
    go->SetActive(true);
    // Activating again logs a second "enable" but no second "awake".
    EXPECT_EQ(Probe::Log(), (Strings{"enable", "awake", "disable", "enable"}));
}

TEST_F(MyEventOnTest, DelayedFiringsComeLaterAndSurviveDeactivation) {
    auto* go = Make(0.5f, 0.25f, 0.5f);
    // 10 frames are 0.17 s, short of the 0.25 s enable delay, so nothing has fired yet.
    engine.RunFrames(10);
    EXPECT_TRUE(Probe::Log().empty());
    engine.RunFrames(10); // 0.33 s
    EXPECT_EQ(Probe::Log(), (Strings{"enable"}));
    engine.RunFrames(15); // 0.58 s
    EXPECT_EQ(Probe::Log(), (Strings{"enable", "awake"}));

    go->SetActive(false);
    // 25 frames are 0.42 s, still below the 0.5 s disable delay; the next 10 bring it to 0.58 s.
    engine.RunFrames(25);
    EXPECT_EQ(Probe::Log().size(), 2u);
    engine.RunFrames(10);
    EXPECT_EQ(Probe::Log().back(), "disable") << "fires while the object is inactive";
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(MyEventOnTest, ADelayedFiringDiesWithTheComponent) {
    auto* go = Make(0, 0, 0.2f);
    engine.Step();
    // Drops the enable and awake entries, so that whatever is logged later can only come from the
    // destruction.
    Probe::Log().clear();
    engine.DestroyImmediate(go);
    // 30 frames are 0.5 s, well beyond the 0.2 s after which a pending "disable" would have fired.
    engine.RunFrames(30);
    EXPECT_TRUE(Probe::Log().empty());
}

TEST_F(MyEventOnTest, TriggerEventsOnlyForTheLocalHeroBody) {
    json node = {{"name", "zone"},
                 {"components",
                  {{{"type", "Probe"}},
                   {{"type", "MyEventOnTrigger"},
                    {"onTriggerEnterEvent", Note("in")},
                    {"onTriggerExitEvent", Note("out")}}}}};
    auto* trigger = engine.InstantiateJson(node, "test")->GetComponent<MyEventOnTrigger>();
    // The two ints only lend distinct addresses: the predicate below compares pointers and never
    // looks inside a collider.
    int heroBody = 0, hook = 0;
    auto* hero = reinterpret_cast<qx::Collider2D*>(&heroBody);
    auto* other = reinterpret_cast<qx::Collider2D*>(&hook);

    // The predicate is static and shared by all triggers, so the test sets it at the start and
    // resets it before its captured pointer goes stale.
    MyEventOnTrigger::isLocalHeroBody = nullptr;
    trigger->OnTriggerEnter2D(hero);
    EXPECT_TRUE(Probe::Log().empty()) << "no hero test installed: nothing counts";

    MyEventOnTrigger::isLocalHeroBody = [hero](qx::Collider2D* c) { return c == hero; };
    trigger->OnTriggerEnter2D(other);
    trigger->OnTriggerEnter2D(nullptr);
    trigger->OnTriggerEnter2D(hero);
    trigger->OnTriggerExit2D(other);
    trigger->OnTriggerExit2D(hero);
    MyEventOnTrigger::isLocalHeroBody = nullptr;
    EXPECT_EQ(Probe::Log(), (Strings{"in", "out"}));
}

// Real trigger contacts: a hero body and another body each fly through the zone.
TEST_F(MyEventOnTest, TriggerZoneSeesTheHeroFlyThrough) {
    json node = {{"name", "zone"},
                 {"components",
                  {{{"type", "Probe"}},
                   {{"type", "BoxCollider2D"}, {"size", {2, 2}}, {"isTrigger", true}},
                   {{"type", "MyEventOnTrigger"},
                    {"onTriggerEnterEvent", Note("in")},
                    {"onTriggerExitEvent", Note("out")}}}}};
    engine.InstantiateJson(node, "test");
    // With the zone spanning x from -1 to 1, a box starting at -4 with speed 8 touches it after
    // about 2.75 / 8 = 0.34 s and leaves after 5.25 / 8 = 0.66 s. At y 0.5 and -0.5 the boxes are
    // 0.5 apart, so they do not collide with each other.
    auto flier = [&](const char* name, float y) {
        auto* go = engine.CreateGameObject(name);
        go->transform()->SetPosition({-4, y});
        auto* box = go->AddComponent<qx::BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        auto* rb = go->AddComponent<qx::Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity({8, 0});
        return box;
    };
    qx::Collider2D* hero = flier("hero", 0.5f);
    flier("crate", -0.5f);
    MyEventOnTrigger::isLocalHeroBody = [hero](qx::Collider2D* c) { return c == hero; };
    std::vector<Strings> seen;
    for (int i = 0; i < 90; ++i) {
        engine.Step();
        // Only changes of the log are kept, so the result shows that enter and exit came in
        // different steps and once each, starting from the empty log.
        if (seen.empty() || seen.back() != Probe::Log()) seen.push_back(Probe::Log());
    }
    MyEventOnTrigger::isLocalHeroBody = nullptr;
    EXPECT_EQ(seen, (std::vector<Strings>{{}, {"in"}, {"in", "out"}}));
}
