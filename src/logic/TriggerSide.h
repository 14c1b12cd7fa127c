#pragma once

// The sides of a trigger block from which a body counts; a block keeps their bits in one int.
enum class TriggerSide : int {
    left = 1,  // x smaller than the block's centre
    right = 2, // x greater
    up = 4,    // y greater
    down = 8,  // y smaller
};

namespace TriggerSides {
inline constexpr int ALL = 15;
constexpr bool Has(int bits, TriggerSide side) {
    return (bits & static_cast<int>(side)) != 0;
}
} // namespace TriggerSides
