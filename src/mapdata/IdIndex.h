#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Record ids to their places in the list that holds them. Open addressing over hashes and places,
// the ids themselves read from the list (keyAt(place)): a map's hundred thousand ids cost no
// allocation each, and a look-up one probe where a node table chased two pointers.
class IdIndex {
public:
    static constexpr size_t npos = SIZE_MAX;

    void Clear() {
        slots.clear();
        used = 0;
    }

    // Where id sits, or npos.
    template <class KeyAt>
    size_t Find(std::string_view id, const KeyAt& keyAt) const {
        if (slots.empty()) return npos;
        const uint64_t h = Hash(id);
        for (size_t i = h & Mask();; i = (i + 1) & Mask()) {
            const Slot& s = slots[i];
            if (!s.place1) return npos;
            if (s.tag == Tag(h) && std::string_view(keyAt(s.place1 - 1)) == id) return s.place1 - 1;
        }
    }

    // Puts id at place unless it is there already (the first place stays); whether it was put.
    template <class KeyAt>
    bool Insert(std::string_view id, size_t place, const KeyAt& keyAt) {
        if ((used + 1) * 2 > slots.size()) Grow(used + 1, keyAt);
        const uint64_t h = Hash(id);
        for (size_t i = h & Mask();; i = (i + 1) & Mask()) {
            Slot& s = slots[i];
            if (!s.place1) {
                s = {Tag(h), static_cast<uint32_t>(place + 1)};
                ++used;
                return true;
            }
            if (s.tag == Tag(h) && std::string_view(keyAt(s.place1 - 1)) == id) return false;
        }
    }

    // Room for count ids without growing.
    template <class KeyAt>
    void Reserve(size_t count, const KeyAt& keyAt) {
        if (count * 2 > slots.size()) Grow(count, keyAt);
    }

private:
    struct Slot {
        uint32_t tag;     // the hash's upper half
        uint32_t place1;  // place + 1; 0 for an empty slot
    };

    static uint64_t Hash(std::string_view id) { return std::hash<std::string_view>{}(id); }
    static uint32_t Tag(uint64_t h) { return static_cast<uint32_t>(h >> 32); }
    size_t Mask() const { return slots.size() - 1; }

    template <class KeyAt>
    void Grow(size_t count, const KeyAt& keyAt) {
        size_t size = 16;
        while (size < count * 2) size *= 2;
        std::vector<Slot> old(size, Slot{0, 0});
        old.swap(slots);
        for (const Slot& s : old) {
            if (!s.place1) continue;
            size_t i = Hash(keyAt(s.place1 - 1)) & Mask();
            while (slots[i].place1) i = (i + 1) & Mask();
            slots[i] = s;
        }
    }

    std::vector<Slot> slots;  // a power of two of them, at most half used
    size_t used = 0;
};
