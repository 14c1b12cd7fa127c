/*
 * Draws all come from one shared engine, seeded from the system's random device on first use until
 * Seed replaces that state. Each draw advances it, so repeatable results need the same calls in
 * the same order.
 */
#include "platform/Random.h"

namespace qx {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Closed range: draw on a 24-bit lattice that includes both ends.
    uint32_t r = Engine()() & 0xFFFFFFu;
    // 0 gives exactly min and 0xFFFFFF gives t = 1, so max; the clamp catches rounding in between.
    float t = static_cast<float>(r) / static_cast<float>(0xFFFFFFu);
    float v = min + (max - min) * t;
    return std::clamp(v, min, max);
}

int Random::Range(int min, int max) {
    // An empty range returns without a draw, leaving the stream where it was.
    if (max <= min) return min;
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(d(Engine()));
}

float Random::Value() { return Range(0.f, 1.f); }

Color Random::ColorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin, float valMax) {
    float h = Range(hueMin, hueMax), s = Range(satMin, satMax), v = Range(valMin, valMax);
    // Hue is a circle, so 1 is the same colour as 0.
    return Color::HSVToRGB(h >= 1.f ? 0.f : h, s, v);
}

} // namespace qx
