/*
 * Checks that a StoryMapLink can fill a script's field, named by text, with objects that came from
 * map records. Play loads a few records, the scripts are added to a host object, and the fixture
 * builds a link whose Link method is called by hand to give success or failure. The first test
 * follows the filled references back to the objects; the second reads the log to see that a
 * failure says what was not found.
 */
#include <gtest/gtest.h>

#include "mapdata/LoadMapFixture.h"
#include "platform/GameObject.h"
#include "story/Story12Captcha2.h"
#include "story/Story19Capcha.h"
#include "story/StoryMapLink.h"
#include "world/bots/BotMove.h"

namespace {
struct StoryMapLinkTest : LoadMapTest {
    StoryMapLink* Link(qx::GameObject* target, const char* component, const char* field, std::vector<int> ids,
                       const char* child = "") {
        // Built inactive: an awake link would try at once, before the test has set it up.
        qx::GameObject* go = engine.CreateGameObject("link");
        go->SetActive(false);
        auto* l = go->AddComponent<StoryMapLink>();
        l->target = target;
        l->component = component;
        l->field = field;
        l->records = std::move(ids);
        l->child = child;
        return l;
    }
};
} // namespace

TEST_F(StoryMapLinkTest, MapRecordsFillAScriptsReferenceAndListFields) {
    // The second number of each record is the id that the links use: 2, 3 and 20.
    Play({kHeader, "4;2;0;-1;20;2;;", "0;3;4;1;1;2;;", "48;20;2;0.4;1;1;;¶;5;11;¶;"});
    qx::GameObject* host = engine.CreateGameObject("chapter");
    auto* puzzle = host->AddComponent<Story12Captcha2>();
    auto* gate = host->AddComponent<StoryOnly::Story19ScrEnterToMama>();

    // The field holds a component, so the link must deliver the BotMove below record 20, not the
    // record's object.
    EXPECT_TRUE(Link(host, "Story12Captcha2", "bot", {20}, "body")->Link());
    ASSERT_NE(puzzle->bot.get(), nullptr);
    EXPECT_EQ(puzzle->bot.get(), Obj("20")->GetComponentInChildren<BotMove>());

    EXPECT_TRUE(Link(host, "Story19ScrEnterToMama", "toDisable", {3, 2})->Link());
    // The ids are given as 3, 2, out of numeric order: the list must keep the order of the link.
    ASSERT_EQ(gate->toDisable.size(), 2u);
    EXPECT_EQ(gate->toDisable[0].get(), Obj("3"));
    EXPECT_EQ(gate->toDisable[1].get(), Obj("2"));
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
}

TEST_F(StoryMapLinkTest, WhatIsMissingIsNamedInTheLog) {
    Play({kHeader, "4;2;0;-1;20;2;;", "48;20;2;0.4;1;1;;¶;5;11;¶;"});
    qx::GameObject* host = engine.CreateGameObject("chapter");
    host->AddComponent<Story12Captcha2>();
    struct Case {
        const char* component;
        const char* field;
        std::vector<int> ids;
        const char* child;
        const char* said;
    };
    // One way to fail per row: an unknown record, a record without that child, an unknown field, a
    // script the host does not have, and an empty id list.
    const Case cases[] = {
        {"Story12Captcha2", "bot", {21}, "body", "no record 21"},
        {"Story12Captcha2", "bot", {20}, "wheel", "no record 20 with wheel"},
        {"Story12Captcha2", "robot", {20}, "body", "no Story12Captcha2.robot"},
        {"Story11Scr", "sts", {2}, "", "no Story11Scr.sts"},
        {"Story12Captcha2", "bot", {}, "", "no record ids"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // The cases share one log, so the count shows that this one wrote a line of its own;
        // otherwise the last line could be left from the case before.
        const size_t before = log.Lines().size();
        EXPECT_FALSE(Link(host, c.component, c.field, c.ids, c.child)->Link());
        ASSERT_GT(log.Lines().size(), before);
        EXPECT_NE(log.Lines().back().text.find(c.said), std::string::npos) << log.Lines().back().text;
        EXPECT_EQ(log.Lines().back().level, qx::LogLevel::Error);
    }
}
