#pragma once
#include <stdexcept>
#include <string>

// Raised to the caller when a map expression cannot be evaluated; callers decide whether to catch it.
class EvaluationError : public std::runtime_error {
public:
    explicit EvaluationError(const std::string& message) : std::runtime_error(message) {}
};
