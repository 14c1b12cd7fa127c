#pragma once
#include "platform/Math.h"

namespace qx {

// Anything drawn with a tint that effects may fade: sprites, interface images, text labels.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color value) = 0;
};

} // namespace qx
