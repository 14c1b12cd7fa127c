// The text of a map: lines cut into fields and grouped by tag, as the play load and the header do.
#include "FuzzSupport.h"

#include "foundation/MyFunc.h"
#include "mapdata/MapFormat.h"
#include "mapdata/MapInfo.h"
#include "mapdata/SaveLoadMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    const MapFormat::TextMap map = MapFormat::SplitTextMap(fuzz::Text(data, size));
    if (map.header)
        MyFunc::SeparateInfo(MyFunc::Separator(*map.header, SaveLoadMap::devide_symbol), MapInfo::allSymb, true);
    for (const std::string& record : map.records) {
        const std::vector<std::string> fields = MyFunc::Separator(record, SaveLoadMap::devide_symbol);
        const SaveLoadMap::Groups groups = SaveLoadMap::SeparateInfo(fields, SaveLoadMap::allObjSymb, true);
        size_t items = 0;
        for (const auto& [tag, list] : groups)
            items += list.size();
        fuzz::Require(items <= fields.size(), "grouping invents no fields");
    }
    return 0;
}
