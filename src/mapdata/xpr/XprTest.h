#pragma once
#include "mapdata/xpr/Tokenizer.h"
#include "mapdata/xpr/Xpr.h"
#include "platform/Component.h"

#include <string>
#include <vector>

// Developer bench for the prototype language: tokenizes or parses the text of its input field and
// writes the result to the log. Its actions are bound to the bench scene's buttons.
class XprTest : public qx::Component {
public:
    XprTest();

    // The input field's text (the widget itself comes with the engine's UI).
    std::string inp;
    QX::XPR::Tokenizer tokenizer;

    void TestTokenizer();
    void TestParser();
    void TestReflection();
    float SampleMethod(int a, std::vector<float> b, std::vector<char> e);

    // The bracket form the bench logs: ' [ [1] + [2] ] '.
    static std::string TreeForm(const QX::XPR::Xpr& xpr);
};
