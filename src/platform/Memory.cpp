// How the game's allocator takes memory from the system.
#include <cstdlib>

#if QX_MIMALLOC_LINKED
#include <mimalloc.h>

namespace {

// A large level touches hundreds of megabytes within a second: in 2 MiB pages the system faults
// and maps them a few hundred times instead of a hundred thousand. Set before the program's own
// static objects allocate; a player's own setting wins.
__attribute__((constructor(101))) void UseLargePages() {
    if (std::getenv("MIMALLOC_LARGE_OS_PAGES") == nullptr) mi_option_enable(mi_option_large_os_pages);
}

} // namespace
#endif
