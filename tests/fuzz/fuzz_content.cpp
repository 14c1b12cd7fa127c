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
    } catch (const qx::ContentError&) {
        // A refusal naming the file and place: the reader drops the partial tree. Any other exception
        // escapes and the fuzzer reports it.
        return 0;
    }
    engine.RunFrames(1);
    return 0;
}
