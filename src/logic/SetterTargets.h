#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Ref.h"

class MoveGO;
class SetObjScr;
namespace qx {
class Component;
class GameObject;
} // namespace qx

// How the setters that act on placed objects find them: record ids through the map the setter plays
// in, the ids that name nothing dropped, the order kept.
class SetterTargets {
public:
    SetterTargets() = delete;

    // The objects of the ids; nothing outside a map.
    static std::vector<qx::Ref<qx::GameObject>> Objects(const qx::Component& self,
                                                        const std::vector<std::string>& ids);
    // The record components of the ids' objects; objects without one are dropped.
    static std::vector<qx::Ref<SetObjScr>> Records(const qx::Component& self, const std::vector<std::string>& ids);
    // The object's record component, or null.
    static SetObjScr* RecordOf(const qx::GameObject* go);
    // The record's path mover, a new one without points when it has none.
    static MoveGO* MoverOf(SetObjScr& record);

    // Adds the item unless the list holds it already; true when it was added.
    template <class T> static bool AddOnce(std::vector<qx::Ref<T>>& list, T* item) {
        if (!item || std::any_of(list.begin(), list.end(), [item](const qx::Ref<T>& r) { return r == item; }))
            return false;
        list.emplace_back(item);
        return true;
    }
};
