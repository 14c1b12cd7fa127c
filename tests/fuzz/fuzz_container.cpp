// A map file as a player receives it: the signature and archive, or a bare text map, cut into its
// header and record lines.
#include "FuzzSupport.h"

#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    MapFormat::MapFile file;
    try {
        file = MapFormat::ReadMapFile(qx::ByteView(data, size));
    } catch (const qx::CodecError&) {
        return 0;
    }
    fuzz::Require(file.archived == SaveLoadMap::IsArchive(qx::ByteView(data, size)), "archive flag");
    if (!file.mapText) return 0;
    const MapFormat::TextMap map = MapFormat::SplitTextMap(*file.mapText);
    fuzz::Require(map.records.size() == map.recordLines.size(), "one line number per record");
    return 0;
}
