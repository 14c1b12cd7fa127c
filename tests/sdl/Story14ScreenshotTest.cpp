// Built only with the window backend: chapter 15's cargo line drawn offscreen as its recording plays
// it — its start, the guide robot talking, the loaded bots on their shelves and the crane's bridge
// coming down — written beside the tests (screenshots/).
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "story/HistorianBot.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"
#include "world/bots/ThrowForBots.h"

namespace {
// Plays the story14 recording undrawn until a test's condition holds, then has the moment drawn
// and hands its reading back for the test to check. Each test gives Picture a lambda that looks up
// scene objects by name, and a limit in frames. The lambdas are asked while the chapter runs, so
// they treat an object not found as "not yet". gtest builds the fixture anew for each test, so no
// engine or data folder is shared.
struct CargoLinePictures : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;

    Reading Picture(const char* file, const std::function<bool()>& until, int limit) {
        qx::PlayerPrefs::SetInMemoryOnly(true);
        const Taken p = Shoot(engine, {.scene = "story14", .input = Recording("story14-win.txt"), .undrawn = limit,
                                       .until = until},
                              file);
        // Using up the whole limit, say 200 of 200 frames, means the condition never held. This is
        // an EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
        EXPECT_LT(p.undrawnRun, limit) << file << ": the moment to draw never came";
        return p.reading;
    }
    qx::GameObject* Find(const char* root, const char* path = nullptr) const {
        qx::GameObject* r = engine.Find(root);
        if (!r || !path) return r;
        qx::Transform* t = r->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};
} // namespace

TEST_F(CargoLinePictures, TheStart) {
    int frames = 0;
    const Reading r = Picture("story14_start.png", [&] {
        qx::GameObject* title = Find("StoryUI", "title");
        // The count goes up only when the title is active, so the 31st such check ends the wait.
        return title && title->activeInHierarchy() && ++frames > 30;
    }, 200);
    EXPECT_GT(r.busyCells, 40);
}

TEST_F(CargoLinePictures, TheGuideRobotTalking) {
    const Reading r = Picture("story14_guide.png", [&] {
        qx::GameObject* guide = Find("Guide");
        auto* bot = guide ? guide->GetComponent<HistorianBot>() : nullptr;
        return bot && bot->isActive;
    }, 200);
    EXPECT_GT(r.colours, 40u) << "the panel with the robot's portrait over the level";
    EXPECT_GT(r.busyCells, 48);
}

TEST_F(CargoLinePictures, BothShelvesCarryingCargo) {
    const Reading r = Picture("story14_loader.png", [&] {
        int loaded = 0;
        // Each carrier adds one however many pieces it holds, so two pieces on one bot do not pass
        // for two loaded bots.
        for (ThrowForBots* t : engine.FindObjectsOfType<ThrowForBots>()) loaded += t->GetStuffCount() > 0;
        return loaded == 2;
    }, 400);
    EXPECT_GT(r.busyCells, 48);
}

TEST_F(CargoLinePictures, TheCraneLoweringTheSecondBridge) {
    const Reading r = Picture("story14_crane.png", [&] {
        qx::GameObject* bridge = Find("Bridge2");
        return bridge && bridge->transform()->position().y < 2.f;
    }, 600);
    EXPECT_GT(r.busyCells, 40);
}
#endif
