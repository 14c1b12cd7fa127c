/*
 * Holds the colour conversion, the JSON forms of vectors and colours, and the lookup on a keyed
 * curve. The JSON readers throw on missing required elements, so callers see such content as an
 * exception.
 */
#include "platform/Math.h"

#include <stdexcept>
#include <string>
#include <nlohmann/json.hpp>

namespace qx {

Color Color::HSVToRGB(float h, float s, float v) {
    // Wraps the hue into one turn, so -0.25 becomes 0.75.
    h = h - std::floor(h);
    float c = v * s;
    float hp = h * 6.f;
    float x = c * (1.f - std::fabs(std::fmod(hp, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    // hp picks one of six hue sectors. For h 0.5, s 1 and v 1, hp is 3 and x is 1, giving green
    // and blue 1: cyan. The remainder covers a hue that rounds up to 1 and makes hp 6.
    switch (static_cast<int>(hp) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1.f};
}

void to_json(nlohmann::json& j, const Vector2& v) { j = nlohmann::json::array({v.x, v.y}); }
void from_json(const nlohmann::json& j, Vector2& v) {
    v.x = j.at(0).get<float>();
    v.y = j.at(1).get<float>();
}
void to_json(nlohmann::json& j, const Vector3& v) { j = nlohmann::json::array({v.x, v.y, v.z}); }
void from_json(const nlohmann::json& j, Vector3& v) {
    v.x = j.at(0).get<float>();
    v.y = j.at(1).get<float>();
    v.z = j.size() > 2 ? j.at(2).get<float>() : 0.f;
}
void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json::array({c.r, c.g, c.b, c.a}); }
void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) throw std::invalid_argument("colour must be #RRGGBB or #RRGGBBAA");
        auto byte = [&](size_t i) { return static_cast<float>(std::stoul(s.substr(i, 2), nullptr, 16)) / 255.f; };
        // #FF8000 gives 1, 128/255 (about 0.5), 0 and an alpha of 1.
        c = {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.f};
        return;
    }
    c.r = j.at(0).get<float>();
    c.g = j.at(1).get<float>();
    c.b = j.at(2).get<float>();
    c.a = j.size() > 3 ? j.at(3).get<float>() : 1.f;
}

} // namespace qx

float qx::Mathf::EvaluateKeys(const std::vector<qx::Vector2>& k, float t) {
    if (k.empty()) return t;
    if (t <= k.front().x) return k.front().y;
    for (size_t i = 1; i < k.size(); ++i) {
        // Stops at the first key not left of t. Keys (0, 0) and (2, 10) with t 0.5 give f 0.25 and
        // the value 2.5. Where two keys share an x, the earlier one counts at that x and the later
        // one just past it.
        if (t > k[i].x) continue;
        float span = k[i].x - k[i - 1].x;
        float f = span > 0 ? (t - k[i - 1].x) / span : 1.f;
        return k[i - 1].y + (k[i].y - k[i - 1].y) * f;
    }
    return k.back().y;
}
