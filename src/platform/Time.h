#pragma once
#include <cstdint>

namespace qx {

// Engine clock. Scaled time stops at timeScale 0; unscaled time always runs.
struct Time {
    static inline float timeScale = 1.f;
    static inline const float fixedDeltaTime = 1.f / 60.f;
    // Longest frame the clock accepts, so a stall does not run hundreds of steps.
    static inline float maximumDeltaTime = 1.f / 3.f;
    // Inside a fixed step deltaTime reads fixedDeltaTime.
    static inline float deltaTime = 0.f;
    static inline float unscaledDeltaTime = 0.f;
    static inline double time = 0.0;
    static inline double fixedTime = 0.0;
    static inline double unscaledTime = 0.0;
    static inline int64_t frameCount = 0;
    static inline int64_t fixedStepCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset() {
        timeScale = 1.f;
        maximumDeltaTime = 1.f / 3.f;
        deltaTime = unscaledDeltaTime = 0.f;
        time = fixedTime = unscaledTime = 0.0;
        frameCount = fixedStepCount = 0;
        inFixedTimeStep = false;
    }
};

} // namespace qx
