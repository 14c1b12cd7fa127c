#pragma once
#include <cstdint>
#include <random>

#include "platform/Math.h"

namespace qx {

// The local device's random source. Seedable so tests and headless runs repeat.
class Random {
public:
    static void Seed(uint32_t seed);
    // Uniform in the closed range [min, max].
    static float Range(float min, float max);
    // Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform in [0, 1].
    static float Value();
    // A colour from uniform hue, saturation and value ranges (each 0..1), alpha 1.
    static Color ColorHSV(float hueMin = 0, float hueMax = 1, float satMin = 0, float satMax = 1,
                          float valMin = 0, float valMax = 1);

    // While one lives, draws come from a copy of the stream, and the stream is put back as it was
    // after: a set-up whose draws must not change what the rest of the game draws later.
    class Aside {
    public:
        Aside() : saved(Engine()) {}
        ~Aside() { Engine() = saved; }
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;

    private:
        std::mt19937 saved;
    };

private:
    static std::mt19937& Engine();
};

} // namespace qx
