#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qx {
class Engine;
}

// Options of a run without a window: `--headless --scene NAME --steps N`, `--headless --map FILE`, or
// `--headless --edit NAME`.
struct HeadlessOptions {
    std::string scene;
    int steps = 0;
    unsigned seed = 1;
    std::string map{}; // a map file played in the "LoadMap" scene; the summary describes the map
    std::string input{}; // recorded key presses (InputScript); without --steps the run ends a step after the last
    std::string edit{};  // a map name opened in the editor ("Constructor"); the summary describes the editor
    // Whether what the run earns (coins, stars, times, story progress) is written to the player's
    // preferences; off, the run sees its own changes and the file stays as it was.
    bool saveProgress = false;
    // Each step takes 1/60 s of the wall clock: a run that meets other players on a room server runs
    // at their pace. The map summary then says what the run saw of the room ("net").
    bool realTime = false;
};

// Runs the engine one fixed step per frame and returns a summary of the world. Throws
// std::invalid_argument for an input script that cannot be read.
nlohmann::json RunHeadless(qx::Engine& engine, const HeadlessOptions& options);
