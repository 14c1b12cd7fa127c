#pragma once
// One story chapter scene played headless in its own data folder, with a recording of
// tests/content/inputs (or a script given as text); the engine stays loaded so a test can look at the
// level afterwards.
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "gameplay/GameScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/Log.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

struct StoryChapterRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    nlohmann::json summary; // the level controller's

    // recording: the name of tests/content/inputs/SCENE-NAME.txt; empty: no input.
    StoryChapterRun(const std::string& scene, int steps, const std::string& recording = "") {
        Play(scene, steps, recording.empty() ? std::string()
                                             : (qx::test::TestsDir() / "content" / "inputs" /
                                                (scene + "-" + recording + ".txt")).string());
    }

    // A script written for the test, lines of "STEP down|up KEY".
    struct Script {
        std::string text;
    };
    StoryChapterRun(const std::string& scene, int steps, const Script& script) {
        const auto file = data.path / "input.txt";
        std::ofstream(file) << script.text;
        Play(scene, steps, file.string());
    }

    // Every warning and error the run logged, one a line: empty for a clean run.
    std::string Warnings() const {
        std::string out;
        for (const auto& line : log.Lines())
            if (line.level >= qx::LogLevel::Warning) out += line.text + "\n";
        return out;
    }

    // A scene object by name, shown or hidden.
    const qx::GameObject* Root(std::string_view name) const {
        for (const qx::Transform* r : engine.Roots())
            if (r->gameObject()->name == name) return r->gameObject();
        return nullptr;
    }

private:
    void Play(const std::string& scene, int steps, const std::string& input) {
        HeadlessOptions options;
        options.scene = scene;
        options.input = input;
        options.steps = steps;
        options.saveProgress = true;
        RunHeadless(engine, options);
        if (GameScr::instance) summary = GameScr::instance->Summary();
    }
};
