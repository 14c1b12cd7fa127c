#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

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

    // ---- reading a parameter list

    // A decimal constant; text that reads as not-a-number gives 0, like text that does not parse.
    static float ReadFloat(std::string_view text);
    // Drops one leading separator; true when there was one.
    static bool DropSeparator(std::vector<std::string>& list);
    // The two-list rule: entries before the first separator go to `first`, all later ones to
    // `second`, every separator skipped; appended to what the lists hold.
    static void SortTwoLists(const std::vector<std::string>& entries, std::vector<std::string>& first,
                             std::vector<std::string>& second);
    // Values up to the first separator, then the ids after it (the separator dropped).
    static void SplitValuesAndIds(const std::vector<std::string>& entries, std::vector<std::string>& values,
                                  std::vector<std::string>& ids);
    // Target resolution: appends one entry per id through the map self plays in, in order, null
    // where no object has that id (such entries never fire). Nothing outside a map.
    static void AppendObjects(const qx::Component& self, const std::vector<std::string>& ids,
                              std::vector<qx::Ref<qx::GameObject>>& out);
    // Items joined by the double pipe, empty pieces kept.
    static std::vector<std::string> SplitPipe(std::string_view entry);

    // ---- expression slots converted to their constant's type
    //
    // A slot that is missing or blank leaves the constant alone. So does a slot the evaluator fails
    // on, or whose value is not a number (a read of something that does not exist), or, for decimals
    // and colours, is infinite: the block logs that once per slot (`reported` keeps which) and goes
    // on with the constant it has. SlotFloat and SlotColor say false then, so a block can stop its fire.
    using Reported = std::uint32_t;
    static std::optional<double> Value(const std::vector<std::string>& exprs, size_t slot,
                                       const qx::Component& self, Reported& reported);
    static bool SlotFloat(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                          Reported& reported, float& constant);
    static void SlotBool(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                         Reported& reported, bool& constant);
    // The floor as an int, clamped to the int range.
    static void SlotInt(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                        Reported& reported, int& constant);
    // The floor limited to lo … hi.
    static void SlotIntInRange(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                               Reported& reported, int& constant, int lo, int hi);
    // The integer part read as 0xAARRGGBB.
    static bool SlotColor(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                          Reported& reported, qx::Color& constant);

    // Where a log line about a block is: its class and object name.
    static std::string Where(const qx::Component& self);

private:
    static void Report(const qx::Component& self, size_t slot, Reported& reported, const std::string& why,
                       const std::vector<std::string>& exprs);
};
