/*
 * Checks the list that turns a vector of records into menu rows, for floors, maps and accounts. A
 * test builds a bare list with MakeList() and calls CreateList(), which makes one row per record
 * and hands the record to the row's component. GetList() then gives the rows in record order, and
 * the tests read their child texts, change them through the row component or click their buttons.
 * Handlers given to AddOnClick() keep the record that a row holds at that moment, so a list is
 * filled first and bound after. The last two tests take the filled rows further, to the room
 * counter and to the menu windows.
 */
#include "ui/UiFixture.h"

#include "menus/AccountsButtonScr.h"
#include "menus/FloorMapButtonScr.h"
#include "menus/ListOfButtons.h"
#include "menus/MapButtonForFloor.h"
#include "menus/MenuWindows.h"
#include "menus/PopulationOfLIftRoom.h"
#include "platform/net/NetValue.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace qx;

class ListOfButtonsTest : public UiTest {
protected:
    // The component is added to a plain object, so _content, the parent of the rows, and
    // rowTemplate are set by hand before the first fill. The template also decides which component
    // a row carries, and so which record type can fill it: MapRow goes with strings, FloorRow with
    // FloorInfo and AccountRow with PlayerAccountInfo.
    ListOfButtons* MakeList(const std::string& row) {
        GameObject* view = Rect("list", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 600});
        GameObject* content = Rect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* list = view->AddComponent<ListOfButtons>();
        list->_content = content->transform();
        list->rowTemplate = row;
        return list;
    }
    static FloorInfo Floor(int id, const std::string& name, bool liked) {
        FloorInfo f;
        f.id = id;
        f.name = name;
        f.owner_login = "owner" + std::to_string(id);
        f.updated_at = "2026-12-0" + std::to_string(id);
        f.likes_count = id * 10;
        f.downloads_count = id * 3;
        f.player_like = liked;
        return f;
    }
    // Looks at direct children only. A missing child gives a text such as (no likes), so a check
    // fails with a readable message and cannot match an empty label.
    static std::string Label(GameObject* row, const char* child) {
        for (Transform* t : row->transform()->Children())
            if (t->gameObject()->name == child) return t->gameObject()->GetComponent<Text>()->text;
        return "(no " + std::string(child) + ")";
    }
};

TEST_F(ListOfButtonsTest, FloorRowsFillInOrderAndShowTheLikedMark) {
    ListOfButtons* list = MakeList("menu/rows/FloorRow");
    list->CreateList(std::vector<FloorInfo>{Floor(4, "Spikes", true), Floor(7, "Ice run", false)});
    ASSERT_EQ(list->GetList().size(), 2u);
    GameObject* first = list->GetList()[0].get();
    GameObject* second = list->GetList()[1].get();
    EXPECT_EQ(Label(first, "name"), "Spikes");
    EXPECT_EQ(Label(first, "floor"), "4");
    EXPECT_EQ(Label(first, "owner"), "owner4");
    EXPECT_EQ(Label(first, "likes"), "40");
    EXPECT_EQ(Label(first, "downloads"), "12");
    EXPECT_EQ(Label(first, "time"), "2026-12-04");
    EXPECT_EQ(Label(second, "name"), "Ice run");
    auto* row1 = first->GetComponent<FloorMapButtonScr>();
    auto* row2 = second->GetComponent<FloorMapButtonScr>();
    EXPECT_TRUE(row1->star->activeSelf());
    EXPECT_FALSE(row2->star->activeSelf());
    EXPECT_EQ(row2->GetId(), 7);
    // A column: the second row stands under the first.
    EXPECT_LT(RectTransform::Of(second)->anchoredPosition.y, RectTransform::Of(first)->anchoredPosition.y);

    // AddPlayers sums up, so 2 and 3 show 5. Clear leaves the label blank, not 0.
    row1->AddPlayers(2);
    row1->AddPlayers(3);
    EXPECT_EQ(Label(first, "players"), "5");
    row1->Clear();
    EXPECT_EQ(Label(first, "players"), "");
    row1->SetPlayers(9);
    EXPECT_EQ(Label(first, "players"), "9");

    // The fields are texts: the first, 1, turns the liked star on, 33 is the download count and 21
    // the like count. They replace the 70 likes and the hidden star that floor 7 started with.
    AllMapLikeDBInfo summary{"1", "33", "21"};
    row2->AddInfo(nullptr);  // a missing reply changes nothing
    EXPECT_EQ(Label(second, "likes"), "70");
    row2->AddInfo(&summary);
    EXPECT_EQ(Label(second, "likes"), "21");
    EXPECT_EQ(Label(second, "downloads"), "33");
    EXPECT_TRUE(row2->star->activeSelf());
}

