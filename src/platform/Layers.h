#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// Named object layers (at most 16), read from "content/physics.json" ("layers": [names]).
class Layers {
public:
    static constexpr int kMaxLayers = 16;
    // -1 when the name is unknown.
    static int NameToLayer(std::string_view name);
    // Empty when the layer has no name.
    static std::string LayerToName(int layer);
    static const std::vector<std::string>& Names();
    // Bit mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace qx
