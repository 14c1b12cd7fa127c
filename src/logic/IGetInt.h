#pragma once

// A whole-number value source.
class IGetInt {
public:
    virtual ~IGetInt() = default;
    virtual int GetInt() = 0;
};