TEST_F(ListOfButtonsTest, FillsReplaceEveryChildOfTheContent) {
    ListOfButtons* list = MakeList("menu/rows/MapRow");
    // A child that the list did not make. A fill clears the whole content, so this one has to go
    // too.
    GameObject* stranger = engine.CreateGameObject("stranger", list->_content.get());
    // The reference turns empty once its object is destroyed, so the test can still ask about the
    // object afterwards.
    Ref<GameObject> strangerRef(stranger);
    list->CreateList(std::vector<std::string>{"a", "b", "c"});
    std::vector<Ref<GameObject>> firstRows = list->GetList();
    list->CreateList(std::vector<std::string>{"x", "y"});  // the same frame
    // GetList() must name the new rows at once, before any step. The old rows and the stranger are
    // checked after the step, when their destruction has been carried out.
    ASSERT_EQ(list->GetList().size(), 2u);
    EXPECT_EQ(list->GetList()[1]->GetComponent<MapButtonForFloor>()->GetInfo(), "y");
    engine.Step();
    EXPECT_FALSE(strangerRef);
    for (auto& r : firstRows) EXPECT_FALSE(r);
    EXPECT_EQ(list->_content->childCount(), 2);

    // An empty vector is a valid fill: it removes the two rows and adds none.
    list->CreateList(std::vector<std::string>{});
    engine.Step();
    EXPECT_TRUE(list->GetList().empty());
    EXPECT_EQ(list->_content->childCount(), 0);
}

TEST_F(ListOfButtonsTest, ClickActionsGetTheRecordHeldWhenBound) {
    ListOfButtons* list = MakeList("menu/rows/MapRow");
    list->CreateList(std::vector<std::string>{"first", "second"});
    std::vector<std::string> heard;
    list->AddOnClick<std::string>([&](const std::string& s) { heard.push_back(s); });
    GameObject* row = list->GetList()[1].get();
    // The record changes after binding, yet the click still reports "second", because the handler
    // works with the value taken at AddOnClick().
    row->GetComponent<MapButtonForFloor>()->SetInfo("renamed");
    row->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    // A second AddOnClick() joins the first instead of replacing it, so one click runs both in the
    // order they were bound.
    list->AddOnClick<std::string>([&](const std::string& s) { heard.push_back(s + "!"); });
    heard.clear();
    list->GetList()[0]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first!"})) << "bindings add up";

    // Rows without the record type's component stay unfilled and unbound.
    heard.clear();
    // These rows were made for strings and have no component for FloorInfo. The call must bind
    // nothing, and the click runs just the two earlier handlers.
    list->AddOnClick<FloorInfo>([&](const FloorInfo&) { heard.push_back("floor"); });
    list->GetList()[0]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first!"}));
}

