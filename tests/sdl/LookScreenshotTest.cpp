// Built only with the window backend: pictures of the hero's look drawn offscreen, written as PNG
// files beside the tests (screenshots/) for people to look at, and checked to show something.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "menus/AccessorySaveManager.h"
#include "menus/AccountWindow.h"
#include "gameplay/GameUIScr.h"
#include "menus/InEngine.h"
#include "menus/LobbyModWindow.h"
#include "menus/MenuWindows.h"
#include "menus/RoomMenuScr.h"
#include "menus/RoomModPanel.h"
#include "online/PlayerAccount.h"
#include "menus/CosmeticsManager.h"
#include "menus/CustomiseScr.h"
#include "menus/MenuFixture.h"
#include "menus/SimpleVisualHero.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlBackend.h"
#include "support/MarkedSkin.h"
#include "support/Screenshots.h"


// The tests here share one course: set up the state, open a window or scene, attach the backend,
// run some frames, save a PNG and read it back. The checks are lower bounds on what Read reports,
// not comparisons with a stored picture, so a changed look passes as long as enough is drawn.
// Accessory state is static, hence Forget at both ends.
class LookScreenshotTest : public MenuTest {
protected:
    LookScreenshotTest() { AccessorySaveManager::Forget(); }
    ~LookScreenshotTest() override {
        AccessorySaveManager::Forget();
        // This destructor runs before that of MenuTest, so the static instance is let go while the
        // base fixture still exists.
        CosmeticsManager::Instance.reset();
    }
};

TEST_F(LookScreenshotTest, TheCustomisationWindow) {
    // The saved look is written before the menu opens, so the customisation window finds it when
    // it is built. The equipped list is a run of ids, each closed by a semicolon: here 9 and 2.
    qx::PlayerPrefs::SetString("body", "F0D040FF");
    qx::PlayerPrefs::SetString("skin0", MarkedSkin());
    qx::PlayerPrefs::SetString(AccessorySaveManager::equippedKey, "9;2;");
    qx::SdlBackend backend(engine, Offscreen(1280, 720));
    ASSERT_TRUE(backend.ok()) << backend.Error();
    OpenMenu().clkCustomise();
    backend.Attach();
    // Ten frames of 1/60 s give the window about 0.17 s of game time before the picture is taken.
    for (int i = 0; i < 10; ++i)
        backend.Frame(1.f / 60.f);
    const auto file = Shot("customisation_window.png");
    ASSERT_TRUE(backend.SaveScreenshot(file));
    const Reading r = Read(file);
    // A picture of one flat colour fails here: it would hold a single colour, not more than 40.
    EXPECT_GT(r.colours, 40u);
    EXPECT_GT(r.busyCells, 48);
}

