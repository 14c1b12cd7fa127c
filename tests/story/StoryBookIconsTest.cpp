// The story window's books: hidden beyond the player's progress, with the coming-next icon in
// their place the closer the player gets.
#include <gtest/gtest.h>

#include "menus/SparkleAlphaScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "story/StoryLevelBlock.h"
#include "support/TempDataFolder.h"

// Walks the distance between the book's opening stage and the stage reached. One short, the icon
// is as designed; two short, the upper alpha drops to 0.8 x 0.7 = 0.56; from three on the
// particles go; at four and five the sparkle shrinks to 0.66 and 0.2. At six the icon stays hidden
// and untouched, hence the full values in the last row.
TEST(StoryBookIconsTest, LockedBookGivesWayToAnIconThatFadesWithDistance) {
    struct Case {
        int reached;      // "Max_story_stage"
        bool book, icon;  // shown
        float alphaTop;   // the sparkle's upper alpha bound
        bool particles;
        float scale;      // the sparkle's
    };
    // The book opens at 10.
    const Case cases[] = {
        {10, true, false, 0.8f, true, 1},
        {12, true, false, 0.8f, true, 1},
        {9, false, true, 0.8f, true, 1},  // one short: the icon as designed
        {8, false, true, 0.56f, true, 1},
        {7, false, true, 0.56f, false, 1},
        {6, false, true, 0.56f, false, 0.66f},
        {5, false, true, 0.56f, false, 0.2f},
        {4, false, false, 0.8f, true, 1},  // too far for the icon
    };
    for (const Case& c : cases) {
        // Each case gets its own data folder and engine, so no stored stage or scene object
        // carries over. The stage is stored before the book exists, so it is there when the book
        // reads it.
        TempDataFolder data;
        qx::PlayerPrefs::SetInt("Max_story_stage", c.reached);
        qx::Engine engine;
        qx::GameObject* icon = engine.CreateGameObject("next");
        // Hidden at first, so a shown icon is the book's doing.
        icon->SetActive(false);
        auto* next = icon->AddComponent<SomeUI::StoryAddBoock>();
        qx::GameObject* ps = engine.CreateGameObject("ps", icon->transform());
        next->ps = ps;
        qx::GameObject* sparkleGo = engine.CreateGameObject("sparkle", icon->transform());
        sparkleGo->AddComponent<qx::Image>();
        auto* sparkle = sparkleGo->AddComponent<SparkleAlphaScr>();
        sparkle->AlphaRange = {0.2f, 0.8f};
        qx::GameObject* bookGo = engine.CreateGameObject("book");
        bookGo->transform()->SetPosition({3, 2, 0});
        auto* book = bookGo->AddComponent<SomeUI::StoryLevelBlock>();
        book->openFrom = 10;
        book->NextPart = icon;
        engine.RunFrames(1);
        EXPECT_EQ(bookGo->activeSelf(), c.book) << c.reached;
        EXPECT_EQ(icon->activeSelf(), c.icon) << c.reached;
        EXPECT_NEAR(sparkle->AlphaRange.y, c.alphaTop, 1e-5) << c.reached;
        // activeSelf is the object's own switch, so the particles read as on even under a hidden
        // icon.
        EXPECT_EQ(ps->activeSelf(), c.particles) << c.reached;
        EXPECT_NEAR(sparkleGo->transform()->localScale().x, c.scale, 1e-5) << c.reached;
        if (c.icon) {
            // The icon was given no position of its own; it has to take the book's.
            EXPECT_EQ(icon->transform()->position(), (qx::Vector3{3, 2, 0})) << c.reached;
        }
    }
}

TEST(StoryBookIconsTest, BookWithoutIconIsSimplyHiddenWhileLocked) {
    TempDataFolder data;
    qx::Engine engine;
    // NextPart is left unset, so the locked book has to hide itself without an icon. No stage is
    // stored in the fresh folder, so even 1 is out of reach.
    auto* book = engine.CreateGameObject("book")->AddComponent<SomeUI::StoryLevelBlock>();
    book->openFrom = 1;
    engine.RunFrames(1);
    EXPECT_FALSE(book->gameObject()->activeSelf()) << "nothing reached yet";
}
