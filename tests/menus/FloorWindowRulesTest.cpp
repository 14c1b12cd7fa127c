// The floor browser's and account windows' own rules, without a web service: what the windows
// decide from a reply, a record or a local file.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "menus/AccountPanels.h"
#include "menus/AccountWindow.h"
#include "menus/CreateRoomWindow.h"
#include "menus/FloorSelectionWindow.h"
#include "menus/FloorWindow.h"
#include "menus/Moderation.h"
#include "online/PlayerAccount.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Text.h"
#include "support/TempDataFolder.h"

namespace fs = std::filesystem;

// Checks what the floor and account windows decide, using hand-made records, replies and local
// files. The first tests call static functions with tables of inputs and need no scene. The scene
// tests build windows on inactive objects, hand them records, and read which buttons are on, which
// texts are shown and which files exist. The account, the current floor and the file root are
// static, so the fixture points the root at a temporary folder before each test and resets them
// all afterwards.
TEST(FloorWindowRules, TheLikesAFloorNeedsByTheFloorsHeld) {
    struct Case {
        int floors, likes;
        std::string block;
    };
    // An empty text means a new floor is allowed. With 3 floors, 29 likes are one short and give
    // "29 / 30", while 30 pass. The need does not simply grow: it is 120 at 8 floors but 15 at 9.
    // From 10 floors on the limit wins over likes, so even 100000 do not help.
    for (const Case& c : {Case{0, 0, ""}, Case{2, 0, ""}, Case{3, 29, "29 / 30"}, Case{3, 30, ""},
                          Case{8, 119, "119 / 120"}, Case{9, 14, "14 / 15"}, Case{9, 15, ""},
                          Case{10, 100000, qx::Localization::GetText("menu_max_floors")},
                          Case{14, 0, qx::Localization::GetText("menu_max_floors")}})
        EXPECT_EQ(AccountWindow::BlockReason(c.floors, c.likes), c.block) << c.floors << " floors, " << c.likes;
}

TEST(FloorWindowRules, PanelTextsFollowTheirOrderAndReplies) {
    struct Reg {
        const char *login, *password, *email, *message;
    };
    // Only the first missing field is reported, in the order login, password, email, so an empty
    // form asks just for the login.
    for (const Reg& r : {Reg{"", "", "", "Enter login"}, Reg{"", "pw", "e@x.org", "Enter login"},
                         Reg{"me", "", "e@x.org", "Enter password"}, Reg{"me", "pw", "", "Enter email"},
                         Reg{"me", "pw", "e@x.org", ""}})
        EXPECT_EQ(MenuRegister::Validate(r.login, r.password, r.email), r.message);
    const std::string email = "email", ok = "ok", nomail = "nomail";
    EXPECT_EQ(MenuForget::ResultText(&email), "WRONG EMAIL");
    EXPECT_EQ(MenuForget::ResultText(&ok), "CHECK EMAIL");
    EXPECT_EQ(MenuForget::ResultText(&nomail), "ERROR");
    // A null pointer stands for no reply and reads like a failed one.
    EXPECT_EQ(MenuForget::ResultText(nullptr), "ERROR");
    // States without a word of their own come back unchanged, as "7" does.
    for (const auto& [state, word] : std::vector<std::pair<std::string, std::string>>{
             {"0", "not conf"}, {"1", "conf"}, {"2", "shadow"}, {"3", "ban"}, {"7", "7"}, {"null", "null"}})
        EXPECT_EQ(Moderation::StateWord(state), word);
}

TEST(FloorWindowRules, FloorsByPlayersOnlineMostFirstTiesInListOrder) {
    auto room = [](std::string map, int players, bool removed = false) {
        qx::NetRoomInfo r;
        r.name = map + "-room";
        r.playerCount = players;
        r.removed = removed;
        r.props["map"] = qx::NetValue(map);
        return r;
    };
    // Rooms of floor 4 add up; rooms of no floor, of a bad number and removed rooms do not count.
    const std::vector<qx::NetRoomInfo> rooms{room("floor_7", 5), room("floor_3", 2), room("floor_4", 4),
                                             room("cm3", 8),     room("floor_x1", 9), room("floor_9", 9, true),
                                             room("floor_4", 5), room("floor_3", 3)};
    // Floor 4 has 4 + 5 = 9 players. Floors 7 and 3 tie at 5, the latter from 2 + 3, and 7 goes
    // first because its room appears earlier in the list.
    EXPECT_EQ(FloorSelectionWindow::FloorsByPopulation(rooms), (std::vector<int>{4, 7, 3}));
    EXPECT_TRUE(FloorSelectionWindow::FloorsByPopulation({}).empty());
}

