#include "platform/ComponentCast.h"

namespace qx {

namespace detail {
CastSlot* CastSlotFor(const std::type_info& from, const std::type_info& to) {
    // Open addressing, never emptied: the pairs a program meets are few (classes times the types asked
    // for), and past three quarters full the casts are simply made each time.
    constexpr size_t kSlots = 4096;
    thread_local CastSlot slots[kSlots];
    thread_local size_t used = 0;
    const auto a = reinterpret_cast<std::uintptr_t>(&from), b = reinterpret_cast<std::uintptr_t>(&to);
    size_t i = static_cast<size_t>(((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full)) >> 52);
    for (;; i = (i + 1) % kSlots) {
        CastSlot& s = slots[i];
        if (s.from == &from && s.to == &to) return &s;
        if (!s.from) {
            if (used >= kSlots / 4 * 3) return nullptr;
            ++used;
            return &s;
        }
    }
}
} // namespace detail

} // namespace qx
