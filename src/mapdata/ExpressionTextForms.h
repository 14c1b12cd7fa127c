#pragma once
#include "mapdata/IExpressionWorld.h"

#include <cstdint>
#include <string>
#include <string_view>

// The shared text forms and colour packing that expressions use, in one place until the foundation's
// MyFunc provides them (then these forward to it).
class ExpressionTextForms {
public:
    // A single-precision number in the general form with at most 7 significant digits ('0.0001',
    // '1E-05', '1234567', '1.234568E+07').
    static std::string FormatSingle(float value);

    // A colour text: "#" optional, 3, 4, 6 or 8 hex digits; anything else gives (0,0,0,0) and logs the
    // text with its "#".
    static ExpressionColor ColorFromText(std::string_view text);

    // Each channel times 255, truncated toward zero, packed as 0xAARRGGBB.
    static double DoubleFromColor(const ExpressionColor& color);
    // Each value truncated toward zero and shifted into place without masking.
    static double FromRGBA(double r, double g, double b, double a);
    // The integer value of a colour number (NaN gives 0, out of range saturates).
    static int64_t ColorBits(double colorNumber);
    static ExpressionColor ToColor(double colorNumber);

    // Truncation toward zero that is defined everywhere: NaN gives 0, out of range saturates.
    static int64_t TruncateToInt64(double value);
};
