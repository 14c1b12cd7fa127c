#pragma once
#include <gtest/gtest.h>

#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

#include <string>
#include <string_view>
#include <vector>

// Plays a map given as text: the text is packed into a map file under a fresh data folder and the
// "LoadMap" scene loads it.
class LoadMapTest : public ::testing::Test {
protected:
    ~LoadMapTest() override { SaveLoadMap::loadMap.clear(); } // for the cases that load by name

    // Header line first, then one record per line.
    SaveLoadMap& Play(std::string_view mapText, bool archived = true) {
        const std::string bytes = archived
                                      ? std::string(qx::AsText(MapFormat::WriteMapFile(mapText, "0;0;5")))
                                      : std::string(mapText);
        const auto file = data.path / "maps" / "test.qxmap";
        EXPECT_TRUE(qx::Storage::WriteFileAtomic(file, bytes));
        SaveLoadMap::PlayMapFile(engine, file.string());
        return *SaveLoadMap::instance;
    }
    SaveLoadMap& Play(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines)
            text += l + "\n";
        return Play(text);
    }

    qx::GameObject* Obj(std::string_view id) { return SaveLoadMap::instance->GetObject(id); }
    SetObjScr* Sos(std::string_view id) { return SaveLoadMap::instance->GetSOS(id); }
    qx::Transform* World() { return SaveLoadMap::instance->world->transform(); }

    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
};

// A plain header: dash and hook on, grey sky, camera 15, no bounds.
inline const std::string kHeader = "2;1;1;808080FF;15;;;;;1;0;";
