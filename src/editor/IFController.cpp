/*
 * Turns what the player types, steps or switches into one accepted text and sends it out through
 * onChange. Typed text and the − and + both end in ValueChanged, which lets Accepted parse, bound
 * and format it, writes the result back to the field and then notifies the listeners, while the
 * switch sends its flag directly. SetValue goes the other way and only shows: it uses the setters
 * without notification, so a shown value does not come back as an edit.
 */
#include "editor/IFController.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <charconv>
#include <cmath>

QX_COMPONENT(IFController) {
    r.field("inputField", &IFController::inputField)
        .field("toggle", &IFController::toggle)
        .field("minMax", &IFController::minMax)
        .field("typeIF", &IFController::typeIF)
        .field("onChange", &IFController::onChange)
        .method("clkPlus", &IFController::clkPlus)
        .method("ValueChanged", &IFController::ValueChanged)
        .method("ToggleChanged", &IFController::ToggleChanged);
}

namespace {

// The whole trimmed text has to parse: "1,5" gives 1.5 and "+3" gives 3, while "3px" or an empty
// text gives nothing. The plus is removed by hand because std::from_chars does not accept one.
std::optional<double> Number(std::string text) {
    text = ParameterSlots::Trim(text);
    std::replace(text.begin(), text.end(), ',', '.');
    if (!text.empty() && text.front() == '+') text.erase(text.begin());
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || at != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

TypeIF IFController::Kind() const {
    return static_cast<TypeIF>(typeIF);
}

std::optional<std::string> IFController::Accepted(const std::string& val) const {
    if (Kind() == TypeIF::iBool) return std::string(MyFunc::ToBool(val) ? "1" : "0");
    if (Kind() == TypeIF::IString) return val;
    auto v = Number(val);
    if (!v) return std::nullopt;
    // The two ends are put in order first, because std::clamp needs its low end before its high
    // one.
    if (minMax.x != 0 || minMax.y != 0)
        v = std::clamp(*v, static_cast<double>(std::min(minMax.x, minMax.y)), static_cast<double>(std::max(minMax.x, minMax.y)));
    // A whole number stays a 32-bit one.
    if (Kind() == TypeIF::iInt) return std::to_string(static_cast<long long>(std::trunc(std::clamp(*v, -2147483648.0, 2147483647.0))));
    return MyFunc::ToString(static_cast<float>(*v));
}

void IFController::SetValue(const std::string& val) {
    if (Kind() == TypeIF::iBool && toggle)
        toggle->SetIsOnWithoutNotify(MyFunc::ToBool(val));
    else if (inputField)
        inputField->SetTextWithoutNotify(val);
}

void IFController::clkPlus(float add) {
    if (!inputField || (Kind() != TypeIF::iInt && Kind() != TypeIF::iFloat)) return;
    const auto v = Number(inputField->text);
    if (!v) return;
    const double next = Kind() == TypeIF::iInt ? std::trunc(*v) + std::trunc(add) : *v + add;
    // In a range of 0 to 10, a step of 1 from 10 gives 11 and is dropped here. Without this test
    // ValueChanged would clamp it to 10 and send that again.
    if ((minMax.x != 0 || minMax.y != 0) && (next < std::min(minMax.x, minMax.y) || next > std::max(minMax.x, minMax.y))) return;
    // A step shows and sends the new number at once: a shown number the object does not keep would mislead.
    ValueChanged(MyFunc::ToString(static_cast<float>(next)));
}

void IFController::ValueChanged(std::string val) {
    const auto accepted = Accepted(val);
    if (!accepted) return;
    if (inputField) inputField->SetTextWithoutNotify(*accepted);
    onChange.Invoke(*accepted);
}

void IFController::ToggleChanged(bool on) {
    onChange.Invoke(on ? "1" : "0");
}
