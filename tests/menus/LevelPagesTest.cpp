/*
 * Opens the menu and checks its two paged windows, the solo levels and the story chapters. Where a
 * test needs saved progress, it writes the PlayerPrefs keys or the static MenuScr::lastLevelId
 * first, because Page() opens the menu and the buttons take their state from those values as the
 * window comes up. It then clicks the page or hands it a list of network rooms, and reads the
 * outcome off the buttons, labels and content position. Level ids count from 1 and story button
 * ids from 0, so the star, continue and room numbers of the story stand one above the button they
 * belong to.
 */
#include "menus/MenuFixture.h"

#include "menus/LevelSceen.h"
#include "menus/MyLevelButtonScr.h"
#include "menus/StoryButtonLevelScr.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {
class LevelPagesTest : public MenuTest {
protected:
    // The name "levels" picks the levels window and anything else picks the story window. The step
    // after SetActive gives the newly shown window a frame to set itself up before its page is
    // read. Saved values have to be written before this call.
    LevelSceen& Page(const std::string& window) {
        MenuScr& m = OpenMenu();
        qx::GameObject* w = window == "levels" ? m.levels.get() : m.story.get();
        w->SetActive(true);
        engine.Step();
        auto* page = w->GetComponentInChildren<LevelSceen>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // An empty reference counts as hidden, so a mark that a button lacks and a mark that is
    // switched off read the same.
    static bool Shown(const qx::Ref<qx::GameObject>& go) { return go && go->activeSelf(); }
    static bool Open(const MyLevelButtonScr& b) { return b.GetComponent<qx::Button>()->interactable; }
};
} // namespace

