#pragma once
// Counts per crowding cell of the physics (see WorldImpl::TakeSpot), in one flat array: a level
// holds a cell per tile, and a node per cell would be an allocation each to make and to free.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::detail {

class SpotTable {
public:
    // The count of `key` (never 0), made 0 when new; valid until the next Count or Drop.
    int& Count(uint64_t key);
    // One fewer at `key`; the cell goes at zero. Unknown keys are left alone.
    void Drop(uint64_t key);
    void Reserve(size_t cells);
    size_t Size() const { return used; }

private:
    struct Slot {
        uint64_t key = 0; // 0: empty
        int count = 0;
    };
    std::vector<Slot> slots; // a power of two long, at most half full
    size_t used = 0;
    int shift = 64; // the top bits of a key's hash pick its home slot

    size_t Home(uint64_t key) const;
    void Grow(size_t atLeast);
};

} // namespace qx::detail
