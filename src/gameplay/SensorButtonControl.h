#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of the touch-button layout: anchored position and size in the interface canvas's units
// (a size of 0 × 0 means the button's size is not stored).
struct SensorButtonControl {
    float posX = 0;
    float posY = 0;
    float sizeX = 0;
    float sizeY = 0;

    // One JSON object; missing fields read as 0, other fields are ignored. None for anything that is
    // not an object of numbers.
    static std::optional<SensorButtonControl> Parse(std::string_view text);
    // {"posX":…,"posY":…,"sizeX":…,"sizeY":…} with a point as the decimal mark.
    std::string ToJson() const;

    bool operator==(const SensorButtonControl&) const = default;
};

// The layout's texts: the file's one object per line, and the packed default's run of objects.
namespace SensorLayout {
inline constexpr size_t CONTROL_COUNT = 10;
inline constexpr const char* FILE_NAME = "SensorConfig.json";

// Lines 1 to 10 of a layout file; none when there are fewer than ten or one of them is not an entry.
std::optional<std::vector<SensorButtonControl>> ReadLines(std::string_view text);
// The first ten pieces of a text cut after every "}"; none when fewer than ten pieces parse.
std::optional<std::vector<SensorButtonControl>> ReadPieces(std::string_view text);
// Ten lines, each ending with a line break.
std::string WriteLines(const std::vector<SensorButtonControl>& controls);
} // namespace SensorLayout
