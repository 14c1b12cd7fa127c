#include <gtest/gtest.h>

#include "../../bench/BenchMaps.h"
#include "gameplay/GameScr.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/TypeCode.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "support/TempDataFolder.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

namespace {

// The large level's size: 100,000 records in the plain build; the sanitizer build, many times
// slower, plays a smaller one. QX_LARGE_LEVEL_RECORDS sets it by hand.
int LargeLevelRecords() {
    if (const char* v = std::getenv("QX_LARGE_LEVEL_RECORDS")) return std::max(1, std::atoi(v));
#if defined(__SANITIZE_ADDRESS__)
    return 8000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 8000;
#endif
#endif
    return 100000;
}

// Every catalogue code in turn at the benchmark's constant density (a record per 5 columns of 60
// rows); a third are children of an earlier record, some with paths and turns.
std::string EveryCodeMap(int records) {
    std::mt19937 rng(11);
    const int width = std::max(40, records / 5);
    std::string text = "2;1;1;336699FF;15;;;;;1;0;\n";
    for (int id = 1; id <= records; ++id) {
        const int code = (id - 1) % TypeCode::COUNT;
        const int x = static_cast<int>(rng() % static_cast<unsigned>(width)), y = static_cast<int>(rng() % 60);
        std::string line = std::to_string(code);
        line.append(";").append(std::to_string(id)).append(";").append(std::to_string(x)).append(";");
        line.append(std::to_string(y)).append(";1;1;");
        line.append(id > 10 && rng() % 3 == 0 ? std::to_string(1 + rng() % (id - 1)) : "").append(";");
        if (rng() % 8 == 0)
            line.append("M;1;3;").append(std::to_string(x)).append(";").append(std::to_string(y)).append(";")
                .append(std::to_string(x + 4)).append(";").append(std::to_string(y)).append(";M;");
        if (rng() % 10 == 0) line.append("R;45;R;");
        text.append(line).append("\n");
    }
    return text;
}

std::string WriteMap(const TempDataFolder& data, const std::string& name, const std::string& text) {
    const auto file = data.path / (name + ".qxmap");
    EXPECT_TRUE(qx::Storage::WriteFileAtomic(file, std::string(qx::AsText(MapFormat::WriteMapFile(text, "0;0;5")))));
    return file.string();
}

void ExpectNoWarnings(const qx::LogCapture& log, const std::string& what) {
    size_t shown = 0;
    for (const auto& l : log.Lines())
        if (l.level > qx::LogLevel::Info && ++shown <= 10) ADD_FAILURE() << what << ": " << l.text;
    EXPECT_EQ(shown, 0u) << what;
}

// Destroys, in play, every object that carries children among the first top-level records.
void DestroySomeParents(qx::Engine& engine, qx::Transform* world, size_t count) {
    std::vector<qx::GameObject*> doomed;
    for (qx::Transform* t : world->Children()) {
        if (doomed.size() >= count) break;
        if (t->childCount() > 0) doomed.push_back(t->gameObject());
    }
    ASSERT_FALSE(doomed.empty());
    for (qx::GameObject* go : doomed) engine.DestroyImmediate(go);
}

} // namespace

// A huge level of every code plays, loses part of itself in play and goes with the whole engine;
// a quarter of it goes whole for another level.
TEST(LargeLevel, EveryCodeLoadsPlaysAndTearsDownWithoutAWord) {
    const int records = LargeLevelRecords();
    TempDataFolder data;
    const std::string big = WriteMap(data, "big", EveryCodeMap(records));
    const std::string quarter = WriteMap(data, "quarter", EveryCodeMap(std::max(records / 4, TypeCode::COUNT)));
    const std::string small = WriteMap(data, "small", EveryCodeMap(TypeCode::COUNT));
    qx::LogCapture log;
    {
        qx::Engine engine;
        SaveLoadMap::PlayMapFile(engine, big);
        engine.RunFrames(2);
        ASSERT_TRUE(SaveLoadMap::instance);
        const nlohmann::json summary = SaveLoadMap::instance->Summary();
        EXPECT_EQ(summary["objects"], records);
        for (int code = 0; code < TypeCode::COUNT && code < records; ++code)
            EXPECT_GE(summary["types"][std::to_string(code)], 1) << code;
        ASSERT_TRUE(GameScr::instance && GameScr::instance->worldGo);
        DestroySomeParents(engine, GameScr::instance->worldGo->transform(), 200);
        engine.RunFrames(1);
    }
    {
        qx::Engine engine;
        SaveLoadMap::PlayMapFile(engine, quarter);
        engine.RunFrames(1);
        SaveLoadMap::PlayMapFile(engine, small);
        engine.RunFrames(1);
        ASSERT_TRUE(SaveLoadMap::instance);
        EXPECT_EQ(SaveLoadMap::instance->Summary()["objects"], TypeCode::COUNT);
    }
    ExpectNoWarnings(log, "every code");
}

// The benchmarks' generated maps (dense and spread out) are valid levels: they load and play silently.
TEST(LargeLevel, TheBenchmarkMapsLoadWithoutAWord) {
    TempDataFolder data;
    const std::string dense = WriteMap(data, "dense", BenchMaps::MakeMap(2000));
    const std::string spread = WriteMap(data, "spread", BenchMaps::MakeMap(4000, 800));
    qx::LogCapture log;
    for (const std::string& file : {dense, spread}) {
        qx::Engine engine;
        SaveLoadMap::PlayMapFile(engine, file);
        engine.RunFrames(2);
        ASSERT_TRUE(SaveLoadMap::instance);
        EXPECT_GT(SaveLoadMap::instance->WorldList().size(), 0u);
    }
    ExpectNoWarnings(log, "benchmark maps");
}
