#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IParameters;

namespace qx {
class Component;
class GameObject;
} // namespace qx

// Shared rules of parameter lists and expression slots.
class ParameterSlots {
public:
    ParameterSlots() = delete;

    // Blank after trimming white space: such an expression leaves its constant alone.
    static bool IsBlank(std::string_view text);
    // The text without the white space IsBlank skips at either end.
    static std::string Trim(std::string_view text);
    // The value of expression slot `slot`, evaluated by the scene's map evaluator with the object of
    // `self` as THIS; nothing when the slot is missing or blank, or no map evaluator exists.
    // Raises EvaluationError when the evaluator cannot read the text.
    static std::optional<double> Evaluate(const std::vector<std::string>& exprs, size_t slot,
                                          const qx::Component& self);
    // The object's first component that takes parameters, or null. Each class is asked once, so
    // loads that look at thousands of objects stay cheap.
    static IParameters* FirstOf(const qx::GameObject* go);
    // Takes entry 0 off the front of the list; nothing when the list is empty.
    static std::optional<std::string> PopFront(std::vector<std::string>& list);
};
