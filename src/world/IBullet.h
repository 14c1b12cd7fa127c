#pragma once
#include "foundation/IPoolObject.h"
#include "platform/Math.h"

namespace qx {
class Component;
}

// A pooled bullet a gun launches. Bullets hurt nothing themselves: what makes one harmful is on
// its template.
class IBullet : public IPoolObject {
public:
    virtual void Set(qx::Vector2 speed) = 0;
    virtual void Boom() = 0;

    // Leaves the scene's "boom_1" effect where the bullet is, then puts the bullet away.
    static void Explode(qx::Component* bullet);
};
