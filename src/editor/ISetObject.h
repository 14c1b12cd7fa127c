#pragma once
#include "platform/Math.h"

// What the inspector and its drag handles move: a placed object or one of its path point markers.
class ISetObject {
public:
    virtual ~ISetObject() = default;
    virtual void SetSize(qx::Vector2 size) = 0;
    virtual void SetPosition(qx::Vector3 position) = 0;
    virtual void SetAngle(float angle) = 0;
    virtual qx::Vector3 GetPosition() const = 0;
    virtual qx::Vector2 GetSize() const = 0;
    virtual float GetAngle() const = 0;
    virtual void CheckParamLines() = 0;
};
