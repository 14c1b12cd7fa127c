// The whole play load of a map file a player received, then two steps of play: the file is written
// to the maps folder and the "LoadMap" scene builds the level from it.
#include "FuzzSupport.h"

#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::Setup();
    if (!qx::Storage::WriteFileAtomic(folder / "maps" / "fuzz.qxmap", fuzz::Text(data, size))) std::abort();
    SaveLoadMap::loadMap = "fuzz";
    qx::Engine engine;
    engine.LoadSceneNow("LoadMap");
    engine.RunFrames(2);
    return 0;
}
