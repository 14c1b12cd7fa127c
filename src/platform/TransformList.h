#pragma once
#include <cstddef>
#include <vector>

namespace qx {

class Transform;

// An ordered list of transforms (a parent's children, the scene's roots). Removing an entry is
// constant time: its slot is emptied and the gaps close when the list is next read, so a level
// that reparents thousands of objects out of one list does not shift it once per object.
class TransformList {
public:
    const std::vector<Transform*>& Items() const {
        Compact();
        return items;
    }
    // The entries with a null in each emptied slot, left as they are: a walk over a list that goes
    // with its owner has no use for closing the gaps.
    const std::vector<Transform*>& Slots() const { return items; }
    size_t Size() const { return items.size() - holes; }
    bool Empty() const { return Size() == 0; }
    void PushBack(Transform* t);
    // Clamped to the list's size.
    void Insert(size_t index, Transform* t);
    void Remove(Transform* t);
    // Position of a member among the entries that remain.
    size_t IndexOf(const Transform* t) const;
    void Clear();
    // Drops every entry `pred` holds for in one pass.
    template <class Pred>
    void RemoveIf(Pred pred) {
        Compact();
        size_t w = 0;
        for (Transform* t : items)
            if (!pred(t)) Place(w++, t);
        items.resize(w);
    }

private:
    void Compact() const;
    void Place(size_t index, Transform* t) const;
    mutable std::vector<Transform*> items;
    mutable size_t holes = 0;
    mutable size_t firstHole = 0;
};

} // namespace qx
