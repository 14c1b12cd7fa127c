#pragma once
#include "platform/Ref.h"
#include "platform/Transform.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ConstructorObjScr;
class SetObjScr;

// Counts the objects one map may create, records and cell copies, against its limit.
class ObjectBudget {
public:
    explicit ObjectBudget(int limit) : limit(limit) {}
    // False, and nothing counted, when the objects would pass the limit.
    bool Take(int count) {
        if (count < 0 || count > limit - used) return false;
        used += count;
        return true;
    }
    // Objects cleared again (a cell block refilled) free their share.
    void GiveBack(int count) { used -= std::clamp(count, 0, used); }
    int Limit() const { return limit; }
    int Used() const { return used; }

private:
    int limit;
    int used = 0;
};

// What a record needs of the load that builds it. The loader makes one per load and hands it to every
// record it applies; records keep it for the setters that resize and wrap them later in play. The
// lookups read nothing once the loader is gone.
struct MapLoadContext {
    qx::Ref<qx::Transform> world;       // default container of records
    qx::Ref<qx::Transform> checkpoints; // container of checkpoint records
    std::function<const ConstructorObjScr*(int type)> catalogue; // null outside the catalogue
    // Compiles an expression for the object named self; throws EvaluationError when it is rejected.
    std::function<void(const std::string& expression, const std::string& self)> compile;
    std::string shiftTilePrefab;
    std::shared_ptr<ObjectBudget> budget;
};
