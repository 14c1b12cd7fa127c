// The header line of a map. Whatever it reads, writing the result and reading that again gives the
// same header.
#include "FuzzSupport.h"

#include "mapdata/MapInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    MapInfo info;
    info.Set(fuzz::Text(data, size));
    const std::string written = info.GetInfo();
    MapInfo again;
    again.Set(written);
    fuzz::Require(again.GetInfo() == written, "a written header reads back as itself");
    return 0;
}
