/*
 * Keeps an ordered list of pointers in which each member stores its own index in listSlot, so
 * removal and lookup need no search. Remove leaves a null behind and counts it in holes; Compact
 * later slides the survivors down in order and renumbers them.
 */
#include "platform/TransformList.h"

#include <algorithm>

#include "platform/Transform.h"

namespace qx {

void TransformList::Place(size_t index, Transform* t) const {
    items[index] = t;
    t->listSlot = index;
}

void TransformList::PushBack(Transform* t) {
    t->listSlot = items.size();
    items.push_back(t);
}

void TransformList::Insert(size_t index, Transform* t) {
    Compact();
    index = std::min(index, items.size());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), t);
    for (size_t i = index; i < items.size(); ++i) items[i]->listSlot = i;
}

void TransformList::Remove(Transform* t) {
    const size_t slot = t->listSlot;
    if (slot >= items.size() || items[slot] != t) return;  // not a member
    items[slot] = nullptr;
    if (holes == 0 || slot < firstHole) firstHole = slot;
    ++holes;
    // Trailing nulls go at once, so a non-empty list ends in a live entry: removing b from [a,
    // null, b] leaves [a] and brings holes back to 0.
    while (!items.empty() && !items.back()) {
        items.pop_back();
        --holes;
    }
}

size_t TransformList::IndexOf(const Transform* t) const {
    Compact();
    const size_t slot = t->listSlot;
    return slot < items.size() && items[slot] == t ? slot : items.size();
}

void TransformList::Clear() {
    items.clear();
    holes = 0;
}

void TransformList::Compact() const {
    if (holes == 0) return;
    size_t w = firstHole;
    for (size_t r = firstHole; r < items.size(); ++r)
        if (items[r]) Place(w++, items[r]);
    items.resize(w);
    holes = 0;
}

} // namespace qx
