#pragma once
#include "platform/Math.h"

namespace qx {

// A physics body whose velocity a delayed action may set.
class IVelocityTarget {
public:
    virtual ~IVelocityTarget() = default;
    virtual Vector2 velocity() const = 0;
    virtual void SetVelocity(Vector2 value) = 0;
};

} // namespace qx
