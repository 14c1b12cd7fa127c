// How the game's allocator takes memory from the system.
#include <cstdlib>

#if QX_MIMALLOC_LINKED
#include <mimalloc.h>

namespace {

// A large level touches hundreds of megabytes within a second: in 2 MiB pages the system faults
// and maps them a few hundred times instead of a hundred thousand. Set before the program's own
// static objects allocate; a player's own setting wins.
__attribute__((constructor(101))) void TuneAllocator() {
    if (std::getenv("MIMALLOC_LARGE_OS_PAGES") == nullptr) mi_option_enable(mi_option_large_os_pages);
    // A scene change frees a level's memory and the next load takes as much again within moments.
    // Given back at once, it came back as small pages faulted in one at a time; held two seconds,
    // it is reused whole, and memory left idle still goes back.
    if (std::getenv("MIMALLOC_DECOMMIT_DELAY") == nullptr) mi_option_set(mi_option_decommit_delay, 2000);
}

} // namespace
#endif
