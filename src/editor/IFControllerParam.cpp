/*
 * Converts between what a parameter row's controls show and the text its panel stores. Edits from
 * the field, the steps, the switch, the picker and the item buttons are brought to the stored
 * form, shown without notification and passed to ChangeParam under the row's id. A list row also
 * keeps its items in vals, whose order has to match the children of buttonsParent, because a tap
 * removes an item by its sibling index. SetValue runs from stored text to controls, and except for
 * a colour and a list of ints it reports to the panel as well.
 */
#include "editor/IFControllerParam.h"

#include "editor/ConParam.h"
#include "editor/DownParamsParent.h"
#include "editor/EditorColorPicker.h"
#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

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
        .field("toggle", &IFControllerParam::toggle)
        .field("swatch", &IFControllerParam::swatch)
        .field("stepper", &IFControllerParam::stepper)
        .field("listPart", &IFControllerParam::listPart)
        .field("itemField", &IFControllerParam::itemField)
        .field("buttonsParent", &IFControllerParam::buttonsParent)
        .field("buttonPrefab", &IFControllerParam::buttonPrefab)
        .field("step", &IFControllerParam::step)
        .field("basicModeObjects", &IFControllerParam::basicModeObjects)
        .field("activeWhenOn", &IFControllerParam::activeWhenOn)
        .field("activeWhenOff", &IFControllerParam::activeWhenOff)
        .method("EndEdit", &IFControllerParam::EndEdit)
        .method("EndExprEdit", &IFControllerParam::EndExprEdit)
        .method("clkStep", &IFControllerParam::clkStep)
        .method("ToggleChanged", &IFControllerParam::ToggleChanged)
        .method("OpenPicker", &IFControllerParam::OpenPicker)
        .method("AddButton", &IFControllerParam::AddButton);
}

namespace {

const std::string LIST_MARK = "\xE2\x80\x96"; // ‖

// A "\r\n" pair counts as one break, so "a\r\nb" becomes "a<br>b"; a lone "\r" or "\n" gives one
// break too.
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
    // std::from_chars knows only the point as decimal mark and takes no leading plus, so both are
    // adapted before parsing.
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.erase(text.begin());
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || at != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A range of (0, 0) means none, and the limit then holds on both sides: with a limit of 1000000,
// -2000000 becomes -1000000. Ends given in the wrong order still work, since min and max sort them
// for std::clamp.
double Bounded(double v, qx::Vector2 range, double limit) {
    if (range.x != 0 || range.y != 0) return std::clamp(v, static_cast<double>(std::min(range.x, range.y)),
                                                        static_cast<double>(std::max(range.x, range.y)));
    return std::clamp(v, -limit, limit);
}

// Brings a single value to the stored text of its kind, or gives nothing when it does not parse.
// Normalise calls it for a plain row and once per item of a list; the swatch and the picker use it
// to test whether a text is a colour.
std::optional<std::string> One(int kind, const std::string& typed, qx::Vector2 range) {
    const std::string t = ParameterSlots::Trim(typed);
    switch (kind) {
    case ValueType::Bool:
        if (t == "1" || t == "0") return t;
        if (t == "true" || t == "on" || t == "yes") return "1";
        if (t == "false" || t == "off" || t == "no") return "0";
        return std::nullopt;
    case ValueType::Int: {
        const auto v = ReadNumber(t);
        if (!v) return std::nullopt;
        // Bounding comes before truncation, so the cast always gets a number that fits. In a range
        // of 0 to 5, 7.9 gives 5; without a range 2.9 gives 2 and -2.9 gives -2.
        return std::to_string(static_cast<long long>(std::trunc(Bounded(*v, range, IFControllerParam::MAX_INT))));
    }
    case ValueType::Float: {
        const auto v = ReadNumber(t);
        if (!v) return std::nullopt;
        return MyFunc::ToString(static_cast<float>(Bounded(*v, range, IFControllerParam::MAX_FLOAT)));
    }
    case ValueType::Color: {
        std::string hex = t;
        if (!hex.empty() && hex.front() == '#') hex.erase(hex.begin());
        const bool digits = std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); });
        // Six or eight hex digits pass, with or without a leading '#'. The round trip through a
        // colour then leaves one notation for both lengths.
        if (!digits || (hex.size() != 6 && hex.size() != 8)) return std::nullopt;
        return MyFunc::ToString(MyFunc::ToColor(hex));
    }
    default:
        // A text is taken from typed and not from the trimmed copy, so spaces at its ends are
        // kept.
        return LineBreaksMarked(typed);
    }
}

} // namespace

