// The prototype expression language with the whole catalogue's operators: tokenize, parse, and print
// the tree in both forms.
#include "FuzzSupport.h"

#include "mapdata/xpr/BuiltInValues.h"
#include "mapdata/xpr/Parser.h"
#include "mapdata/xpr/XPRException.h"
#include "mapdata/xpr/XprTest.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    static const QX::XPR::Tokenizer tokenizer = [] {
        QX::XPR::Tokenizer t;
        QX::XPR::BuiltInValues::LoadOperators(t);
        return t;
    }();
    try {
        const QX::XPR::Xpr tree = QX::XPR::Parser::Parse(fuzz::Text(data, size), tokenizer);
        QX::XPR::ToString(tree);
        XprTest::TreeForm(tree);
    } catch (const QX::XPR::XPRException&) {
    } catch (const std::invalid_argument&) { // a number text that cannot be read, such as "."
    }
    return 0;
}
