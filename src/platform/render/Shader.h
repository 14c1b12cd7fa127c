#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace qx {

// A way of drawing that a material names. The renderer knows "Sprites/Default" (the main texture
// tinted by "_Color") and "Custom/TiledBackground" (the main texture repeated "_TilingX" x "_TilingY"
// times across the drawn quad and scrolled by "_OffsetX", "_OffsetY" repeats, tinted by "_Color").
class Shader {
public:
    std::string name;

    // Null for a name the renderer cannot draw.
    static std::shared_ptr<const Shader> Find(std::string_view name);
};

} // namespace qx
