#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <optional>
#include <string>
#include <vector>

class ConParam;
class ConstructorObjScr;
class IFControllerParam;
namespace qx {
class GameObject;
class Graphic;
class Transform;
} // namespace qx

// Base of the parameter panels of the editor's lower panel: value rows in value order, and the
// object types the panel serves (the panel host shows the one that serves the selection).
class DownParamsParent : public qx::Component {
public:
    // The face of a panel's add button while adding, and otherwise.
    static constexpr const char* ADDING = "66BF72";
    static constexpr const char* IDLE = "61A3C7";

    std::vector<qx::Ref<IFControllerParam>> ifclist;
    std::vector<int> types;
    // A panel that names a row template makes its rows for the object it reads: one per value under
    // rowsParent, rowHeight apart, the panel baseHeight tall plus its rows.
    std::string rowPrefab;
    qx::Ref<qx::Transform> rowsParent;
    float baseHeight = 40;
    float rowHeight = 32;
    // The switch between plain values (basic mode) and their formulas (expression mode); the mode
    // stays while other objects are selected.
    qx::Ref<qx::Graphic> proModeBtn;
    bool proMode = false;
    std::vector<qx::Ref<qx::GameObject>> activeInBasicMode, activeInProMode;
    static constexpr const char* PRO_MODE_COLOR = "66BF72";
    static constexpr const char* BASIC_MODE_COLOR = "66AACF";

    virtual void ReadParams() {}
    virtual void ChangeParam(int, const std::string&) {}
    virtual void Refresh() {}

    // Each value's expression into its row.
    void ReadExpressions();
    // An edited expression stored on the selected object.
    void ChangeExpr(int index, const std::string& value);
    // Bound to the mode switch: basic mode shows the values, expression mode their formulas.
    void ToggleMode();
    // Every row and part of the panel shown as the mode says.
    void ApplyMode();
    bool Serves(int type) const;
    // The selected object's value `id` as it keeps it ("" when it has none).
    std::string CurrentValue(int id) const;
    // The shown rows one below the other, each as tall as it is, and the panel as tall as they are.
    void LayoutRows();
    // The shown row of value `id`, if the panel has one.
    IFControllerParam* RowFor(int id) const;
    // Helper buttons placed in a panel: the children of `holder` shown exactly while the selection is
    // one of `types` (any selection when empty).
    static void ShowForSelection(qx::Transform& holder, const std::vector<int>& types);

protected:
    static ConstructorObjScr* Selected();
    // A catalogue entry's label: the record id, or for lists of blocks the block's tag over its
    // number; a plain object in a list of blocks gets no entry.
    static std::optional<std::string> EntryLabel(const ConstructorObjScr& linked, bool forTriggers);
    // Each value row gets its value.
    void FillRows(const std::vector<std::string>& param);
    // At waking: a panel without rows or a row template takes every row below it (hidden ones too);
    // the rows then stand in the order of their value numbers.
    void CollectRows();
    // With a row template: rows for the values of `model`, named and typed as its template says (as the
    // copied block's template says while a value copier shows its block's side).
    void BuildRows(const ConParam& model);
    static void PaintAdd(qx::Graphic* button, bool adding);
};
