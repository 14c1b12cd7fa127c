// The setters showcase level, played without a window: the hero runs through a trigger that re-shapes
// a platform and its neighbours, dies in the kill block, and the respawn puts everything back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/MyFunc.h"
#include "logic/SetterRelativePos.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"
#include "world/MoveGO.h"
#include "world/RotationGO.h"
#include "world/SynchSRandBC.h"

namespace {
// What the trigger changes, read from the level.
struct Looks {
    int mode = 0;
    float speed = 0;
    qx::Color colour;
    qx::Vector2 size;
    qx::Vector3 blockAt, blockAngles;
    bool decorationOn = false;
    float spin = 0;
    std::vector<std::string> offset;
};

Looks Read() {
    const SaveLoadMap& map = *SaveLoadMap::instance;
    Looks l;
    qx::GameObject* platform = map.GetObject("20");
    l.mode = platform->GetComponent<MoveGO>()->mode;
    l.speed = platform->GetComponent<MoveGO>()->speed;
    l.colour = platform->GetComponent<qx::SpriteRenderer>()->color;
    l.size = platform->GetComponent<SynchSRandBC>()->size;
    l.blockAt = map.GetObject("22")->transform()->position();
    l.blockAngles = map.GetObject("22")->transform()->eulerAngles();
    l.decorationOn = map.GetObject("23")->activeSelf();
    l.spin = map.GetObject("24")->GetComponent<RotationGO>()->speed;
    l.offset = map.GetObject("31")->GetComponent<SetterRelativePos>()->GetParameters();
    return l;
}
} // namespace

TEST(SettersShowcase, TheTriggerReshapesThePlatformAndTheRespawnPutsEverythingBack) {
    const Looks start{0,  1,         MyFunc::ToColor("FFD166FF"), {3, 0.5f}, {4, 5, 0}, {0, 0, 0}, true,
                      30, {"1", "0"}};
    const Looks fired{2,   3,         MyFunc::ToColor("EF476FFF"), {4, 0.5f}, {4, 7, 0}, {0, 0, 45}, false,
                      -90, {"0", "2"}};
    struct Row {
        int steps;
        const Looks& looks;
        int deaths;
    } rows[] = {
        {20, start, 0},  // not there yet
        {140, fired, 0}, // through the trigger, short of the kill block
        {400, start, 1}, // died and back at the start
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        TempDataFolder data;
        qx::LogCapture log;
        qx::Engine engine;
        const nlohmann::json summary =
            PlaySample(engine, "08-setters.qxmap", "08-setters-run.txt", row.steps);
        EXPECT_EQ(summary["level"]["deaths"], row.deaths);
        EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
        EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
        const Looks now = Read();
        EXPECT_EQ(now.mode, row.looks.mode);
        EXPECT_EQ(now.speed, row.looks.speed);
        EXPECT_EQ(now.colour, row.looks.colour);
        EXPECT_EQ(now.size, row.looks.size);
        EXPECT_EQ(now.blockAt, row.looks.blockAt);
        EXPECT_NEAR(now.blockAngles.z, row.looks.blockAngles.z, 1e-3);
        EXPECT_EQ(now.decorationOn, row.looks.decorationOn);
        EXPECT_EQ(now.spin, row.looks.spin);
        EXPECT_EQ(now.offset, row.looks.offset);
    }
}
