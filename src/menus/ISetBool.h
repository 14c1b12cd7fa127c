#pragma once

// A component that a tab switch turns on or off instead of showing or hiding its object.
class ISetBool {
public:
    virtual ~ISetBool() = default;
    virtual void SetBool(bool value) = 0;
};
