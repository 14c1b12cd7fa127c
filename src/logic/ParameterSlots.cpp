/*
 * Turns the text entries of a block into values, ids and objects, and its expressions into typed
 * constants. The list helpers work on plain strings, while target and expression lookups go
 * through the MapLoadContext of the component. The Slot functions convert what Value returns, and
 * Value catches evaluator failures so that a bad expression costs one log line and not the firing
 * code's control flow.
 */
#include "logic/ParameterSlots.h"

#include "foundation/MyFunc.h"
#include "mapdata/ExpressionChars.h"
#include "mapdata/IParameters.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/ComponentCast.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

bool ParameterSlots::IsBlank(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    return true;
}

// The emptiness test has to come first in both loops, because front and back are undefined on an
// empty view; an all-blank text ends up empty.
std::string ParameterSlots::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::optional<double> ParameterSlots::Evaluate(const std::vector<std::string>& exprs, size_t slot,
                                               const qx::Component& self) {
    // The bounds test guards the index, so callers may ask for slots beyond the end of a short
    // list.
    if (slot >= exprs.size() || IsBlank(exprs[slot])) return std::nullopt;
    const MapLoadContext* map = MapLoadContext::Of(self);
    if (!map) return std::nullopt;
    return map->evaluate(exprs[slot], self.gameObject()->name);
}

