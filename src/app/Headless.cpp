#include "app/Headless.h"

#include <functional>

#include "gameplay/GameScr.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Random.h"

using nlohmann::json;

nlohmann::json RunHeadless(qx::Engine& engine, const HeadlessOptions& options) {
    qx::Random::Seed(options.seed);
    std::string scene = options.scene;
    if (!options.map.empty()) {
        SaveLoadMap::PlayMapFile(engine, options.map);
        engine.RunFrames(options.steps);
        json summary = SaveLoadMap::instance ? SaveLoadMap::instance->Summary() : json::object();
        summary["steps"] = qx::Time::fixedStepCount;
        if (GameScr::instance) summary["level"] = GameScr::instance->Summary();
        return summary;
    }
    if (scene.empty()) {
        auto order = qx::Engine::BuildOrder();
        if (!order.empty()) scene = order.front();
    }
    engine.LoadSceneNow(scene);
    engine.RunFrames(options.steps);

    json roots = json::array();
    std::function<json(qx::Transform*)> describe = [&](qx::Transform* t) {
        auto p = t->position();
        json node{{"name", t->gameObject()->name},
                  {"active", t->gameObject()->activeInHierarchy()},
                  {"position", {p.x, p.y}},
                  {"rotation", t->eulerAngles().z}};
        json comps = json::array();
        for (auto& c : t->gameObject()->Components())
            if (c.get() != t) comps.push_back(std::string(c->ClassName()));
        if (!comps.empty()) node["components"] = comps;
        json children = json::array();
        for (auto* c : t->Children()) children.push_back(describe(c));
        if (!children.empty()) node["children"] = children;
        return node;
    };
    for (auto* r : engine.Roots()) roots.push_back(describe(r));
    return json{{"scene", engine.ActiveSceneName()},
                {"steps", qx::Time::fixedStepCount},
                {"frames", qx::Time::frameCount},
                {"time", qx::Time::time},
                {"objects", engine.ObjectCount()},
                {"roots", roots}};
}
