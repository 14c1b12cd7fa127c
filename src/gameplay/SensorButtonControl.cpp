#include "gameplay/SensorButtonControl.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

std::optional<SensorButtonControl> SensorButtonControl::Parse(std::string_view text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    SensorButtonControl c;
    const std::pair<const char*, float*> fields[] = {
        {"posX", &c.posX}, {"posY", &c.posY}, {"sizeX", &c.sizeX}, {"sizeY", &c.sizeY}};
    for (auto [name, value] : fields) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        if (!it->is_number()) return std::nullopt;
        const double d = it->get<double>();
        // A layout far off any screen is a broken file, not a place for a button.
        if (!std::isfinite(d) || std::fabs(d) > 1e6) return std::nullopt;
        *value = static_cast<float>(d);
    }
    return c;
}

std::string SensorButtonControl::ToJson() const {
    // Fixed "C" formatting: the file must read the same on any device.
    auto num = [](float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
        return std::string(buf);
    };
    std::string out("{\"posX\":");
    out.append(num(posX)).append(",\"posY\":").append(num(posY));
    out.append(",\"sizeX\":").append(num(sizeX)).append(",\"sizeY\":").append(num(sizeY)).append("}");
    return out;
}

namespace SensorLayout {

std::optional<std::vector<SensorButtonControl>> ReadLines(std::string_view text) {
    std::vector<SensorButtonControl> out;
    size_t at = 0;
    while (out.size() < CONTROL_COUNT && at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto entry = SensorButtonControl::Parse(line);
        if (!entry) return std::nullopt;
        out.push_back(*entry);
        at = end + 1;
    }
    if (out.size() < CONTROL_COUNT) return std::nullopt;
    return out;
}

std::optional<std::vector<SensorButtonControl>> ReadPieces(std::string_view text) {
    std::vector<SensorButtonControl> out;
    size_t at = 0;
    while (out.size() < CONTROL_COUNT) {
        const size_t close = text.find('}', at);
        if (close == std::string_view::npos) break;
        std::string_view piece = text.substr(at, close + 1 - at);
        at = close + 1;
        // Whatever lies between two objects (line breaks, commas) is not part of either.
        if (const size_t open = piece.find('{'); open != std::string_view::npos) piece.remove_prefix(open);
        auto entry = SensorButtonControl::Parse(piece);
        if (!entry) return std::nullopt;
        out.push_back(*entry);
    }
    if (out.size() < CONTROL_COUNT) return std::nullopt;
    return out;
}

std::string WriteLines(const std::vector<SensorButtonControl>& controls) {
    std::string out;
    for (const auto& c : controls)
        out.append(c.ToJson()).append("\n");
    return out;
}

} // namespace SensorLayout