void IFControllerParam::SortItems(int kind, std::vector<std::string>& items, ParamListSort sort) {
    if (sort == ParamListSort::None || !MyFunc::IsListValueType(kind)) return;
    // The list kinds follow the single kinds in the same order, so the distance from BoolList is
    // the kind of the items. A new kind has to keep both runs aligned.
    const int item = kind - ValueType::BoolList;
    const bool byText = item == ValueType::Color || item == ValueType::String;
    const bool up = sort == ParamListSort::Ascending;
    std::stable_sort(items.begin(), items.end(), [&](const std::string& a, const std::string& b) {
        // Descending order swaps the operands instead of negating the result: equal items must
        // compare as not less both ways, or std::stable_sort loses its strict ordering.
        if (byText) return up ? a < b : b < a;
        // Numbers compare by value, so "9" comes before "10", which text order would reverse. An
        // item that does not parse counts as 0.
        const double x = ReadNumber(a).value_or(0), y = ReadNumber(b).value_or(0);
        return up ? x < y : y < x;
    });
}

// A list is split, each piece goes through One, and the accepted items are sorted and joined
// again. For a list of ints typed as "3, 1 3", ascending and a set, the pieces are 3, 1 and 3; the
// second 3 is dropped and the result is "1‖3". A single item that does not parse refuses the whole
// text.
std::optional<std::string> IFControllerParam::Normalise(int kind, const std::string& typed, qx::Vector2 range,
                                                         ParamListSort sort, bool set) {
    if (!MyFunc::IsListValueType(kind)) return One(kind, typed, range);
    // Items come apart at the list mark, or at commas and spaces where the items are numbers.
    const int item = kind - ValueType::BoolList;
    std::string text;
    for (size_t i = 0; i < typed.size();) {
        // The mark is three bytes long in UTF-8, so it is matched as a whole and swapped for one
        // newline. Typed line breaks part items in the same way.
        if (typed.compare(i, LIST_MARK.size(), LIST_MARK) == 0) {
            text += '\n';
            i += LIST_MARK.size();
        } else {
            text += typed[i++];
        }
    }
    // Here a comma parts items, so "1,5" in a list of numbers is 1 and 5, while a single-value row
    // reads it as 1.5. Colours and texts are split only at the mark and at line breaks.
    if (item != ValueType::String && item != ValueType::Color) std::replace_if(text.begin(), text.end(), [](char c) { return c == ',' || c == ' ' || c == ';'; }, '\n');
    std::vector<std::string> items;
    size_t from = 0;
    // After the last piece find gives npos, which min turns into the text's size; from then
    // becomes size + 1 and ends the loop. Empty pieces, as between a comma and a space, are
    // skipped.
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
    if (typeIF == ValueType::Bool) shown.assign(1, MyFunc::ToBool(val) ? '1' : '0');
    if (MyFunc::IsListValueType(typeIF)) {
        vals = MyFunc::SplitList(val);
        // A lone empty item stands for an empty list; kept, it would show as a blank button.
        if (vals.size() == 1 && vals.front().empty()) vals.clear();
        // The items are sorted before the buttons are made, so that both have the same order.
        SortItems(typeIF, vals, sortMode);
        RefreshButtons();
        if (typeIF == ValueType::IntList) shown = MyFunc::JoinList(vals);
    }
    if (field) field->SetTextWithoutNotify(shown);
    if (typeIF == ValueType::Bool) {
        if (toggle) toggle->SetIsOnWithoutNotify(shown == "1");
        ShowOnOff(shown == "1");
    }
    if (typeIF == ValueType::Color) ShowSwatch(val);
    // A colour and a list of ints are only shown: reading them writes nothing back.
    if (typeIF == ValueType::Color || typeIF == ValueType::IntList) return;
    if (typeIF != ValueType::Int && typeIF != ValueType::Bool) shown = LineBreaksMarked(shown);
    if (DownParamsParent* p = Panel()) p->ChangeParam(id, shown);
}

