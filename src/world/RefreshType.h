#pragma once
#include <cstdint>

// What a restart does to an object that may be moved or spawned during play.
enum class RefreshType : int32_t {
    Refresh = 0, // back to its start position, rotation and speed, and active
    Destroy = 1,
    None = 2,
};