TEST_F(LevelPagesTest, LevelsOpenOneAfterAnotherAndShowTheirMarks) {
    // Level 3 won with the coin and time tasks, level 6 won with all three.
    for (const char* key :
         {"cm1", "cm2", "cm3", "cm3_c", "cm3_t", "cm6", "cm6_all", "cm6_c", "cm6_d", "cm6_t"})
        qx::PlayerPrefs::SetInt(key, 1);
    LevelSceen& page = Page("levels");
    ASSERT_EQ(page.masLevelButton.size(), 16u);
    // Index i holds level i + 1, which the lookup by r.id - 1 further down relies on.
    for (size_t i = 0; i < page.masLevelButton.size(); ++i)
        EXPECT_EQ(page.masLevelButton[i]->id, static_cast<int>(i) + 1);
    struct Row {
        int id;
        bool open, won, coin, time, death, all;
    };
    // Level 4 is open because cm3 is set, and 5 is closed because cm4 is missing. Level 6 is open
    // with its own win saved although 5 was not won, and that win opens 7. On level 6 the
    // all-tasks mark stands in place of the win, coin, time and death marks, so those four are
    // expected hidden even though their keys are set.
    const std::vector<Row> rows = {
        {1, true, true, false, false, false, false},   {2, true, true, false, false, false, false},
        {3, true, true, true, true, false, false},     {4, true, false, false, false, false, false},
        {5, false, false, false, false, false, false}, {6, true, false, false, false, false, true},
        {7, true, false, false, false, false, false},  {8, false, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        const MyLevelButtonScr& b = *page.masLevelButton[static_cast<size_t>(r.id - 1)];
        EXPECT_EQ(Open(b), r.open) << r.id;
        EXPECT_EQ(Shown(b.winImage), r.won) << r.id;
        EXPECT_EQ(Shown(b.wcoin), r.coin) << r.id;
        EXPECT_EQ(Shown(b.wtime), r.time) << r.id;
        EXPECT_EQ(Shown(b.wdeath), r.death) << r.id;
        EXPECT_EQ(Shown(b.wall), r.all) << r.id;
        EXPECT_EQ(b.tmp->text, std::to_string(r.id));
        const qx::Color label = b.tmp->color;
        // The label colour of an open level without the all-tasks mark is left unchecked.
        if (!r.open) {
            EXPECT_EQ(label, MyLevelButtonScr::LOCKED_LABEL_COLOR) << r.id;
        }
        if (r.all) {
            EXPECT_EQ(label, MyLevelButtonScr::ALL_TASKS_COLOR);
            EXPECT_EQ(b.GetComponent<qx::Button>()->normalColor, MyLevelButtonScr::ALL_TASKS_COLOR);
        }
    }
}

// No key is written here, so level 1 must be open without any saved win.
TEST_F(LevelPagesTest, AFreshPlayerHasOnlyTheFirstLevelOpen) {
    LevelSceen& page = Page("levels");
    ASSERT_FALSE(page.masLevelButton.empty());
    EXPECT_TRUE(Open(*page.masLevelButton[0]));
    for (size_t i = 1; i < page.masLevelButton.size(); ++i)
        EXPECT_FALSE(Open(*page.masLevelButton[i])) << i + 1;
}

// GameScr::mode is static and outlives the page, so the second click also brings it back to 0, the
// solo mode.
TEST_F(LevelPagesTest, TheModeSwitchAndThePageArrows) {
    LevelSceen& page = Page("levels");
    EXPECT_EQ(page.tmpMode->text, "SOLO");
    page.clkSolo();
    EXPECT_EQ(GameScr::mode, 1);
    EXPECT_EQ(page.tmpMode->text, "TEAM");
    page.clkSolo();
    EXPECT_EQ(GameScr::mode, 0);
    EXPECT_EQ(page.tmpMode->text, "SOLO");

    // Two pages: the arrows show what is left to see and the content slides to the page.
    ASSERT_EQ(page.lastPage, 1);
    EXPECT_FALSE(Shown(page.bLeft));
    EXPECT_TRUE(Shown(page.bRight));
    // st is the page number negated: 0 on the first page and -1 on the second. A click past either
    // end leaves it as it was, so with lastPage 1 it stays between -1 and 0.
    page.clkLeft();
    EXPECT_EQ(page.st, 0);
    page.clkRight();
    EXPECT_EQ(page.st, -1);
    EXPECT_TRUE(Shown(page.bLeft));
    EXPECT_FALSE(Shown(page.bRight));
    page.clkRight();
    EXPECT_EQ(page.st, -1);
    // The click changes st and the arrows at once, while the content needs frames to slide. The
    // comparison is exact, so the slide must have ended on its target within these 30 steps.
    Steps(30);
    EXPECT_EQ(page.contentTransform->anchoredPosition, page.posForCont[1]);
    page.clkLeft();
    EXPECT_EQ(page.st, 0);
    EXPECT_FALSE(Shown(page.bLeft));
    EXPECT_TRUE(Shown(page.bRight));
    Steps(30);
    EXPECT_EQ(page.contentTransform->anchoredPosition, page.posForCont[0]);
}

TEST_F(LevelPagesTest, PlayerCountsShowForSoloRoomsOfKnownLevels) {
    LevelSceen& page = Page("levels");
    auto room = [](std::string map, int mode, int players) {
        qx::NetRoomInfo r;
        r.name = map + "-room";
        r.playerCount = players;
        r.props = {{"map", qx::NetValue(map)}, {"mode", qx::NetValue(mode)}};
        return r;
    };
    // Only solocm2 may show a count. solocm5 is a team room (mode 1), 0 and 17 lie outside the 16
    // levels, solocm has no number and floor_4 is no level map. The 3 players go to index 1, as
    // level 2 is the second button.
    const std::vector<qx::NetRoomInfo> rooms = {room("solocm2", 0, 3), room("solocm5", 1, 4),
                                                room("solocm0", 0, 2), room("solocm17", 0, 6),
                                                room("solocm", 0, 1),  room("floor_4", 0, 5)};
    page.SetButtonsOnlineInfo(rooms);
    std::vector<std::string> shown;
    for (auto& b : page.masLevelButton)
        shown.push_back(b->playersOnLevel->text);
    std::vector<std::string> expected(16);
    expected[1] = "3";
    EXPECT_EQ(shown, expected);
    // In team play the next change clears them; back in solo the next one shows them again.
    page.clkSolo();
    page.SetButtonsOnlineInfo(rooms);
    EXPECT_EQ(page.masLevelButton[1]->playersOnLevel->text, "");
    page.clkSolo();
    page.SetButtonsOnlineInfo(rooms);
    EXPECT_EQ(page.masLevelButton[1]->playersOnLevel->text, "3");
}

// Max_story_stage 4 opens ids 0 to 4, which makes five chapters, and leaves 5 and 6 closed. The
// star key counts from 1, so story_star3 belongs to id 2.
TEST_F(LevelPagesTest, ChapterButtonsOpenUpToTheStagesCompleted) {
    qx::PlayerPrefs::SetInt("Max_story_stage", 4);
    qx::PlayerPrefs::SetInt("story_star3", 1);
    LevelSceen& page = Page("story");
    std::vector<bool> open;
    StoryButtonLevelScr* third = nullptr;
    // The buttons must come in id order, since the collected states are compared position by
    // position.
    for (StoryButtonLevelScr* b : page.gameObject()->GetComponentsInChildren<StoryButtonLevelScr>(true)) {
        if (b->id <= 6) open.push_back(b->GetComponent<qx::Button>()->interactable);
        if (b->id == 2) third = b;
    }
    EXPECT_EQ(open, (std::vector<bool>{true, true, true, true, true, false, false}));
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->starImg->activeSelf()) << "chapter 3's star was found";
}

