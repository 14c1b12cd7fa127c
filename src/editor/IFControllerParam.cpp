#include "editor/IFControllerParam.h"

#include "editor/DownParamsParent.h"
#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

QX_COMPONENT(IFControllerParam) {
    r.field("id", &IFControllerParam::id)
        .field("typeIF", &IFControllerParam::typeIF)
        .field("minMax", &IFControllerParam::minMax)
        .field("field", &IFControllerParam::field)
        .field("exprField", &IFControllerParam::exprField)
        .field("label", &IFControllerParam::label)
        .method("EndEdit", &IFControllerParam::EndEdit)
        .method("EndExprEdit", &IFControllerParam::EndExprEdit);
}

namespace {

enum Kind { BOOL, INT, FLOAT, COLOR, STRING, BOOL_LIST, INT_LIST, FLOAT_LIST, COLOR_LIST, STRING_LIST };

const std::string LIST_MARK = "\xE2\x80\x96"; // ‖

std::string LineBreaksMarked(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "<br>";
        } else if (text[i] == '\n') {
            out += "<br>";
        } else {
            out += text[i];
        }
    }
    return out;
}

// A decimal in either decimal mark, finite and nothing after it.
std::optional<double> ReadNumber(std::string text) {
    text = ParameterSlots::Trim(text);
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.erase(text.begin());
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || at != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

double Bounded(double v, qx::Vector2 range, double limit) {
    if (range.x != 0 || range.y != 0) return std::clamp(v, static_cast<double>(std::min(range.x, range.y)),
                                                        static_cast<double>(std::max(range.x, range.y)));
    return std::clamp(v, -limit, limit);
}

std::optional<std::string> One(int kind, const std::string& typed, qx::Vector2 range) {
    const std::string t = ParameterSlots::Trim(typed);
    switch (kind) {
    case BOOL:
        if (t == "1" || t == "0") return t;
        if (t == "true" || t == "on" || t == "yes") return "1";
        if (t == "false" || t == "off" || t == "no") return "0";
        return std::nullopt;
    case INT: {
        const auto v = ReadNumber(t);
        if (!v) return std::nullopt;
        return std::to_string(static_cast<long long>(std::trunc(Bounded(*v, range, IFControllerParam::MAX_INT))));
    }
    case FLOAT: {
        const auto v = ReadNumber(t);
        if (!v) return std::nullopt;
        return MyFunc::ToString(static_cast<float>(Bounded(*v, range, IFControllerParam::MAX_FLOAT)));
    }
    case COLOR: {
        std::string hex = t;
        if (!hex.empty() && hex.front() == '#') hex.erase(hex.begin());
        const bool digits = std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (!digits || (hex.size() != 6 && hex.size() != 8)) return std::nullopt;
        return MyFunc::ToString(MyFunc::ToColor(hex));
    }
    default:
        return LineBreaksMarked(typed);
    }
}

} // namespace

void IFControllerParam::SortItems(int kind, std::vector<std::string>& items, ParamListSort sort) {
    if (sort == ParamListSort::None || !MyFunc::IsListValueType(kind)) return;
    const int item = kind - BOOL_LIST;
    const bool byText = item == COLOR || item == STRING;
    const bool up = sort == ParamListSort::Ascending;
    std::stable_sort(items.begin(), items.end(), [&](const std::string& a, const std::string& b) {
        if (byText) return up ? a < b : b < a;
        const double x = ReadNumber(a).value_or(0), y = ReadNumber(b).value_or(0);
        return up ? x < y : y < x;
    });
}

std::optional<std::string> IFControllerParam::Normalise(int kind, const std::string& typed, qx::Vector2 range,
                                                         ParamListSort sort, bool set) {
    if (!MyFunc::IsListValueType(kind)) return One(kind, typed, range);
    // Items come apart at the list mark, or at commas and spaces where the items are numbers.
    const int item = kind - BOOL_LIST;
    std::string text;
    for (size_t i = 0; i < typed.size();) {
        if (typed.compare(i, LIST_MARK.size(), LIST_MARK) == 0) {
            text += '\n';
            i += LIST_MARK.size();
        } else {
            text += typed[i++];
        }
    }
    if (item != STRING && item != COLOR) std::replace_if(text.begin(), text.end(), [](char c) { return c == ',' || c == ' ' || c == ';'; }, '\n');
    std::vector<std::string> items;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t to = std::min(text.find('\n', from), text.size());
        const std::string piece = ParameterSlots::Trim(std::string_view(text).substr(from, to - from));
        if (!piece.empty()) {
            const auto v = One(item, piece, range);
            if (!v) return std::nullopt;
            if (!set || std::find(items.begin(), items.end(), *v) == items.end()) items.push_back(*v);
        }
        from = to + 1;
    }
    SortItems(kind, items, sort);
    return MyFunc::JoinList(items);
}

DownParamsParent* IFControllerParam::Panel() const {
    return GetComponentInParent<DownParamsParent>();
}

void IFControllerParam::SetValue(const std::string& val) {
    std::string shown = val;
    if (typeIF == BOOL) shown.assign(1, MyFunc::ToBool(val) ? '1' : '0');
    if (typeIF == INT_LIST && sortMode != ParamListSort::None) {
        std::vector<std::string> items = MyFunc::SplitList(val);
        SortItems(typeIF, items, sortMode);
        shown = MyFunc::JoinList(items);
    }
    if (field) field->SetTextWithoutNotify(shown);
    // A colour and a list of ints are only shown: reading them writes nothing back.
    if (typeIF == COLOR || typeIF == INT_LIST) return;
    if (typeIF != INT && typeIF != BOOL) shown = LineBreaksMarked(shown);
    if (DownParamsParent* p = Panel()) p->ChangeParam(id, shown);
}

void IFControllerParam::SetExpression(const std::string& expr) {
    if (exprField) exprField->SetTextWithoutNotify(expr);
}

void IFControllerParam::SetProMode(bool mode) {
    if (typeIF == STRING || MyFunc::IsListValueType(typeIF)) return;
    if (field) field->gameObject()->SetActive(!mode);
    if (exprField) exprField->gameObject()->SetActive(mode);
}

std::string IFControllerParam::Value() const {
    return field ? field->text : std::string();
}

void IFControllerParam::EndEdit(std::string text) {
    DownParamsParent* p = Panel();
    const std::optional<std::string> value = Normalise(typeIF, text, minMax, sortMode, valsIsSet);
    if (!value) {
        std::string line = "value ";
        line += std::to_string(id);
        line += ": \"";
        line += text;
        line += "\" is not a value of this kind; kept ";
        line += p ? p->CurrentValue(id) : std::string();
        qx::Log::Warning(line);
        if (field && p) field->SetTextWithoutNotify(p->CurrentValue(id));
        return;
    }
    if (field) field->SetTextWithoutNotify(*value);
    if (p) p->ChangeParam(id, *value);
}

void IFControllerParam::EndExprEdit(std::string text) {
    if (DownParamsParent* p = Panel()) p->ChangeExpr(id, text);
}
