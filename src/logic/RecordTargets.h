#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"

class SetObjScr;
namespace qx {
class Component;
} // namespace qx

// The record components of the objects a setter names: the setters that edit a map object's
// record state (its path, its snapshots) reach it through these.
class RecordTargets {
public:
    RecordTargets() = delete;

    // Appends the record component of each object named by `ids`, in order; ids naming no object and
    // objects without a record component are dropped. Nothing outside a map.
    static void Append(const qx::Component& self, const std::vector<std::string>& ids,
                       std::vector<qx::Ref<SetObjScr>>& out);
};
