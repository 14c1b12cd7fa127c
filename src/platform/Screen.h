#pragma once
// The application as a whole lives beside the screen.
#include "platform/Application.h"

namespace qx {

// The drawing surface in pixels. The window backend keeps it current; headless runs and tests set it.
struct Screen {
    static inline int width = 1920;
    static inline int height = 1080;
    static inline float dpi = 96.f;
    static inline bool fullScreen = false;
    static inline int targetFrameRate = 60;
    static inline bool neverSleep = false;
    static float aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f; }
};

} // namespace qx
