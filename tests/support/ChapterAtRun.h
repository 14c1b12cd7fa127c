#pragma once
// A story chapter scene played headless in its own data folder, from its start or continued at a saved
// stage, under a given seed, and left loaded for a look at where its objects and its hero stand.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Headless.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "support/TempDataFolder.h"

struct ChapterAtRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;

    // `input`: a recording's path, empty for none; `continueAt`: the saved stage continued from.
    ChapterAtRun(const std::string& scene, const std::string& input, int steps, int continueAt = -1,
                  unsigned seed = 1) {
        SaveManager::check_point_ID_when_continue = continueAt;
        HeadlessOptions options;
        options.scene = scene;
        if (!input.empty()) options.input = input;
        options.steps = steps;
        options.seed = seed;
        options.saveProgress = true;
        RunHeadless(engine, options);
        SaveManager::check_point_ID_when_continue = -1;
    }
    nlohmann::json Summary() const { return GameScr::instance ? GameScr::instance->Summary() : nlohmann::json{}; }
    // A root object by name (found only while active), or a path under one ("Root/child").
    qx::GameObject* Find(const std::string& path) const {
        const std::string first = path.substr(0, path.find('/'));
        qx::GameObject* root = engine.Find(first);
        if (!root || path.size() == first.size()) return root;
        qx::Transform* t = root->transform()->Find(path.substr(first.size() + 1));
        return t ? t->gameObject() : nullptr;
    }
    HeroMoveScr* Hero() const { return PlayerGOscr::instance ? PlayerGOscr::instance->hms.get() : nullptr; }
    void ExpectNoWarnings() const {
        for (const auto& line : log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
    }
};

// A small recording written for one test.
inline std::string WrittenRecording(const char* name, const char* text) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path.string();
}
