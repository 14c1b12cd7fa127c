/*
 * Keeps a count per key in one open-addressed array with linear probing. Count finds or makes a
 * key's slot and hands out its count for the caller to change; Drop lowers it and closes the gap
 * at zero. Probes end at an empty slot, so Count grows the array before it could pass half full.
 */
#include "platform/physics/SpotTable.h"

#include <utility>

namespace qx::detail {

size_t SpotTable::Home(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

void SpotTable::Grow(size_t atLeast) {
    size_t n = slots.empty() ? 64 : slots.size();
    while (n < 2 * atLeast)
        n *= 2;
    if (n == slots.size()) return;
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(n));
    // Leaves shift at 64 minus log2(n): 64 slots give 58, so Home yields 0 to 63.
    shift = 64;
    for (size_t k = n; k > 1; k /= 2)
        --shift;
    for (const Slot& s : old) {
        if (!s.key) continue;
        size_t i = Home(s.key);
        while (slots[i].key)
            i = (i + 1) & (n - 1);
        slots[i] = s;
    }
}

void SpotTable::Reserve(size_t cells) {
    Grow(cells);
}

int& SpotTable::Count(uint64_t key) {
    if (2 * (used + 1) > slots.size()) Grow(used + 1);
    size_t mask = slots.size() - 1;
    size_t i = Home(key);
    while (slots[i].key && slots[i].key != key)
        i = (i + 1) & mask;
    if (!slots[i].key) {
        slots[i] = {key, 0};
        ++used;
    }
    return slots[i].count;
}

void SpotTable::Drop(uint64_t key) {
    if (slots.empty() || !key) return;
    size_t mask = slots.size() - 1;
    size_t i = Home(key);
    while (slots[i].key != key) {
        if (!slots[i].key) return;
        i = (i + 1) & mask;
    }
    if (--slots[i].count > 0) return;
    // Backward shift: later slots of the run move up so no probe meets a hole before its key.
    --used;
    size_t hole = i;
    for (size_t j = (i + 1) & mask; slots[j].key; j = (j + 1) & mask) {
        // With the hole at 62 and j at 1 of 64 slots, a key whose home is 63 stays and one whose
        // home is 62 moves.
        size_t home = Home(slots[j].key);
        // Moves when its home is not cyclically inside (hole, j].
        bool inside = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (!inside) {
            slots[hole] = slots[j];
            hole = j;
        }
    }
    slots[hole] = {};
}

} // namespace qx::detail
