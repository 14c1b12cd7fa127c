/*
 * Checks which books the story window shows for a given saved progress. Content stores the level
 * reached, opens the menu and its story window and returns the node that holds the chapters and
 * books. A table then says for each level whether books 1 to 3 are open, announced by an icon or
 * hidden, and the icon's particles, alpha and scale are worked out from the distance still to go.
 * The last test fixes the order of the children, chapters before books.
 */
#include "menus/MenuFixture.h"

#include <array>

#include "menus/SparkleAlphaScr.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "story/StoryLevelBlock.h"

namespace {
// What a book of the story window shows: itself, its coming-next icon with d levels still to go
// (less one), or nothing.
struct Shows {
    enum Kind { Open, Next, Hidden } kind;
    int d = 0;
};
constexpr Shows open{Shows::Open};
constexpr Shows hidden{Shows::Hidden};
constexpr Shows next(int d) { return {Shows::Next, d}; }

class StoryBooksTest : public MenuTest {
protected:
    // The story window opened on a save that reached `level`.
    qx::Transform& Content(int level) {
        // The level is stored before the menu is opened, so the window is built from this progress
        // and not from that of the previous row.
        qx::PlayerPrefs::SetInt("Max_story_stage", level);
        MenuScr& m = OpenMenu();
        m.story->SetActive(true);
        engine.Step();
        qx::Transform* content = m.story->transform()->Find("panel/viewport/content");
        EXPECT_NE(content, nullptr);
        return *content;
    }
};
} // namespace

TEST_F(StoryBooksTest, BooksOpenAtTheirFirstChapterAndAnnounceThemselvesFiveLevelsBefore) {
    // The books of pages two to four open with chapters 3, 9 and 15 (levels 2, 8 and 14).
    struct Row {
        int level;
        std::array<Shows, 3> books;
    };
    // d is the opening level minus the level reached minus 1, and an icon is shown for d from 0 to
    // 4. Book 2 opens at level 8: at level 3 d is 4 and the icon appears, while at level 2 it
    // would be 5 and the book stays hidden.
    const std::vector<Row> rows = {
        {0, {next(1), hidden, hidden}},
        {1, {next(0), hidden, hidden}},
        {2, {open, hidden, hidden}},
        {3, {open, next(4), hidden}},
        {5, {open, next(2), hidden}},
        {6, {open, next(1), hidden}},
        {7, {open, next(0), hidden}},
        {8, {open, open, hidden}},
        {9, {open, open, next(4)}},
        {11, {open, open, next(2)}},
        {13, {open, open, next(0)}},
        {14, {open, open, open}},
        {20, {open, open, open}},
    };
    const qx::Vector2 designed{0.35f, 1};
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        qx::Transform& content = Content(row.level);
        qx::Transform* first = content.Find("book0");
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->gameObject()->activeSelf()) << "the first book is always open";
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("book " + std::to_string(k));
            const Shows want = row.books[k - 1];
            qx::Transform* book = content.Find("book" + std::to_string(k));
            qx::Transform* icon = content.Find("book" + std::to_string(k) + "Next");
            ASSERT_NE(book, nullptr);
            ASSERT_NE(icon, nullptr);
            auto* block = book->GetComponent<SomeUI::StoryLevelBlock>();
            ASSERT_NE(block, nullptr);
            // The link from book to icon is there in every row, also when neither of them is
            // shown.
            EXPECT_EQ(block->NextPart.get(), icon->gameObject());
            // Book and icon are never on together: an open book has its icon off, and a hidden one
            // has both off.
            EXPECT_EQ(book->gameObject()->activeSelf(), want.kind == Shows::Open);
            EXPECT_EQ(icon->gameObject()->activeSelf(), want.kind == Shows::Next);
            if (want.kind != Shows::Next) continue;
            EXPECT_EQ(icon->position(), book->position());
            auto* adder = icon->GetComponent<SomeUI::StoryAddBoock>();
            ASSERT_NE(adder, nullptr);
            ASSERT_TRUE(adder->ps);
            // The ps object is on just for d of 0 and 1, the last two levels before the book
            // opens.
            EXPECT_EQ(adder->ps->activeSelf(), want.d < 2);
            const float alpha = want.d >= 1 ? 0.7f : 1.f;
            // The icon grows as the book comes nearer. At d = 4 the scale is 0.2 and the alpha
            // range 0.245 to 0.7; at d = 2 the scale is already full, and at d = 0 the alpha is
            // too.
            const float scale = want.d >= 4 ? 0.2f : want.d >= 3 ? 0.66f : 1.f;
            // The true also collects sparkles on inactive objects, and the minimum of two below
            // keeps the loop from passing with nothing to check.
            const auto sparkles = icon->gameObject()->GetComponentsInChildren<SparkleAlphaScr>(true);
            EXPECT_GE(sparkles.size(), 2u);
            for (SparkleAlphaScr* s : sparkles) {
                EXPECT_NEAR(s->AlphaRange.x, designed.x * alpha, 1e-5f);
                EXPECT_NEAR(s->AlphaRange.y, designed.y * alpha, 1e-5f);
                EXPECT_EQ(s->transform()->localScale(), (qx::Vector3{scale, scale, 1}));
            }
        }
    }
}

TEST_F(StoryBooksTest, BooksComeAfterTheChapterButtons) {
    qx::Transform& content = Content(0);
    ASSERT_GE(content.childCount(), 21);
    // A chapter's number is also its child index, so a book placed before or between the chapters
    // would shift the ones after it.
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(content.GetChild(i)->gameObject()->name, "chapter" + std::to_string(i));
}
