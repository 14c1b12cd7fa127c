// The map expression language with the map's functions installed and no level around it: as an
// expression of a record, and as a text with braced expressions.
#include "FuzzSupport.h"

#include "mapdata/EvaluationError.h"
#include "mapdata/MathParserProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    MathParserProxy proxy;
    proxy.DefineFunctionsAndVars();
    const std::string_view text = fuzz::Text(data, size);
    try {
        proxy.Parse(text, "1");
    } catch (const EvaluationError&) {
    }
    try {
        proxy.ParseTextWithExpressions(text, "1");
    } catch (const EvaluationError&) {
    }
    return 0;
}
