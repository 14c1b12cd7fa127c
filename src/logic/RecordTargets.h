#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"

class SetObjScr;

// The record components of the objects a setter names: the setters that edit a map object's
// record state (its path, its snapshots) reach it through these.
class RecordTargets {
public:
    RecordTargets() = delete;

    // Appends the record component of each object named by `ids`, in order; ids naming no object and
    // objects without a record component are dropped. Nothing without a map loader.
    static void Append(const std::vector<std::string>& ids, std::vector<qx::Ref<SetObjScr>>& out);
};
