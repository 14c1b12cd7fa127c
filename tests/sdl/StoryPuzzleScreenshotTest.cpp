// Built only with the window backend: the puzzle chapters drawn offscreen as their recordings play
// them — each chapter's start and its puzzle panel in use — written beside the tests (screenshots/).
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "story/Story12Captcha2.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"

namespace {
// Plays a chapter with its winning recording without drawing until `until` holds (a second in, at
// the latest), then draws it and writes the picture.
struct ChapterPictures : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;

    Reading Picture(const char* scene, const char* file, const std::function<bool()>& until, int limit) {
        qx::PlayerPrefs::SetInMemoryOnly(true);
        const Taken p = Shoot(engine, {.scene = scene, .input = Recording(std::string(scene) + "-win.txt"),
                                           .undrawn = limit, .until = until},
                                  file);
        EXPECT_LT(p.undrawnRun, limit) << file << ": the moment to draw never came";
        return p.reading;
    }
    qx::GameObject* Find(const char* root, const char* path) const {
        qx::GameObject* r = engine.Find(root);
        qx::Transform* t = r ? r->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // The chapter's title has come up.
    std::function<bool()> Started() {
        return [this] {
            qx::GameObject* title = Find("StoryUI", "title");
            return title && title->activeInHierarchy() && ++framesIn > 30;
        };
    }
    int framesIn = 0;
};
} // namespace

TEST_F(ChapterPictures, TheStartOfChapter12) {
    EXPECT_GT(Picture("story12", "story12_start.png", Started(), 200).busyCells, 40);
}

TEST_F(ChapterPictures, ThePicturePuzzleOfChapter12) {
    // Two pictures picked, the third still to come.
    const Reading r = Picture("story12", "story12_puzzle.png", [&] {
        qx::GameObject* panel = Find("PuzzleUI", "captcha2");
        auto* p = panel && panel->activeInHierarchy() ? panel->GetComponent<Story12Captcha2>() : nullptr;
        return p && p->counter == 2;
    }, 600);
    EXPECT_GT(r.colours, 40u);
    EXPECT_GT(r.busyCells, 56);
}

TEST_F(ChapterPictures, TheStartOfChapter15) {
    EXPECT_GT(Picture("story15", "story15_start.png", Started(), 200).busyCells, 40);
}

TEST_F(ChapterPictures, TheSecondGateRobotOpeningForAJump) {
    const Reading r = Picture("story15", "story15_gate.png", [&] {
        qx::GameObject* go = Find("Gate1", "go");
        return go && go->activeInHierarchy();
    }, 700);
    EXPECT_GT(r.busyCells, 40);
}

TEST_F(ChapterPictures, TheStartOfChapter19) {
    EXPECT_GT(Picture("story19", "story19_start.png", Started(), 200).busyCells, 40);
}

TEST_F(ChapterPictures, TheSecurityCheckOfChapter19) {
    // The first, wrong answer just refused.
    const Reading r = Picture("story19", "story19_security_check.png", [&] {
        qx::GameObject* no = Find("CapchaUI", "capcha/no");
        return no && no->activeInHierarchy();
    }, 800);
    EXPECT_GT(r.busyCells, 40);
}
#endif