std::optional<std::string> ParameterSlots::PopFront(std::vector<std::string>& list) {
    if (list.empty()) return std::nullopt;
    // Moved out before the erase, which shifts the later entries down over the front one.
    std::string first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

IParameters* ParameterSlots::FirstOf(const qx::GameObject* go) {
    if (!go) return nullptr;
    // The type first: a component's life is kept apart from it, and only the one found needs it.
    for (const auto& c : go->Components())
        if (auto* p = qx::ComponentCast<IParameters>(c.get()))
            if (c->IsAlive()) return p;
    return nullptr;
}

float ParameterSlots::ReadFloat(std::string_view text) {
    const float f = MyFunc::ToFloat(text);
    // A NaN constant would spread through all arithmetic done with it and fail every comparison.
    return std::isnan(f) ? 0.f : f;
}

bool ParameterSlots::DropSeparator(std::vector<std::string>& list) {
    if (list.empty() || list.front() != SaveLoadMap::dev_in_param) return false;
    list.erase(list.begin());
    return true;
}

// With S as the separator, a b S c S d puts a and b in first and c and d in second. Neither output
// may be the entries list itself, since push_back could invalidate the loop over it.
void ParameterSlots::SortTwoLists(const std::vector<std::string>& entries, std::vector<std::string>& first,
                                  std::vector<std::string>& second) {
    bool inSecond = false;
    for (const std::string& e : entries) {
        if (e == SaveLoadMap::dev_in_param) {
            inSecond = true;
            continue;
        }
        (inSecond ? second : first).push_back(e);
    }
}

// Unlike SortTwoLists this replaces what the outputs held and splits only once: a S b S c gives
// the values a and the ids b S c. The outputs must not be the entries list, because assign reads
// from it.
void ParameterSlots::SplitValuesAndIds(const std::vector<std::string>& entries,
                                       std::vector<std::string>& values, std::vector<std::string>& ids) {
    auto sep = std::find(entries.begin(), entries.end(), SaveLoadMap::dev_in_param);
    values.assign(entries.begin(), sep);
    // Stepping past the separator is valid only if one was found; otherwise the ids come out
    // empty.
    ids.assign(sep == entries.end() ? sep : sep + 1, entries.end());
}

void ParameterSlots::AppendObjects(const qx::Component& self, const std::vector<std::string>& ids,
                                   std::vector<qx::Ref<qx::GameObject>>& out) {
    const MapLoadContext* map = MapLoadContext::Of(self);
    if (!map) return;
    for (qx::GameObject* go : map->Objects(ids))
        out.emplace_back(go);
}

// With P as the separator, aPPb gives a, an empty piece and b. An entry without P comes back
// whole, so the result has at least one piece, even for empty text.
std::vector<std::string> ParameterSlots::SplitPipe(std::string_view entry) {
    std::vector<std::string> out;
    const std::string_view pipe = SaveLoadMap::double_pipe;
    for (;;) {
        const size_t at = entry.find(pipe);
        // When nothing is found, at is npos and substr takes all that is left, which is the last
        // piece.
        out.emplace_back(entry.substr(0, at));
        if (at == std::string_view::npos) return out;
        entry.remove_prefix(at + pipe.size());
    }
}

std::string ParameterSlots::Where(const qx::Component& self) {
    std::string where(self.ClassName());
    where += " '";
    if (self.gameObject()) where += self.gameObject()->name;
    where += "'";
    return where;
}

// Needs an existing slot, as it indexes exprs directly. Callers get here only after Evaluate has
// passed its bounds test.
void ParameterSlots::Report(const qx::Component& self, size_t slot, Reported& reported,
                            const std::string& why, const std::vector<std::string>& exprs) {
    // Shifting a 32-bit value by 32 or more is undefined, so slot 31 and all higher slots share
    // the top bit: once slot 40 has been logged, slot 31 stays silent.
    const Reported bit = slot < 32 ? Reported(1) << slot : Reported(1) << 31;
    if (reported & bit) return;
    reported |= bit;
    std::string line = Where(self);
    line += ": expression ";
    line += std::to_string(slot);
    line += " '";
    line += ExpressionChars::Excerpt(exprs[slot]);
    line += "' ";
    line += why;
    line += "; its constant keeps its value";
    qx::Log::Warning(line);
}

// An empty result has two kinds: nothing to evaluate, which is silent, and a failure or NaN, which
// is reported. Callers that must tell them apart check the slot's text again.
std::optional<double> ParameterSlots::Value(const std::vector<std::string>& exprs, size_t slot,
                                            const qx::Component& self, Reported& reported) {
    std::optional<double> v;
    try {
        v = Evaluate(exprs, slot, self);
    } catch (const std::exception& e) {
        Report(self, slot, reported,
               std::string("fails (").append(ExpressionChars::Excerpt(e.what(), 160)).append(")"), exprs);
        return std::nullopt;
    }
    if (v && std::isnan(*v)) {
        Report(self, slot, reported, "is not a number", exprs);
        return std::nullopt;
    }
    return v;
}

bool ParameterSlots::SlotFloat(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                               Reported& reported, float& constant) {
    auto v = Value(exprs, slot, self, reported);
    // No value is fine when there is no expression. A filled slot without a value counts as a
    // failure, also when there is no map to evaluate it, in which case nothing is logged.
    if (!v) return slot >= exprs.size() || IsBlank(exprs[slot]);
    const float f = static_cast<float>(*v);
    // Tested after narrowing, because a finite double such as 1e300 is too large for a float and
    // becomes infinite.
    if (!std::isfinite(f)) {
        Report(self, slot, reported, "is infinite", exprs);
        return false;
    }
    constant = f;
    return true;
}

void ParameterSlots::SlotBool(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                              Reported& reported, bool& constant) {
    // Any non-zero value is true, so 0.5, -1 and infinity all switch the constant on.
    if (auto v = Value(exprs, slot, self, reported)) constant = *v != 0;
}

void ParameterSlots::SlotInt(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                             Reported& reported, int& constant) {
    // No test for infinity is needed, since the conversion clamps; -0.5 floors to -1, not 0.
    if (auto v = Value(exprs, slot, self, reported)) constant = MyFunc::DoubleToInt(*v);
}

void ParameterSlots::SlotIntInRange(const std::vector<std::string>& exprs, size_t slot,
                                    const qx::Component& self, Reported& reported, int& constant, int lo,
                                    int hi) {
    // With limits 0 and 5, a value of 7.9 gives 5 and -3 gives 0.
    if (auto v = Value(exprs, slot, self, reported)) constant = MyFunc::ClampDoubleAndFloorToInt(*v, lo, hi);
}

bool ParameterSlots::SlotColor(const std::vector<std::string>& exprs, size_t slot, const qx::Component& self,
                               Reported& reported, qx::Color& constant) {
    auto v = Value(exprs, slot, self, reported);
    if (!v) return slot >= exprs.size() || IsBlank(exprs[slot]);
    // An infinite value has no integer part to take colour channels from, so the old colour stays.
    if (!std::isfinite(*v)) {
        Report(self, slot, reported, "is infinite", exprs);
        return false;
    }
    constant = MyFunc::ToColor(*v);
    return true;
}