void IFControllerParam::SetExpression(const std::string& expr) {
    if (exprField) exprField->SetTextWithoutNotify(expr);
}

void IFControllerParam::SetProMode(bool mode) {
    proMode = mode;
    ShowKind();
}

namespace {

// A missing object is skipped, so a row needs to carry only the controls its kind uses.
void Shown(qx::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

template <typename T>
qx::GameObject* ObjectOf(const qx::Ref<T>& r) {
    return r ? r->gameObject() : nullptr;
}

void Place(qx::GameObject* go, float x, float width) {
    if (auto* rt = go ? go->GetComponent<qx::RectTransform>() : nullptr) {
        rt->anchoredPosition = {x, rt->anchoredPosition.y};
        rt->sizeDelta = {width, rt->sizeDelta.y};
    }
}

// Where a row's value field stands: beside the swatch of a colour, before the steps of a number.
constexpr float FIELD_X = 142, FIELD_WIDTH = 120, SWATCH_WIDTH = 32, STEPPER_WIDTH = 44;
constexpr float ROW_HEIGHT = 30, LIST_ROW_HEIGHT = 62, ITEM_PITCH = 34;

} // namespace

void IFControllerParam::ShowKind() {
    const bool list = MyFunc::IsListValueType(typeIF);
    // Texts and lists keep their value and their formula shown in both modes.
    const bool both = typeIF == ValueType::String || list;
    const bool values = both || !proMode;
    const bool number = typeIF == ValueType::Int || typeIF == ValueType::Float;
    Shown(ObjectOf(field), values && typeIF != ValueType::Bool);
    Shown(ObjectOf(toggle), values && typeIF == ValueType::Bool);
    Shown(ObjectOf(swatch), values && typeIF == ValueType::Color);
    Shown(stepper.get(), values && number);
    Shown(listPart.get(), list);
    Shown(ObjectOf(exprField), both || proMode);
    // These objects are left as they are for texts and lists, whose rows look the same in both
    // modes.
    if (!both)
        for (const auto& go : basicModeObjects) Shown(go.get(), !proMode);
    if (field) {
        // The swatch and a gap of 2 take 34 from the left, so a colour's field starts at 176 and
        // is 86 wide. A number's field stays at 142 and gives up 44 at its right for the steps,
        // leaving 76.
        if (typeIF == ValueType::Color)
            Place(field->gameObject(), FIELD_X + SWATCH_WIDTH + 2, FIELD_WIDTH - SWATCH_WIDTH - 2);
        else
            Place(field->gameObject(), FIELD_X, number ? FIELD_WIDTH - STEPPER_WIDTH : FIELD_WIDTH);
    }
    if (auto* rt = GetComponent<qx::RectTransform>()) rt->sizeDelta = {rt->sizeDelta.x, list ? LIST_ROW_HEIGHT : ROW_HEIGHT};
}

void IFControllerParam::ShowOnOff(bool on) {
    bool changed = false;
    auto show = [&changed](const std::vector<qx::Ref<qx::GameObject>>& list, bool shown) {
        for (const auto& go : list)
            if (go && go->activeSelf() != shown) {
                go->SetActive(shown);
                changed = true;
            }
    };
    show(activeWhenOn, on);
    show(activeWhenOff, !on);
    // The panel lays out its rows again only when an object really switched, since just then the
    // space they take can differ.
    if (changed)
        if (DownParamsParent* p = Panel()) p->LayoutRows();
}

void IFControllerParam::ShowSwatch(const std::string& value) {
    if (!swatch) return;
    const auto hex = One(ValueType::Color, value, {});
    // A text that is no colour leaves the swatch clear instead of showing the previous colour.
    swatch->color = hex ? MyFunc::ToColor(*hex) : qx::Color::clear();
}

void IFControllerParam::clkStep(float sign) {
    clkPlus(sign * step);
}

void IFControllerParam::clkPlus(float add) {
    if (typeIF != ValueType::Int && typeIF != ValueType::Float) return;
    // A step counts from what the field shows, and an unreadable or missing field counts as 0.
    double v = field ? ReadNumber(field->text).value_or(0) : 0;
    if (typeIF == ValueType::Int)
        v = std::trunc(v) + std::trunc(add);
    else
        v += add;
    const bool ranged = minMax.x != 0 || minMax.y != 0;
    // A step that would leave the range is dropped whole and not cut to the end: in 0 to 10,
    // adding 4 to 8 leaves 8. Without a range, One holds the number inside the house limits.
    if (ranged && (v < std::min(minMax.x, minMax.y) || v > std::max(minMax.x, minMax.y))) return;
    const auto text = One(typeIF, MyFunc::ToString(static_cast<float>(v)), minMax);
    if (!text) return;
    if (field) field->SetTextWithoutNotify(*text);
    if (DownParamsParent* p = Panel()) p->ChangeParam(id, *text);
}

void IFControllerParam::ToggleChanged(bool on) {
    const std::string text = on ? "1" : "0";
    // The field is hidden in a flag row but still kept up to date, because Value reads from it.
    if (field) field->SetTextWithoutNotify(text);
    if (DownParamsParent* p = Panel()) p->ChangeParam(id, text);
    ShowOnOff(on);
}

void IFControllerParam::OpenPicker() {
    EditorColorPicker* picker = EditorColorPicker::instance.get();
    if (!picker) return;
    const auto hex = One(ValueType::Color, field ? field->text : std::string(), {});
    // The picker may report after the row is gone, so the callback holds a Ref and tests it on
    // each call instead of using this directly.
    qx::Ref<IFControllerParam> self(this);
    picker->Open(hex ? MyFunc::ToColor(*hex) : qx::Color::white(), [self](qx::Color c) {
        if (IFControllerParam* row = self.get()) row->ColorChanged(c);
    });
}

void IFControllerParam::ColorChanged(qx::Color clr) {
    const std::string text = MyFunc::ToString(clr);
    if (field) field->SetTextWithoutNotify(text);
    ShowSwatch(text);
    // The model draws its look again as it takes the value.
    if (DownParamsParent* p = Panel()) p->ChangeParam(id, text);
}

// Called after vals has changed, so that the field and the panel follow the item buttons.
void IFControllerParam::StoreList() {
    const std::string joined = MyFunc::JoinList(vals);
    if (field) field->SetTextWithoutNotify(joined);
    // A list row stores its own value (not value 0 whatever the row).
    if (DownParamsParent* p = Panel()) p->ChangeParam(id, joined);
}

void IFControllerParam::AddButton() {
    if (!MyFunc::IsListValueType(typeIF) || !itemField) return;
    const std::string typed = itemField->text;
    // Only parsing and bounds are wanted here. Sorting and the test for duplicates are left to the
    // loop below, since they concern the items already in the row as well.
    const auto items = Normalise(typeIF, typed, minMax);
    if (!items) {
        qx::Log::Warning("value " + std::to_string(id) + ": \"" + typed + "\" is no item of this list");
        return;
    }
    bool added = false;
    for (const std::string& item : MyFunc::SplitList(*items)) {
        if (item.empty()) continue;
        if (valsIsSet && std::find(vals.begin(), vals.end(), item) != vals.end()) continue;
        vals.push_back(item);
        // Sorting after each item, and not once at the end, keeps vals and the buttons in the same
        // order at every insertion.
        SortItems(typeIF, vals, sortMode);
        // The new item's place after sorting; equal items keep theirs, so it is the last equal one.
        const auto at = std::find(vals.rbegin(), vals.rend(), item);
        // With vals at 1, 2, 2, 3 after adding a 2, the search from the end stops at the second 2;
        // rend - at is 3, so the button goes to index 2.
        AddButtonWithLabel(item, static_cast<int>(vals.rend() - at) - 1);
        added = true;
    }
    // The field is cleared even when all its items were duplicates, but only a list that grew is
    // stored.
    itemField->SetTextWithoutNotify("");
    if (added) StoreList();
}

// A negative index leaves the button where Instantiate put it, which RefreshButtons uses while it
// goes through vals in order.
void IFControllerParam::AddButtonWithLabel(const std::string& label, int atIndex) {
    if (!buttonsParent || buttonPrefab.empty()) return;
    qx::GameObject* made = gameObject()->engine()->Instantiate(buttonPrefab, buttonsParent.get());
    if (!made) return;
    if (atIndex >= 0) made->transform()->SetSiblingIndex(atIndex);
    if (auto* text = made->GetComponentInChildren<qx::Text>()) text->text = label;
    if (auto* button = made->GetComponent<qx::Button>()) {
        qx::Ref<IFControllerParam> self(this);
        qx::Ref<qx::GameObject> itemButton(made);
        // The index is looked up at the tap and not captured, because adding or removing other
        // items moves this button along.
        button->onClick.AddListener([self, itemButton] {
            if (self && itemButton) self->RemoveElement(itemButton->transform()->GetSiblingIndex());
        });
    }
    LayoutItems();
}

// Items stand side by side, 34 apart, so the third is at x = 68. A child without a RectTransform
// takes up no place.
void IFControllerParam::LayoutItems() {
    if (!buttonsParent) return;
    int i = 0;
    for (qx::Transform* child : buttonsParent->Children())
        if (auto* rt = child->gameObject()->GetComponent<qx::RectTransform>())
            rt->anchoredPosition = {ITEM_PITCH * static_cast<float>(i++), rt->anchoredPosition.y};
}

void IFControllerParam::RemoveElement(int index) {
    if (index < 0 || static_cast<size_t>(index) >= vals.size()) return;
    // The item and its button leave under the same index, so the indices of the others still agree
    // between vals and the children.
    vals.erase(vals.begin() + index);
    if (buttonsParent && static_cast<size_t>(index) < buttonsParent->Children().size())
        gameObject()->engine()->DestroyImmediate(buttonsParent->Children()[static_cast<size_t>(index)]->gameObject());
    LayoutItems();
    StoreList();
}

void IFControllerParam::SortList() {
    SortItems(typeIF, vals, sortMode);
}

void IFControllerParam::RefreshButtons() {
    if (!MyFunc::IsListValueType(typeIF) || !buttonsParent) return;
    // This loop ends only because DestroyImmediate takes the child out of Children() at once; a
    // destroy put off to the end of the frame would leave it running forever.
    while (!buttonsParent->Children().empty())
        gameObject()->engine()->DestroyImmediate(buttonsParent->Children().back()->gameObject());
    for (const std::string& item : vals) AddButtonWithLabel(item, -1);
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
    // The field gets the normalised text, so the player sees what was stored: 12 typed in a range
    // of 0 to 10 turns into 10.
    if (field) field->SetTextWithoutNotify(*value);
    if (p) p->ChangeParam(id, *value);
}

// A formula goes to the panel as typed, with no check or trimming in the row.
void IFControllerParam::EndExprEdit(std::string text) {
    if (DownParamsParent* p = Panel()) p->ChangeExpr(id, text);
}
