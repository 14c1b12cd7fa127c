#pragma once
#include "platform/Ref.h"
#include "platform/Transform.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CatalogueEntry;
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

// What a record needs of the load that builds it, and what the map's objects read of their map in
// play (its version, its ids, its expressions). The loader makes one per load and hands it to every
// record it applies; records keep it for the setters that resize and wrap them later in play. The
// lookups read nothing once the loader is gone.
struct MapLoadContext {
    // The context of the map a component plays in: that of the scene's loader, null in a scene
    // without one.
    static const MapLoadContext* Of(const qx::Component& c);

    // The version of the map's header, as the loader holds it now; 0 once the loader is gone.
    std::function<float()> version;
    // The object, or the record, of a map id; null for an unknown id and once the loader is gone.
    std::function<qx::GameObject*(std::string_view id)> object;
    std::function<SetObjScr*(std::string_view id)> record;
    // Evaluates an expression, or fills in the braced expressions of a text, for the object named self;
    // throws what the evaluator throws; nothing once the loader is gone.
    std::function<std::optional<double>(std::string_view expression, std::string_view self)> evaluate;
    std::function<std::optional<std::string>(std::string_view text, std::string_view self)> fillText;

    // The objects of a list of ids, in order (null for an unknown id).
    std::vector<qx::GameObject*> Objects(const std::vector<std::string>& ids) const;

    qx::Ref<qx::Transform> world;       // default container of records
    qx::Ref<qx::Transform> checkpoints; // container of checkpoint records
    std::function<const CatalogueEntry*(int type)> catalogue; // null outside the catalogue
    // Compiles an expression for the object named self; throws EvaluationError when it is rejected.
    std::function<void(const std::string& expression, const std::string& self)> compile;
    std::string shiftTilePrefab;
    std::shared_ptr<ObjectBudget> budget;
};
