// The lobby's room list: which rooms get a button, what a removal takes away, and the floor counters.
#include <gtest/gtest.h>

#include "menus/FloorMapButtonScr.h"
#include "menus/RoomButtonScr.h"
#include "menus/RoomListMenuScr.h"
#include "multiplayer/RoomProps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "support/TempDataFolder.h"

namespace {

// Every room gets maxPlayers 8, so each expected label ends in "/8"; a removal is the same record
// with removed set to true.
qx::NetRoomInfo Room(const std::string& name, int players, qx::NetProps props, bool removed = false) {
    qx::NetRoomInfo r;
    r.name = name;
    r.playerCount = players;
    r.maxPlayers = 8;
    r.props = std::move(props);
    r.removed = removed;
    return r;
}

struct RoomListTest : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;
    RoomListMenuScr* list = nullptr;
    qx::Text* count = nullptr;
    qx::Text* floors = nullptr;

    void SetUp() override {
        qx::GameObject* go = engine.CreateGameObject("rooms");
        count = engine.CreateGameObject("count")->AddComponent<qx::Text>();
        floors = engine.CreateGameObject("floors")->AddComponent<qx::Text>();
        list = go->AddComponent<RoomListMenuScr>();
        list->countOfRoomText = count;
        list->countOfFloors = floors;
    }
    // An update is a set of changes, not the full list: rooms it leaves out stay known, as the
    // later "fun" update shows. The engine step comes before any check, so work the menu puts off
    // to a frame is done by then.
    void Update(const std::vector<qx::NetRoomInfo>& rooms) {
        list->OnRoomListUpdate(rooms);
        engine.Step();
    }
    // Empty entries of _list are skipped, so the result holds the labels of live buttons in list
    // order.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (auto& b : list->_list)
            if (b) out.push_back(b->_text->text);
        return out;
    }
};

TEST_F(RoomListTest, TeamRoomsGetButtonsSoloRoomsOnlyCountAndRemovalsTakeBoth) {
    // An empty update still writes the counter, "0" in white; the amber checked further down goes
    // with a count above zero.
    Update({});
    EXPECT_EQ(count->text, "0");
    EXPECT_EQ(count->color, (qx::Color{1, 1, 1, 1}));

    // One room of each kind: mode 1, mode 0 and no mode at all. The mode 0 room enters allRooms
    // but gets no button and is left out of the number shown, hence 3 rooms and a count of 2.
    Update({Room("fun", 3, {{"map", "bridge"}, {"mode", 1}}), Room("s1", 2, {{"map", "floor_12"}, {"mode", 0}}),
            Room("old", 1, {{"map", "x"}})});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"fun(bridge) - 3/8", "old(x) - 1/8"}))
        << "a room without a mode is listed too";
    EXPECT_EQ(list->allRooms.size(), 3u);
    EXPECT_EQ(count->text, "2");
    EXPECT_EQ(count->color, (qx::Color{1, 0.74f, 0, 1}));

    // A room seen again keeps its first description in the list.
    Update({Room("fun", 5, {{"map", "elsewhere"}, {"mode", 1}})});
    EXPECT_EQ(list->allRooms.size(), 3u);
    EXPECT_EQ(list->allRooms.front().props.at("map").asString(), "bridge");

    // The removal of "fun" carries no properties, so the room has to be found by its name. Of
    // three rooms one stays, and as "s1" was never in the count, that drops by one, from 2 to 1.
    Update({Room("s1", 0, {{"mode", 0}}, true), Room("fun", 0, {}, true)});
    EXPECT_EQ(Labels(), std::vector<std::string>{"old(x) - 1/8"});
    EXPECT_EQ(list->allRooms.size(), 1u);
    EXPECT_EQ(count->text, "1");
}

TEST_F(RoomListTest, FloorRoomsFeedTheFloorCounters) {
    Update({Room("a", 2, {{"map", "floor_12"}, {"mode", 0}}), Room("b", 3, {{"map", "floor_12"}, {"mode", 0}}),
            Room("c", 4, {{"map", "floor_"}, {"mode", 0}}), Room("d", 1, {{"map", "floor_x"}, {"mode", 0}}),
            Room("e", 6, {{"map", "solocm3"}, {"mode", 0}})});
    EXPECT_EQ(floors->text, "6") << "2 + 3 + 1: a bare \"floor_\" and other levels do not count";
    const auto& population = list->GetFloorByPopulation();
    // The key is the text after "floor_", kept as a string, so "x" has its own entry. Floor 12
    // sums its two rooms, 2 + 3 = 5.
    EXPECT_EQ(population, (std::map<std::string, int>{{"12", 5}, {"x", 1}}));

    auto row = [&](const char* name, int id) {
        qx::GameObject* go = engine.CreateGameObject(name);
        auto* r = go->AddComponent<FloorMapButtonScr>();
        r->floorInfo.id = id;
        r->playerOnFloor = go->AddComponent<qx::Text>();
        return r;
    };
    FloorMapButtonScr* twelve = row("twelve", 12);
    FloorMapButtonScr* zero = row("zero", 0);
    // The rows are matched by number and take the count of a single room, so row 12 shows 3 here
    // and not the 5 of the population map.
    list->AskAboutThisFloors({twelve, zero});
    EXPECT_EQ(twelve->playerOnFloor->text, "3") << "the later room of a floor gives the row its count";
    EXPECT_EQ(zero->playerOnFloor->text, "1") << "\"floor_x\" reads as floor 0";
}

} // namespace
