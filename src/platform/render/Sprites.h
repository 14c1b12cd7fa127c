#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Sprite.h"

namespace qx {

// The game's pictures, drawn at load time from the descriptions in content/sprites/*.json (each
// file maps sprite names to a description), so the repository carries no binary art.
//
// A description: "size" [w, h] pixels, "pixelsPerUnit" (default: the width, so one unit wide),
// "pivot" [x, y], "border" [left, bottom, right, top] for slicing, "filter" "point"|"bilinear",
// "background" colour, and "shapes": drawn in order, each
//   {"shape": "rect"|"roundrect"|"circle"|"ellipse"|"polygon"|"star"|"line",
//    "rect": [x, y, w, h] (default the whole picture), "radius": corner or circle radius,
//    "points": [[x, y], ...] for polygons (pixels from the bottom-left), "spikes", "inner" for stars,
//    "from", "to", "width" for lines, "fill", "outline" colours, "outlineWidth" pixels,
//    "pattern": {"type": "stripes"|"checker"|"dots", "color", "size" pixels, "angle" degrees}}
class Sprites {
public:
    // The named sprite; null (and a warning once per name) when no description has that name.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // A name that Get resolves to this very sprite; a sprite made at run time is added to the table
    // under a name of its own the first time (so copies of objects keep their pictures).
    static std::string NameOf(const std::shared_ptr<Sprite>& sprite);
    // Adds or replaces a sprite made at run time.
    static void Register(std::string name, std::shared_ptr<Sprite> sprite);
    // Draws one description; throws std::runtime_error naming what is wrong.
    static std::shared_ptr<Sprite> Build(const nlohmann::json& description, std::string_view name);
    // Forgets every sprite; the next Get reads the content folder again.
    static void Reset();
};

} // namespace qx
