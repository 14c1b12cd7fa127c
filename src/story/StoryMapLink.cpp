/*
 * Fills a component's reference field with objects of the loaded map, named by record id. Link
 * finds the component and field through the class registry, then lets the field's own reader turn
 * the ids into objects by way of MapRecords. Ids that lead nowhere are gathered during that read
 * and logged afterwards.
 */
#include "story/StoryMapLink.h"

#include <nlohmann/json.hpp>

#include "mapdata/SaveLoadMap.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

using namespace qx;

// After the map loader (which builds the level in its own wake-up) and before the level controller.
QX_COMPONENT(StoryMapLink) {
    r.field("target", &StoryMapLink::target)
        .field("component", &StoryMapLink::component)
        .field("field", &StoryMapLink::field)
        .field("records", &StoryMapLink::records)
        .field("child", &StoryMapLink::child)
        .order(-450);
}

namespace {
// Reads record ids as the map's objects.
class MapRecords : public RefContext {
public:
    MapRecords(const SaveLoadMap& map, const std::string& child) : map(map), child(child) {}
    GameObject* Resolve(const nlohmann::json& j) override {
        if (!j.is_number_integer()) return nullptr;
        GameObject* go = map.GetObject(j.get<int>());
        // With a child name given, the reference goes to that part of the record's object; a
        // record lacking the part counts as missing.
        if (go && !child.empty()) {
            Transform* part = go->transform()->Find(child);
            go = part ? part->gameObject() : nullptr;
        }
        if (!go) missing.push_back(j.get<int>());
        return go;
    }
    nlohmann::json Encode(const GameObject*) override { return nullptr; }
    std::vector<int> missing;

private:
    // Both are references, so the map and the string must outlive this object; Link keeps it only
    // for the length of one call.
    const SaveLoadMap& map;
    const std::string& child;
};
} // namespace

void StoryMapLink::Awake() { Link(); }

bool StoryMapLink::Link() {
    const std::string where = "StoryMapLink on " + gameObject()->name + ": ";
    SaveLoadMap* map = SaveLoadMap::instance.get();
    GameObject* go = target ? target.get() : gameObject();
    Component* c = nullptr;
    // The loop does not stop at a match, so of several fitting components the last one is used.
    if (go)
        for (Component* each : go->GetComponents<Component>())
            if (each->Class() && each->Class()->IsA(component)) c = each;
    const FieldInfo* f = c ? c->Class()->FindField(field) : nullptr;
    if (!map || !f || records.empty()) {
        Log::Error(where + (!map ? "no map loader" : !f ? "no " + component + "." + field : "no record ids"));
        return false;
    }
    // One id is passed as a bare number, several as an array, so the field's type has to suit the
    // number of records.
    nlohmann::json ids = records.size() == 1 ? nlohmann::json(records[0]) : nlohmann::json(records);
    MapRecords ctx(*map, child);
    f->read(*c, ids, ctx);
    for (int id : ctx.missing) Log::Error(where + "the map has no record " + std::to_string(id) + (child.empty() ? "" : " with " + child));
    return ctx.missing.empty();
}
