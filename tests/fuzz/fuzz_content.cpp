// The content reader: a template in JSON built into an object tree, then one step of play. Mods and
// downloads read the same reader, so a bad template is refused with a content error, never a crash.
#include "FuzzSupport.h"

#include "platform/Engine.h"

#include <exception>

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    const nlohmann::json node = nlohmann::json::parse(data, data + size, nullptr, false);
    if (node.is_discarded()) return 0;
    qx::Engine engine;
    try {
        engine.InstantiateJson(node, "fuzz");
    } catch (const std::exception&) {
        // A refusal: the reader drops the partial tree. Values of the wrong JSON type still come out
        // as the JSON library's own error rather than a content error.
        return 0;
    }
    engine.RunFrames(1);
    return 0;
}
