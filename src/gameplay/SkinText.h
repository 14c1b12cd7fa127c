#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture2D.h"

namespace qx {
class Sprite;
class SpriteRenderer;
} // namespace qx

// Pixel skins as texts: a plain list of "RRGGBBAA;" colours in rows of 20, top row first, or the same
// list compressed behind the "qxSkin1" prefix. Skins come from maps and other players, so every step
// is bounded: the inflated text is capped and the picture always gets exactly its pixel count.
class SkinText {
public:
    SkinText() = delete;

    static constexpr std::string_view kSelf = "SELF";
    static constexpr std::string_view kPrefix = "qxSkin1";
    static constexpr int kRow = 20;
    static constexpr int kWidth = 20;
    static constexpr int kHeight = 18;
    // Colours taken from the end of a text; a longer text shows only its last rows.
    static constexpr std::size_t kKept = 365;
    // A full skin is about 3 KB of text; one that inflates past this is refused.
    static constexpr std::size_t kMaxText = 64 * 1024;

    // The player's own current skin from the preferences; empty when none is stored.
    static std::string OwnSkin();
    // The plain list inside a "qxSkin1" text; none when the prefix is missing or the rest does not
    // decode within kMaxText (logged).
    static std::optional<std::string> Inflate(std::string_view text);
    // The picture's pixels, bottom row first, exactly width × height of them: the text's rows are
    // turned upside down so its first row is the top one; a short text leaves the top clear.
    static std::vector<qx::Color32> Pixels(std::string_view plain, int width, int height);
    // Gives the renderer a new point-filtered picture of the plain list, the size of its current
    // sprite's texture and cut with that sprite's rectangle; false (and no change) for a list with no
    // colours.
    static bool Paint(qx::SpriteRenderer& sr, std::string_view plain);
    // The same picture for any holder of a sprite (an interface image too); null for no colours.
    static std::shared_ptr<qx::Sprite> Painted(const std::shared_ptr<qx::Sprite>& current, std::string_view plain);
    // A hostile text shortened for a log line.
    static std::string ForLog(std::string_view text);

private:
    static std::vector<std::string> Colours(std::string_view plain);
};