TEST_F(LookScreenshotTest, AHeroWearingAnAccessoryInEachSlot) {
    qx::SdlBackend backend(engine, Offscreen(480, 200));
    ASSERT_TRUE(backend.ok()) << backend.Error();
    qx::GameObject* cam = engine.CreateGameObject("camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0.3f, -10});
    auto* c = cam->AddComponent<qx::Camera>();
    // Half the height is 1.4 units, so 200 pixels show 2.8 units and 480 pixels show 6.72. The
    // view reaches 3.36 units to either side, which takes in the figures at -2.2, 0.4 and 2.4.
    c->orthographicSize = 1.4f;
    c->backgroundColor = qx::Color(0.49f, 0.78f, 0.89f, 1);
    // Body, legs, eyes, trousers, hat and dash on one figure; the hook and the grave on the pictures
    // a figure shows for them.
    struct Figure {
        float x;
        std::vector<int> ids;
        bool hook, grave;
    } figures[] = {{-2.2f, {3, 5, 2, 4, 9, 6}, false, false}, {0.4f, {7}, true, false}, {2.4f, {8}, false, true}};
    for (const Figure& f : figures) {
        auto* hero = engine.Instantiate("menu/UIHero", qx::Vector3{f.x, 0, 0})->GetComponent<SimpleVisualHero>();
        // About 240, 208, 64 in bytes, the same yellow as the F0D040FF used for the body in the
        // other tests.
        hero->SetBodyColor(qx::Color(0.94f, 0.82f, 0.25f, 1));
        for (int id : f.ids)
            ASSERT_TRUE(hero->Cosmetics()->AddCosmetic(id)) << id;
        // The ordinary figure shows when neither special picture is asked for: the first entry has
        // both flags false and gets true, the other two get false and show the hook or the grave
        // instead.
        hero->SetVisuals(!f.hook && !f.grave);
        hero->SetHook(f.hook);
        hero->SetGrave(f.grave);
    }
    backend.Attach();
    for (int i = 0; i < 3; ++i)
        backend.Frame(1.f / 60.f);
    const auto file = Shot("hero_accessories.png");
    ASSERT_TRUE(backend.SaveScreenshot(file));
    const Reading r = Read(file);
    EXPECT_GT(r.colours, 20u);
    EXPECT_GT(r.busyCells, 16);
}
TEST_F(LookScreenshotTest, TheAccountWindowAndTheTopListWithTheirFigures) {
    qx::SdlBackend backend(engine, Offscreen(1280, 720));
    ASSERT_TRUE(backend.ok()) << backend.Error();
    OpenMenu();
    const std::string look = "0\u00a5F0D040FF;2A6FDBFF;" + MarkedSkin() + ";";
    auto account = [&](int id, const std::string& login, const std::string& code, int stars) {
        PlayerAccountInfo a;
        a.id = id;
        a.login = a.name = login;
        a.hero_skin = code;
        a.starsCount = stars;
        return a;
    };
    // Handed over by address below; it stays in scope to the end of the test, so it is still there
    // during the frames that follow.
    AccountAllInfo info;
    info.playerAccountInfo = std::make_shared<PlayerAccountInfo>(account(3, "bob", look, 0));
    MenuWindows::instance->account->GetComponent<AccountWindow>()->Show(nullptr);
    MenuWindows::instance->account->GetComponent<AccountWindow>()->SetInfo(&info);
    backend.Attach();
    for (int i = 0; i < 10; ++i)
        backend.Frame(1.f / 60.f);
    const auto accountShot = Shot("account_window.png");
    ASSERT_TRUE(backend.SaveScreenshot(accountShot));
    EXPECT_GT(Read(accountShot).busyCells, 20);

    // The account window is closed first so that it does not cover the list in the second picture.
    MenuWindows::instance->account->GetComponent<AccountWindow>()->ClkBack();
    MenuScr::instance->clkLift();
    auto tops = engine.FindObjectsOfType<TopListWindow>(true);
    ASSERT_FALSE(tops.empty());
    PlayerAccountListResponse list;
    // The rows differ on purpose: bob's code carries a skin, cat's stops after the two colours.
    list.playerAccountInfos = std::vector<PlayerAccountInfo>{account(3, "bob", look, 42), account(4, "ann", "", 30),
                                                             account(5, "cat", "0\u00a5D04040FF;000000FF;", 7)};
    tops.front()->gameObject()->SetActive(true);
    tops.front()->StartCreate(&list);
    for (int i = 0; i < 10; ++i)
        backend.Frame(1.f / 60.f);
    const auto topShot = Shot("top_list.png");
    ASSERT_TRUE(backend.SaveScreenshot(topShot));
    EXPECT_GT(Read(topShot).busyCells, 20);
}

TEST_F(LookScreenshotTest, TheRoomPanelsModeratorCommandsAndTheLobbyModeratorPanel) {
    auto mod = std::make_shared<PlayerAccountInfo>();
    mod->id = 9;
    mod->login = "modder";
    mod->config = "1";
    // The signed-in account is static and is set before the menu opens. Both owner and
    // allOwnerInfo point to the same object, so code reading either sees the same moderator.
    PlayerAccount::owner = mod;
    PlayerAccount::allOwnerInfo = std::make_shared<AccountAllInfo>();
    PlayerAccount::allOwnerInfo->playerAccountInfo = mod;
    qx::SdlBackend backend(engine, Offscreen(1280, 720));
    ASSERT_TRUE(backend.ok()) << backend.Error();
    OpenMenu();
    MenuWindows::instance->room->SetActive(true);
    auto* panel = MenuWindows::instance->room->GetComponent<RoomMenuScr>();
    ASSERT_NE(panel, nullptr);
    panel->clkShowMod();
    EXPECT_TRUE(panel->modGo->activeSelf());
    backend.Attach();
    for (int i = 0; i < 10; ++i)
        backend.Frame(1.f / 60.f);
    const auto roomShot = Shot("room_moderator.png");
    ASSERT_TRUE(backend.SaveScreenshot(roomShot));
    EXPECT_GT(Read(roomShot).busyCells, 20);

    // The room panel is hidden again so that the second picture shows the lobby panel and not
    // both.
    MenuWindows::instance->room->SetActive(false);
    qx::NetRoomInfo room;
    room.name = "fun";
    room.playerCount = 3;
    room.maxPlayers = 8;
    room.props = {{"map", qx::NetValue("bridge")}, {"host_id", qx::NetValue(12)}};
    auto lobbies = engine.FindObjectsOfType<LobbyModWindow>(true);
    ASSERT_FALSE(lobbies.empty());
    lobbies.front()->Show(room);
    for (int i = 0; i < 10; ++i)
        backend.Frame(1.f / 60.f);
    const auto lobbyShot = Shot("lobby_moderator.png");
    ASSERT_TRUE(backend.SaveScreenshot(lobbyShot));
    EXPECT_GT(Read(lobbyShot).busyCells, 20);
    // Static state outlives the fixture; without these resets a later test would start with this
    // moderator signed in.
    PlayerAccount::owner.reset();
    PlayerAccount::allOwnerInfo.reset();
}

TEST_F(LookScreenshotTest, TheLevelsPausePanelWithTheModeratorsCommands) {
    qx::SdlBackend backend(engine, Offscreen(1280, 720));
    ASSERT_TRUE(backend.ok()) << backend.Error();
    engine.LoadSceneNow("cm1");
    backend.Attach();
    // The scene gets a few frames to start before its interface is looked up through the static
    // instance.
    for (int i = 0; i < 5; ++i)
        backend.Frame(1.f / 60.f);
    ASSERT_TRUE(GameUIScr::instance);
    GameUIScr::instance->clkPause();
    backend.Frame(1.f / 60.f);
    // Out of any room the commands stay hidden; drawn here as a moderator in a room of three sees them.
    auto* panel = InEngine<RoomModPanel>(engine);
    ASSERT_TRUE(panel && panel->body);
    EXPECT_FALSE(panel->body->activeSelf());
    panel->body->SetActive(true);
    for (const char* nick : {"bob", "catherine"})
        MakeRow<ModPlayerRow>(engine, panel->rowPrefab, panel->rowContent.get())->Set(1, nick);
    // Rows are laid out in one pass after both exist, spaced by ROW_HEIGHT.
    StackRows(panel->rowContent.get(), RoomModPanel::ROW_HEIGHT);
    for (int i = 0; i < 5; ++i)
        backend.Frame(1.f / 60.f);
    const auto shot = Shot("level_pause_moderator.png");
    ASSERT_TRUE(backend.SaveScreenshot(shot));
    // The floor is higher than for the other panels, since the level behind adds to the picture.
    EXPECT_GT(Read(shot).busyCells, 40);
}

#endif
