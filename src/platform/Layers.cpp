/*
 * Maps layer names to their index in a list and to bits of a mask. The list is loaded from
 * physics.json on first use and kept for the life of the process, so later edits to the file go
 * unnoticed.
 */
#include "platform/Layers.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace qx {

const std::vector<std::string>& Layers::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"Default"};
        auto text = Content::ReadText("physics.json");
        if (!text) return n;
        try {
            auto j = nlohmann::json::parse(*text);
            // Assigned after the conversion succeeds, so a malformed list leaves just Default; a
            // valid list replaces it.
            if (j.contains("layers")) n = j.at("layers").get<std::vector<std::string>>();
        } catch (const std::exception& e) {
            Log::Error(std::string("physics.json: ") + e.what());
        }
        if (n.size() > kMaxLayers) {
            Log::Error("physics.json: more than 16 layers; the rest are ignored");
            n.resize(kMaxLayers);
        }
        return n;
    }();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& n = Names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    const auto& n = Names();
    return layer >= 0 && layer < static_cast<int>(n.size()) ? n[static_cast<size_t>(layer)] : std::string();
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    // If Enemy is the second layer, asking for it gives 1 << 1, which is 2.
    uint32_t m = 0;
    for (auto name : names)
        if (int l = NameToLayer(name); l >= 0) m |= 1u << l;
    return m;
}

} // namespace qx