class FloorWindowSceneRules : public ::testing::Test {
protected:
    void SetUp() override {
        // root() hands out a reference, so this assignment redirects every later file call that
        // uses relative paths such as otherfloor/12.
        MyFileManager::root() = (data.path / "maps").string();
        fs::create_directories(data.path / "maps" / "otherfloor");
        fs::create_directories(data.path / "maps" / "myfloor");
    }
    void TearDown() override {
        // These statics outlive the test; an account left here would make the next test's player
        // an owner.
        PlayerAccount::owner = nullptr;
        PlayerAccount::allOwnerInfo = nullptr;
        FloorWindow::floorInfo = nullptr;
        MyFileManager::root() = saved;
    }
    // The object is switched off before the component is added, so a test can fill in the window's
    // fields before it is shown.
    template <class T> T* Add(const char* name) {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    qx::GameObject* Object(const char* name) { return engine.CreateGameObject(name); }

    TempDataFolder data;
    // Read while the fixture is constructed, before SetUp changes the root, so TearDown can put
    // the earlier value back.
    std::string saved = MyFileManager::root();
    qx::Engine engine;
};

TEST_F(FloorWindowSceneRules, TheFloorGetsPlayDownloadOrUpdateFromItsFile) {
    auto* window = Add<FloorWindow>("floorW");
    // The loop goes over the addresses of the fields, so each button field gets an object of its
    // own.
    for (auto* b : {&window->bPlay, &window->bDownload, &window->bUpdate, &window->bWait}) *b = Object("b");
    window->ownerGo = Object("owner");
    const std::string text = "2;1;0;\n";
    FloorInfo f;
    f.id = 12;
    f.owner_id = 5;
    f.owner_login = "alice";
    // The record's hash comes from the same text that is later written to disk; that match is what
    // makes the floor playable.
    f.hash = MyFunc::CreateHash(text);
    // Names the first active button in the order play, download, update. The literals decay to
    // const char*, so the lambda has one return type and the results are compared as C strings.
    auto shows = [&](const FloorInfo& info) {
        window->Show(&info);
        if (window->bPlay->activeSelf()) return "play";
        if (window->bDownload->activeSelf()) return "download";
        if (window->bUpdate->activeSelf()) return "update";
        return "none";
    };
    // Another player's floor: missing, up to date, changed since.
    EXPECT_STREQ(shows(f), "download");
    EXPECT_FALSE(window->ownerGo->activeSelf());
    MyFileManager::createFile("otherfloor/12", text, true);
    EXPECT_STREQ(shows(f), "play");
    MyFileManager::createFile("otherfloor/12", text + "5;", true);
    // The extra "5;" changes the file's hash while the record keeps the old one, so an update is
    // offered.
    EXPECT_STREQ(shows(f), "update");
    // Never uploaded: the template is its file and plays at once.
    FloorInfo plain = f;
    plain.id = 13;
    plain.hash = MyConst::STANDART_FLOOR_HASH;
    EXPECT_STREQ(shows(plain), "play");
    // No file existed for floor 13, so showing the window is what created it.
    EXPECT_TRUE(MyFileManager::isExists("otherfloor/13"));
    // The player's own floor always plays, made from the template when missing.
    auto me = std::make_shared<PlayerAccountInfo>();
    // Matches the floor's owner_id of 5, which makes floor 12 the player's own.
    me->id = 5;
    me->login = "alice";
    PlayerAccount::owner = me;
    PlayerAccount::allOwnerInfo = std::make_shared<AccountAllInfo>();
    PlayerAccount::allOwnerInfo->playerAccountInfo = me;
    // The outdated otherfloor/12 no longer matters, because an own floor is read from myfloor.
    EXPECT_STREQ(shows(f), "play");
    EXPECT_TRUE(window->ownerGo->activeSelf());
    EXPECT_TRUE(MyFileManager::isExists("myfloor/12"));
    EXPECT_EQ(window->floorFileInfo.path, "myfloor/12");
    // A description of "null" is shown empty, also right after one with text.
    window->description = Object("d")->AddComponent<qx::Text>();
    f.description = "Climb up";
    window->Show(&f);
    EXPECT_EQ(window->description->text, "Climb up");
    f.description = "null";
    window->Show(&f);
    EXPECT_EQ(window->description->text, "");
    // Without a record: the offline own floor.
    PlayerAccount::owner = nullptr;
    PlayerAccount::allOwnerInfo = nullptr;
    window->Show(nullptr);
    EXPECT_EQ(FloorWindow::floorInfo->name, "Player floor");
    // The offline floor has the id -1, which also names its file, and it counts as the player's
    // own although no account is set.
    EXPECT_EQ(window->floorFileInfo.path, "myfloor/-1");
    EXPECT_TRUE(window->ownerGo->activeSelf());
}

TEST_F(FloorWindowSceneRules, PagesArrowsSortButtonsAndModeratorPages) {
    auto* list = Add<FloorSelectionWindow>("list");
    list->bLeft = Object("left");
    list->bRight = Object("right");
    list->textPage = Object("page")->AddComponent<qx::Text>();
    struct Case {
        int current, total;
        std::string text;
        bool left, right;
    };
    // Replies count pages from 0 and the text from 1, so current 1 of 3 reads "2 / 3". An arrow
    // shows only if there is a page on its side. A total of 0 is still shown as one page, with
    // both arrows off.
    for (const Case& c : {Case{0, 1, "1 / 1", false, false}, Case{0, 3, "1 / 3", false, true},
                          Case{1, 3, "2 / 3", true, true}, Case{2, 3, "3 / 3", true, false},
                          Case{0, 0, "1 / 1", false, false}}) {
        FloorsListResponse r;
        r.pagination.current_page = c.current;
        r.pagination.total_pages = c.total;
        list->StartCreate(&r);
        EXPECT_EQ(list->textPage->text, c.text);
        EXPECT_EQ(list->bLeft->activeSelf(), c.left) << c.text;
        EXPECT_EQ(list->bRight->activeSelf(), c.right) << c.text;
        EXPECT_EQ(list->GetPage(), c.current);
    }
    // A missing reply changes nothing.
    list->StartCreate(nullptr);
    EXPECT_EQ(list->textPage->text, "1 / 1");

    // The active sort button again switches sorting off; a time button while by players sorts by 0.
    list->SetPage(4);
    // Choosing a sort mode also goes back to the first page, here from 4 to 0.
    list->ClkSortMode(1);
    EXPECT_EQ(list->GetMode(), 1);
    EXPECT_EQ(list->GetPage(), 0);
    list->ClkSortMode(1);
    // A mode of -1 stands for no sorting.
    EXPECT_EQ(list->GetMode(), -1);
    list->ClkSortMode(FloorSelectionWindow::BY_PLAYERS);
    list->ClkTimeMode(2);
    EXPECT_EQ(list->GetMode(), 0);
    EXPECT_EQ(list->GetTimeMode(), 2);
    list->SetPage(-3);
    // Negative pages are raised to 0.
    EXPECT_EQ(list->GetPage(), 0);

    auto* banned = Add<ModeratorWindow>("banned");
    banned->pageText = Object("bpage")->AddComponent<qx::Text>();
    banned->maxPage = 3;
    // These pages count from 1 and stay within 1 and maxPage. Each step continues from the page
    // before it: 2 + 5 = 7 is cut to 3, one more stays at 3, and 3 - 9 = -6 is raised to 1.
    for (const auto& [step, page] : std::vector<std::pair<int, int>>{{-1, 1}, {1, 2}, {5, 3}, {1, 3}, {-9, 1}}) {
        banned->ClickPage(step);
        EXPECT_EQ(banned->page, page);
        EXPECT_EQ(banned->pageText->text, std::to_string(page));
    }
}

TEST_F(FloorWindowSceneRules, TeamPlayNeedsAnAccountAndHandsTheRoomWindowTheSharedCopy) {
    auto* window = Add<FloorWindow>("floorW");
    auto* create = Add<CreateRoomWindow>("createRoom");
    // Switched on and off once, so its first activation is behind it and it is hidden again when
    // the check below looks at it.
    create->gameObject()->SetActive(true);
    create->gameObject()->SetActive(false);
    FloorInfo f;
    f.id = 21;
    f.owner_id = 5;
    f.owner_login = "alice";
    f.name = "Tower";
    // With the template's hash the floor plays without a download, so only the missing account can
    // keep the room window closed.
    f.hash = MyConst::STANDART_FLOOR_HASH;
    window->Show(&f);
    window->ModeChanged(1);
    window->ClkPlay();
    EXPECT_FALSE(create->gameObject()->activeSelf()) << "a room without an account";

    // The owner's local version is what the room gets, as the shared floor's file.
    auto me = std::make_shared<PlayerAccountInfo>();
    me->id = 5;
    me->login = "alice";
    PlayerAccount::owner = me;
    PlayerAccount::allOwnerInfo = std::make_shared<AccountAllInfo>();
    PlayerAccount::allOwnerInfo->playerAccountInfo = me;
    window->Show(&f);
    // Written after Show, which makes a missing own file from the template, so this text is the
    // version on disk when play is pressed.
    MyFileManager::createFile("myfloor/21", "2;1;0;\n7;", true);
    window->ModeChanged(1);
    window->ClkPlay();
    EXPECT_TRUE(create->gameObject()->activeSelf());
    // Stops the test if no file was handed over, since the next lines dereference the optional.
    ASSERT_TRUE(create->floorFileInfo.has_value());
    // The room is given the shared path although the floor was edited under myfloor, and the text
    // there is the owner's copy, not the template.
    EXPECT_EQ(create->floorFileInfo->path, "otherfloor/21");
    EXPECT_EQ(create->floorFileInfo->floor_id, 21);
    EXPECT_EQ(MyFileManager::readFile("otherfloor/21"), "2;1;0;\n7;");
    EXPECT_FALSE(window->gameObject()->activeSelf());
}
