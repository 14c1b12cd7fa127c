/*
 * Awake gives the level controller the scene's name and the map loader the path of the map. The
 * two steps are independent: the name is set even when the loader or the map is absent.
 */
#include "gameplay/ChallengeLevelScr.h"

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

// Before the map loader and the level controller wake: both read what it sets.
QX_COMPONENT(ChallengeLevelScr) {
    r.field("map", &ChallengeLevelScr::map).order(-700);
}

std::string ChallengeLevelScr::MapPath() const {
    // Returns early, as the extension would otherwise be joined to an empty name and look like a
    // real path.
    if (map.empty()) return {};
    return (qx::Content::Root() / "maps" / (map + MyConst::MAP_FORMAT)).string();
}

void ChallengeLevelScr::Awake() {
    qx::Engine* engine = gameObject()->engine();
    const std::string scene(engine->ActiveSceneName());
    // This only warns; the scene's name is still used as the level's name.
    if (!scene.starts_with(MyConst::CM))
        qx::Log::Warning("ChallengeLevelScr: scene " + scene + " is not named as a challenge level");
    if (GameScr* gs = engine->FindObjectOfType<GameScr>()) gs->levelName = scene;
    SaveLoadMap* loader = engine->FindObjectOfType<SaveLoadMap>();
    if (!loader || map.empty()) {
        qx::Log::Warning("ChallengeLevelScr: " + scene + " has no map loader or names no map");
        return;
    }
    loader->sceneFile = MapPath();
}
