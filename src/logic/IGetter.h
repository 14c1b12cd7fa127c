#pragma once
#include <string>

// A value source that a comparing block reads as text.
class IGetter {
public:
    virtual ~IGetter() = default;
    virtual std::string GetInfo() = 0;
};
