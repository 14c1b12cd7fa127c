#pragma once
#include <cstddef>
#include <cstdint>

namespace qx {

// Asks for a cache line a few steps before a walk reads it. Only the walks over a whole large level
// do this (load, first start, the physics world's first flush, the census, teardown): their objects
// and components lie all over memory, and the walk otherwise stalls on each one in turn. What
// justifies each use is bench/map_load's BM_MapLoadGrowth at 50,000 and 100,000 records
// (load_us_per_record, teardown_us_per_record): a fetch that does not lower those figures goes.
inline void Prefetch(const void* p) { __builtin_prefetch(p); }
// The same, for a line the walk is about to write (a destructor, a flag set).
inline void PrefetchForWrite(const void* p) { __builtin_prefetch(p, 1); }
// Every line of [p, p + size), for writing.
inline void PrefetchLinesForWrite(const void* p, size_t size) {
    const auto first = reinterpret_cast<uintptr_t>(p) & ~uintptr_t{63};
    for (uintptr_t line = first; line < reinterpret_cast<uintptr_t>(p) + size; line += 64)
        PrefetchForWrite(reinterpret_cast<const void*>(line));
}

} // namespace qx
