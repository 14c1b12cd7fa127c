/*
 * Checks three lobby scripts through what they leave on their objects: the coloured player list,
 * the name labels and the touch markers. The list is rebuilt under many random seeds, and Lines
 * cuts its rich text back into pairs of colour and text so that rows can be compared. The labels
 * share a static counter, and the touch test changes the global screen size and input, so the
 * fixture's destructor puts these back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "foundation/MyConst.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/render/TextMesh.h"
#include "story/Story19PlayerList.h"

using namespace qx;
using StoryOnly::Story19PlayerList;
using StoryOnly::Story19RandomNameFromList;
using StoryOnly::Story19TouchShow;

namespace {
struct Lobby : ::testing::Test {
    Lobby() { Input::Reset(); }
    ~Lobby() override {
        Input::Reset();
        Screen::width = 1920;
        Screen::height = 1080;
        Story19RandomNameFromList::allIds = 0;
    }
    Engine engine;
};

// The list's lines: mark and name, with the colour each line was written in.
std::vector<std::pair<std::string, std::string>> Lines(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t at = 0;
    // A row in colour FFFF00FF that reads (!) Robo gives the pair "FFFF00FF", "(!) Robo"; 8 is the
    // length of the tag's opening before the colour. The last row may lack the blank line: end is
    // then npos, substr runs to the end of the text and the next find ends the loop.
    while ((at = text.find("<color=#", at)) != std::string::npos) {
        const size_t close = text.find('>', at);
        const size_t end = text.find("\n\n", close);
        out.emplace_back(text.substr(at + 8, close - at - 8), text.substr(close + 1, end - close - 1));
        at = end;
    }
    return out;
}
} // namespace

TEST_F(Lobby, TheListShowsEighteenOfTheNicknamesOnceEachWithTheColourOfTheirMark) {
    GameObject* board = engine.CreateGameObject("board");
    board->SetActive(false);
    board->AddComponent<TextMesh>();
    auto* list = board->AddComponent<Story19PlayerList>();
    list->playername = "Robo";
    // Indexed by role: 0 for the player, 1 for (x) and the maker's row, 2 for (o) and the closing
    // row, 3 for (z). Half grey is written as 80, since 0.5 x 255 = 127.5 is rounded up to 128.
    list->clrs = {Color{1, 1, 0, 1}, Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}};
    const std::map<std::string, std::string> colourOf = {
        {"(x) ", "FF0000FF"}, {"(o) ", "00FF00FF"}, {"(z) ", "808080FF"}};
    const std::set<std::string> nicks(MyConst::PLAYER_NICKS_FOR_STORY.begin(), MyConst::PLAYER_NICKS_FOR_STORY.end());
    std::set<std::string> orders;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        list->Build();
        const auto lines = Lines(board->GetComponent<TextMesh>()->text);
        ASSERT_EQ(lines.size(), 21u) << "the player, the maker, eighteen names and the closing line";
        EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"FFFF00FF", "(!) Robo"}));
        EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"FF0000FF", "(x) Olvarind"}));
        EXPECT_EQ(lines[20], (std::pair<std::string, std::string>{"00FF00FF", "..."}));
        std::set<std::string> seen;
        std::string order;
        for (size_t i = 2; i < 20; ++i) {
            // The mark takes four characters with its space, so "(x) Olvarind" would split into
            // "(x) " and "Olvarind".
            const std::string mark = lines[i].second.substr(0, 4), name = lines[i].second.substr(4);
            ASSERT_TRUE(colourOf.count(mark)) << lines[i].second;
            EXPECT_EQ(lines[i].first, colourOf.at(mark)) << lines[i].second;
            EXPECT_TRUE(nicks.count(name)) << name;
            EXPECT_TRUE(seen.insert(name).second) << name << " twice";
            order += name + ",";
        }
        orders.insert(order);
    }
    // Chance may repeat an order, so 26 different ones out of 30 seeds are enough.
    EXPECT_GT(orders.size(), 25u) << "a new order on every visit";
}

TEST_F(Lobby, NameLabelsTakeTheNicknamesInOrderAndWrapAfterTheLast) {
    const size_t count = MyConst::PLAYER_NICKS_FOR_STORY.size();
    // Two labels more than there are names, so the last two take names 0 and 1 again. Each label
    // is activated after its text mesh is in place, and the name is expected at once, without a
    // frame.
    for (size_t i = 0; i < count + 2; ++i) {
        GameObject* g = engine.CreateGameObject("label");
        g->SetActive(false);
        auto* text = g->AddComponent<TextMesh>();
        g->AddComponent<Story19RandomNameFromList>();
        g->SetActive(true);
        EXPECT_EQ(text->text, MyConst::PLAYER_NICKS_FOR_STORY[i % count]) << i;
    }
}

TEST_F(Lobby, TouchMarkersFollowTheFirstFourFingers) {
    Screen::width = 1000;
    Screen::height = 500;
    GameObject* area = engine.CreateGameObject("screen");
    area->SetActive(false);
    auto* show = area->AddComponent<Story19TouchShow>();
    show->size = {6, 3};
    // Five markers for a limit of four: the last stays hidden because of the limit, not for want
    // of an object.
    for (int k = 0; k < 5; ++k) {
        GameObject* m = engine.CreateGameObject("marker");
        m->transform()->SetParent(area->transform());
        m->SetActive(false);
        show->objects.emplace_back(m);
    }
    area->SetActive(true);
    auto marker = [&](int k) { return show->objects[static_cast<size_t>(k)].get(); };

    // Pixels are scaled to the area: 100 of 1000 across a width of 6 is 0.6, and 250 of 500 over a
    // height of 3 is 1.5.
    for (int f = 0; f < 5; ++f) Input::FeedTouch(f, {100.f * static_cast<float>(f + 1), 250}, true);
    engine.Step();
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(marker(k)->activeSelf()) << k;
        EXPECT_NEAR(marker(k)->transform()->localPosition().x, 0.6f * static_cast<float>(k + 1), 1e-4f);
        EXPECT_NEAR(marker(k)->transform()->localPosition().y, 1.5f, 1e-4f);
    }
    EXPECT_FALSE(marker(4)->activeSelf()) << "a fifth finger has no marker";

    // 500 of 1000 gives 3 and 100 of 500 gives 0.6. Finger 2 is not fed again and stays at pixel
    // 300, which is 1.8.
    Input::FeedTouch(1, {500, 100}, true);  // finger 1 moves, the others stay still
    engine.Step();
    EXPECT_NEAR(marker(1)->transform()->localPosition().x, 3.f, 1e-4f);
    EXPECT_NEAR(marker(1)->transform()->localPosition().y, 0.6f, 1e-4f);
    EXPECT_NEAR(marker(2)->transform()->localPosition().x, 1.8f, 1e-4f) << "a still finger leaves its marker";

    Input::FeedTouch(0, {100, 250}, false);
    engine.Step();
    EXPECT_FALSE(marker(0)->activeSelf()) << "a lifted finger takes its marker away";
}
