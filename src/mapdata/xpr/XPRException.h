#pragma once
#include <stdexcept>
#include <string>

namespace QX::XPR {

// The error of the prototype language: tokenizing or parsing failed.
class XPRException : public std::runtime_error {
public:
    explicit XPRException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace QX::XPR
