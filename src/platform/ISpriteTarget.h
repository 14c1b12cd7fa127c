#pragma once
#include "platform/IColorTarget.h"
#include "platform/Math.h"

namespace qx {

// A drawn sprite as effects and layout tools see it: its tint, its drawn size (tiled and sliced
// modes) and its order within its sorting layer.
class ISpriteTarget : public IColorTarget {
public:
    virtual Vector2 size() const = 0;
    virtual void SetSize(Vector2 value) = 0;
    virtual int sortingOrder() const = 0;
    virtual void SetSortingOrder(int value) = 0;
};

} // namespace qx