TEST_F(ListOfButtonsTest, AccountRowsTakeTheirPlaceColour) {
    ListOfButtons* list = MakeList("menu/rows/AccountRow");
    PlayerAccountInfo a;
    a.login = "ann";
    a.starsCount = 17;
    list->CreateList(std::vector<PlayerAccountInfo>{a, a, a, a});
    std::vector<AccountsButtonScr*> rows;
    for (auto& r : list->GetList()) rows.push_back(r->GetComponent<AccountsButtonScr>());
    EXPECT_EQ(rows[0]->loginTMP->text, "ann");
    EXPECT_EQ(rows[0]->starsTMP->text, "17");
    // Both colours are read before any SetColorType() call. All rows come from the same template,
    // so the disabled colour of row 3 serves as the expected one for the other three as well.
    const Color before = rows[3]->loginTMP->color;
    const Color disabled = rows[3]->GetComponent<Button>()->disabledColor;
    const Color want[] = {rows[0]->colorGold, rows[1]->colorSilver, rows[2]->colorBronze};
    // Places count from 0: gold, silver, bronze. A place colours the login, the stars and the
    // button's normal colour, but has to leave the disabled colour alone.
    for (int place = 0; place < 3; ++place) {
        rows[place]->SetColorType(place);
        EXPECT_EQ(rows[place]->loginTMP->color, want[place]) << place;
        EXPECT_EQ(rows[place]->starsTMP->color, want[place]) << place;
        EXPECT_EQ(rows[place]->GetComponent<Button>()->normalColor, want[place]) << place;
        EXPECT_EQ(rows[place]->GetComponent<Button>()->disabledColor, disabled) << place;
    }
    // Place 3 is the first without a medal colour, so the login keeps the colour it had and the
    // button stays white.
    rows[3]->SetColorType(3);
    EXPECT_EQ(rows[3]->loginTMP->color, before);
    EXPECT_EQ(rows[3]->GetComponent<Button>()->normalColor, Color::white());
}

TEST_F(ListOfButtonsTest, FloorRowsShowThePlayersInTheirFloorsRooms) {
    ListOfButtons* list = MakeList("menu/rows/FloorRow");
    // Ids 12 and 120 begin alike on purpose: the players of floor_12 must not reach the row of
    // floor 120.
    list->CreateList(std::vector<FloorInfo>{Floor(12, "a", false), Floor(7, "b", false), Floor(120, "c", false)});
    // The counter lives apart from the list and works on the rows in floorList, so they are handed
    // to it here.
    auto* counter = engine.CreateGameObject("population")->AddComponent<PopulationOfLIftRoom>();
    for (auto& row : list->GetList()) counter->floorList.emplace_back(row->GetComponent<FloorMapButtonScr>());
    auto room = [](const std::string& map, int players) {
        NetRoomInfo r;
        r.name = map + "_room";
        r.playerCount = players;
        r.props["map"] = NetValue(map);
        return r;
    };
    // A room can come without a map property; its 9 players must not land on any row.
    NetRoomInfo noMap;
    noMap.playerCount = 9;
    // Only floor_ followed by a number and nothing else counts. Row 7 therefore shows 5, and not 5
    // + 6 = 11 with floor_7x added in.
    counter->SetButtonsOnlineInfo({room("floor_12", 3), room("floor_7", 5), room("story_7", 8), room("floor_", 4),
                                   room("floor_7x", 6), room("cm7", 2), noMap});
    EXPECT_EQ(Label(list->GetList()[0].get(), "players"), "3");
    EXPECT_EQ(Label(list->GetList()[1].get(), "players"), "5") << "floor_7 is long enough; story and odd names are not floors";
    EXPECT_EQ(Label(list->GetList()[2].get(), "players"), "");
}

TEST_F(ListOfButtonsTest, AFloorRowOpensTheFloorWindowInPlaceOfTheBrowser) {
    GameObject* holder = engine.CreateGameObject("windows");
    // The holder stays inactive until the three windows are set, so MenuWindows first becomes
    // active with its fields filled.
    holder->SetActive(false);
    auto* windows = holder->AddComponent<MenuWindows>();
    windows->lift = engine.CreateGameObject("lift");
    windows->account = engine.CreateGameObject("account");
    windows->floor = engine.CreateGameObject("floor");
    // The floor window starts hidden, so finding it shown at the end proves that the click opened
    // it.
    windows->floor->SetActive(false);
    holder->SetActive(true);
    ListOfButtons* list = MakeList("menu/rows/FloorRow");
    list->CreateList(std::vector<FloorInfo>{Floor(3, "x", false)});
    // The row was given no link to MenuWindows, so its click has to reach the windows by itself
    // and swap them.
    list->GetList()[0]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(windows->lift->activeSelf());
    EXPECT_FALSE(windows->account->activeSelf());
    EXPECT_TRUE(windows->floor->activeSelf());
}
