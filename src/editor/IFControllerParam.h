#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <optional>
#include <string>
#include <vector>

class DownParamsParent;

// The order of a list row's items: as typed, or by value up or down (numbers by their values,
// colours and texts by their text).
enum class ParamListSort { None = 0, Ascending = 1, Descending = 2 };

namespace qx {
class GameObject;
class Graphic;
class InputField;
class Text;
class Toggle;
class Transform;
} // namespace qx

// One value row of a parameter panel: a text field for the value and one for its expression. An
// edit that ends goes to the owning panel under the row's value number, in the text form of the row's
// kind: a flag "1" or "0", a whole number, a finite decimal, a colour "RRGGBBAA", a text with its
// line breaks as "<br>", or list items joined by "‖". A number is kept inside the row's range, or
// inside the house limits when it has none; an edit that is no value of its kind is refused and the
// field shows the value the object keeps.
class IFControllerParam : public qx::Component {
public:
    // The house limits of a number without a range of its own.
    static constexpr double MAX_INT = 1'000'000'000.0;
    static constexpr double MAX_FLOAT = 1'000'000.0;

    int id = 0;
    int typeIF = 4;         // the value's kind (the ValueType numbers: 0 bool … 9 list of texts)
    qx::Vector2 minMax{};   // the allowed range, lowest then highest; (0, 0) none
    ParamListSort sortMode = ParamListSort::None; // a list row's order
    bool valsIsSet = false;                       // a list row keeps each item once
    qx::Ref<qx::InputField> field;
    qx::Ref<qx::InputField> exprField;
    qx::Ref<qx::Text> label;
    // The controls of the other kinds: a switch for a flag, a swatch that opens the colour picker,
    // the − and + of a number (each `step` apart), and a list's new-item field, its add button and
    // one button per item (a tap on one removes it).
    qx::Ref<qx::Toggle> toggle;
    qx::Ref<qx::Graphic> swatch;
    qx::Ref<qx::GameObject> stepper;
    qx::Ref<qx::GameObject> listPart;
    qx::Ref<qx::InputField> itemField;
    qx::Ref<qx::Transform> buttonsParent;
    std::string buttonPrefab = "constructor/ui/param_item";
    float step = 1;
    // Shown only in basic mode; shown while a flag row is on, or while it is off.
    std::vector<qx::Ref<qx::GameObject>> basicModeObjects, activeWhenOn, activeWhenOff;
    std::vector<std::string> vals; // a list row's items

    // Shows the value and passes it on to the panel, as an edit would.
    void SetValue(const std::string& val);
    void SetExpression(const std::string& expr);
    // Expression mode shows the formula field in place of the value; texts and lists keep both.
    void SetProMode(bool mode);
    std::string Value() const;
    // Bound to the fields' end of edit.
    void EndEdit(std::string text);
    void EndExprEdit(std::string text);
    // Shows the controls of the row's kind (and of the mode) and hides the others.
    void ShowKind();
    // Bound to the − and + (the argument -1 or 1 steps by `step`); a number outside the range is
    // not taken.
    void clkStep(float sign);
    void clkPlus(float add);
    // Bound to the switch of a flag row.
    void ToggleChanged(bool on);
    // Bound to the swatch: the colour picker opens on the row's colour.
    void OpenPicker();
    // A colour the picker reports: stored, and the object's look drawn again.
    void ColorChanged(qx::Color clr);
    // Bound to a list row's add button: the new-item field's text is added (once, for a set).
    void AddButton();
    void AddButtonWithLabel(const std::string& label, int atIndex);
    void RemoveElement(int index);
    void SortList();
    void RefreshButtons();

    // The typed text in the stored form of `kind`, or nothing when it is no value of that kind. A
    // list's items are put in `sort` order (equal ones keep theirs), and kept once each for a set.
    static std::optional<std::string> Normalise(int kind, const std::string& typed, qx::Vector2 range,
                                                ParamListSort sort = ParamListSort::None, bool set = false);
    // The items of a list kind in `sort` order; a stable sort.
    static void SortItems(int kind, std::vector<std::string>& items, ParamListSort sort);

private:
    DownParamsParent* Panel() const;
    void StoreList();
    void LayoutItems();
    void ShowOnOff(bool on);
    void ShowSwatch(const std::string& value);
    bool proMode = false;
};
