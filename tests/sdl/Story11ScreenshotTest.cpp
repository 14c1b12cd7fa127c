// Built only with the window backend: chapter 12's sorting yard drawn offscreen as its recording plays
// it — its start, the yard's guide robot explaining the big block, a red button's glitch bringing the
// block home and the leap from the block parked at the line onto the shelf — written beside the tests
// (screenshots/) and checked to show the scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "story/HistorianBot.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"
#include "world/GlitchWall.h"

namespace {
// Plays the chapter with its winning recording without drawing until `until` holds, then draws it
// and writes the picture.
struct SortingYardPictures : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;

    Reading Picture(const char* file, const std::function<bool()>& until, int limit) {
        qx::PlayerPrefs::SetInMemoryOnly(true);
        const Taken p = Shoot(
            engine, {.scene = "story11", .input = Recording("story/story11-win.txt"), .undrawn = limit, .until = until},
            file);
        EXPECT_LT(p.undrawnRun, limit) << file << ": the moment to draw never came";
        return p.reading;
    }
    HistorianBot* Guide(const char* name) const {
        qx::GameObject* go = engine.Find(name);
        return go ? go->GetComponent<HistorianBot>() : nullptr;
    }
    int framesIn = 0;
};
} // namespace

TEST_F(SortingYardPictures, TheStartOfChapter12) {
    const Reading r = Picture("story11_start.png", [this] {
        qx::GameObject* ui = engine.Find("StoryUI");
        qx::Transform* title = ui ? ui->transform()->Find("title") : nullptr;
        return title && title->gameObject()->activeInHierarchy() && ++framesIn > 30;
    }, 200);
    EXPECT_GT(r.busyCells, 40);
}

TEST_F(SortingYardPictures, TheYardsGuideExplainingTheBigBlock) {
    const Reading r = Picture("story11_guide.png", [this] {
        HistorianBot* guide = Guide("GuideYard");
        return guide && guide->isActive && ++framesIn > 4;
    }, 500);
    EXPECT_GT(r.colours, 40u);
    EXPECT_GT(r.busyCells, 48);
}

TEST_F(SortingYardPictures, TheRedButtonGlitchingTheBigBlockHome) {
    const Reading r = Picture("story11_reset.png", [this] {
        int glitches = 0;
        for (GlitchWall* w : engine.FindObjectsOfType<GlitchWall>()) glitches += w->gameObject()->activeInHierarchy();
        return glitches == 2;
    }, 1000);
    EXPECT_GT(r.busyCells, 40);
}

TEST_F(SortingYardPictures, TheLeapFromTheParkedBlockOntoTheShelf) {
    const Reading r = Picture("story11_shelf.png", [] {
        const HeroMoveScr* hero = PlayerGOscr::instance ? PlayerGOscr::instance->hms.get() : nullptr;
        const qx::Vector3 at = hero ? hero->transform()->position() : qx::Vector3{};
        return at.x > 40.f && at.y > 4.f;
    }, 1400);
    EXPECT_GT(r.busyCells, 40);
}
#endif
