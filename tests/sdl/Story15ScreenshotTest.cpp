// Built only with the window backend: chapter 16's bot pen drawn offscreen as its recording plays it,
// the moment a bot has walked over the switch and the bridge rises — written beside the tests.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"

TEST(BotPenPicture, ABotOverTheSwitchRaisingTheBridge) {
    TempDataFolder data;
    qx::Engine engine;
    qx::PlayerPrefs::SetInMemoryOnly(true);
    const Taken p = Shoot(engine, {.scene = "story15", .input = Recording("story15-win.txt"), .undrawn = 300,
                                   .until = [&] {
                                       qx::GameObject* bridge = engine.Find("PenBridge");
                                       return bridge && bridge->activeSelf();
                                   }},
                          "story15_pen.png");
    EXPECT_LT(p.undrawnRun, 300) << "the switch was never walked over";
    EXPECT_GT(p.reading.busyCells, 40);
}
#endif
