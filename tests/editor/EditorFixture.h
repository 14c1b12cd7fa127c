#pragma once
#include <gtest/gtest.h>

#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/LoadingTracker.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Opens maps in the "Constructor" scene and saves them, under a fresh data folder.
class EditorTest : public ::testing::Test {
protected:
    ~EditorTest() override {
        SaveLoadMap::loadMap.clear();
        ConstructionScr::loadMap.clear();
        SaveLoadMap::loadMapInfo.reset();
    }

    std::filesystem::path MapPath(std::string_view name) const {
        return data.path / "maps" / (std::string(name) + ".qxmap");
    }
    void WriteMap(std::string_view name, std::string_view text, std::string_view state = "0;0;7") {
        ASSERT_TRUE(
            qx::Storage::WriteFileAtomic(MapPath(name), qx::AsText(MapFormat::WriteMapFile(text, state))));
    }
    void WriteBytes(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(MapPath(name), bytes));
    }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines)
            text.append(l).append("\n");
        return text;
    }

    // Loads the editor scene on the map and runs frames until the read has arrived and the objects
    // are built. Every line of the loading log is kept in `shown`.
    SaveLoadMap& Open(std::string_view name) {
        shown.clear();
        SaveLoadMap::loadMap = std::string(name);
        ConstructionScr::loadMap = std::string(name);
        // The scene's tracker is made with the scene: listen to every tracker as it wakes.
        const int id = LoadingTracker::created.AddListener([this](LoadingTracker* t) {
            t->lineAdded.AddListener([this](const std::string& l) { shown.push_back(l); });
        });
        engine.LoadSceneNow("Constructor");
        LoadingTracker::created.RemoveListener(id);
        SaveLoadMap& loader = *SaveLoadMap::instance;
        // The read runs on its own thread: frames go on until it arrives.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (loader.Loading() && std::chrono::steady_clock::now() < deadline) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_FALSE(loader.Loading());
        return loader;
    }
    std::string ReadFile(std::string_view name) const {
        return qx::Storage::ReadFile(MapPath(name)).value_or("");
    }
    // The text map inside a saved file.
    std::string SavedText(std::string_view name) const {
        const std::string bytes = ReadFile(name);
        return MapFormat::ReadMapFile(qx::AsBytes(bytes)).mapText.value_or("");
    }
    std::vector<std::string> SavedRecords(std::string_view name) const {
        return MapFormat::SplitTextMap(SavedText(name)).records;
    }
    bool Shown(std::string_view fragment) const {
        for (const auto& l : shown)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    ConstructorObjScr* Cos(std::string_view id) { return SaveLoadMap::instance->GetCOS(id); }

    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    std::vector<std::string> shown;
};

inline const std::string kHeader = "2;1;1;808080FF;15;;;;;1;0;";
