#pragma once
#include "mapdata/IExpressionWorld.h"

#include <climits>
#include <cmath>

class MathParserProxy;

// The functions of the map language: what an expression can read of the play world, random draws and
// colour building. Installed on an evaluator by MathParserProxy::DefineFunctionsAndVars.
class ExpressionFunctions {
public:
    static void Install(MathParserProxy& proxy);

    // An object argument: truncated toward zero, saturated to the integer range; NaN names nothing (-3).
    static int ObjectArg(double value) {
        if (std::isnan(value)) return -3;
        if (value >= 2147483647.0) return INT_MAX;
        if (value <= -2147483648.0) return INT_MIN;
        return static_cast<int>(value);
    }

    // Colour conversions in single precision: hue, saturation and value all 0 to 1.
    // Hue, saturation and value (all 0 to 1) of a colour, in single precision; the engine's colour
    // type only converts the other way.
    static void RgbToHsv(const qx::Color& c, float& h, float& s, float& v);
};
