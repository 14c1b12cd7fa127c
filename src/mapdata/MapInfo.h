#pragma once
#include "platform/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The header line of a map: play options, sky, camera and bounds, graves and checkpoints, and the
// closing text. One per loaded map, owned by the scene's map loader.
class MapInfo {
public:
    using Groups = std::map<std::string, std::vector<std::string>>;

    // Written into every saved header.
    static constexpr float ACTUAL_VER = 2;
    static inline const std::string lw_s = "L"; // closing-text tag
    static inline const std::vector<std::string> allSymb = {"I", lw_s};
    static inline const std::string DEFAULT_LAST_WORDS = "Congratulations!\n\nThank you for playing.";
    // Bound values that mean "no bound".
    static constexpr int NO_MAX = 100000;
    static constexpr int NO_MIN = -100000;
    // A view half-width below one tile shows nothing to play; far past this, whole levels shrink to
    // less than a pixel per tile and every frame draws all of them.
    static constexpr int MIN_CAMERA_SIZE = 1;
    static constexpr int MAX_CAMERA_SIZE = 1000;

    float version = 0; // of the header read; stays 0 for a legacy header
    bool isDash = true;
    bool isHook = true;
    qx::Color skyColor{0.5f, 0.5f, 0.5f, 1.f};
    // The sky a map started in the editor gets: the play scene's hills stand against daylight.
    // In whole bytes, as the header stores it.
    static constexpr qx::Color NEW_MAP_SKY{140 / 255.f, 199 / 255.f, 238 / 255.f, 1.f};
    int cameraSize = 15;
    int maxX = NO_MAX;
    int maxY = NO_MAX;
    int minX = NO_MIN;
    int minY = NO_MIN;
    int graveMode = 1; // 1: graves on
    int CPmode = 0;    // 0: one-way checkpoints; 1: checkpoints show the death count
    std::string lastWords = DEFAULT_LAST_WORDS;

    // Parses a header line of any version; values that do not parse take the text-form fallbacks,
    // fields a short header lacks keep their values, and values the game cannot show or play are
    // brought into range with one log line.
    void Set(std::string_view info);
    // The versioned part of Set: fields as split at ";", groups by "I" and "L".
    void ReadByVersion(float ver, const std::vector<std::string>& fields, const Groups& groups);
    // The versioned header line, every field followed by ";".
    std::string GetInfo() const;

    // The editor's buttons toggle the modes between 0 and 1.
    void ChangeGraveMode();
    void ChangeCPMode();

private:
    void KeepInRange();
};