// Chapters 0 and 1 are on page 0, 2 and 7 on page 1, 9 on page 2 and 19 on page 3, while 20 falls
// back to page 0.
TEST_F(LevelPagesTest, TheStoryPageScrollsToTheChapterToContinue) {
    EXPECT_EQ(LevelSceen::PageOfChapter(0), 0);
    EXPECT_EQ(LevelSceen::PageOfChapter(1), 0);
    EXPECT_EQ(LevelSceen::PageOfChapter(2), 1);
    EXPECT_EQ(LevelSceen::PageOfChapter(7), 1);
    EXPECT_EQ(LevelSceen::PageOfChapter(9), 2);
    EXPECT_EQ(LevelSceen::PageOfChapter(19), 3);
    EXPECT_EQ(LevelSceen::PageOfChapter(20), 0);
    // The saved level counts from 1, so 10 means id 9, and PageOfChapter(9) is 2. That gives both
    // the scroll target and the one button whose background is on.
    qx::PlayerPrefs::SetInt("now_story_level", 10);
    LevelSceen& page = Page("story");
    page.ShowContinueLevel();
    Steps(61);
    EXPECT_EQ(page.contentTransform->anchoredPosition, page.posForCont[2]);
    for (StoryButtonLevelScr* b : page.gameObject()->GetComponentsInChildren<StoryButtonLevelScr>(true)) {
        EXPECT_EQ(b->bgImg->activeSelf(), b->id == 9) << b->id;
        if (b->id == 9) {
            EXPECT_EQ(b->Label()->color, MyConst::MAIN_UI_COLOR_YELLOW);
        }
    }
}

TEST_F(LevelPagesTest, ChapterCountsComeFromStoryRooms) {
    LevelSceen& page = Page("story");
    auto* population = page.gameObject()->GetComponentInChildren<PopulationOfRooms>();
    ASSERT_NE(population, nullptr);
    auto room = [](std::string map, int players) {
        qx::NetRoomInfo r;
        r.playerCount = players;
        r.props = {{"map", qx::NetValue(map)}, {"mode", qx::NetValue(0)}};
        return r;
    };
    // story_3 fills id 2 with its 5 players. story_x has no number and 99 matches no button, so
    // neither may leave a count. The 2 players of story_1 are not expected on a button of this
    // list either.
    population->SetButtonsOnlineInfo(
        {room("story_1", 2), room("story_3", 5), room("story_x", 7), room("story_99", 1)});
    for (auto& b : population->buttons)
        EXPECT_EQ(b->players->text, b->id == 2 ? "5" : "") << b->id;
}

TEST_F(LevelPagesTest, BackFromALevelThePageShowsThatLevel) {
    // lastLevelId is set before the menu opens, since the page picks its starting position from
    // it. With eight levels to a page, 8 is the last on page 0 and 9 the first on page 1.
    for (const auto& [level, page] : std::vector<std::pair<int, int>>{{12, 1}, {8, 0}, {9, 1}, {1, 0}}) {
        MenuScr::lastLevelId = level;
        LevelSceen& p = Page("levels");
        EXPECT_EQ(p.st, -page) << level;
        // No step has run since opening beyond the one in Page(), so the content has to be placed
        // on its page directly instead of sliding there as it does after a click.
        EXPECT_EQ(p.contentTransform->anchoredPosition, p.posForCont[static_cast<size_t>(page)]) << level;
        EXPECT_EQ(Shown(p.bLeft), page > 0) << level;
        EXPECT_EQ(Shown(p.bRight), page < p.lastPage) << level;
    }
}
