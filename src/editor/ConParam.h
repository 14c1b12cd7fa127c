#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <string>
#include <vector>

// The parameter model of a placed logic or configurable object: its values in the text form of the
// record's parameter list, the kind of each value and one expression per value. The kinds of model
// (setters, triggers, two-list setters) derive from it; this base keeps the lists as they come.
//
// A template that names no values takes a record's whole list as it is, so a map opened and saved
// again keeps every value even where the editor does not yet know the object's layout.
class ConstructorObjScr;

// The kind of a value, stored by its number in templates and panels; 5 to 9 hold lists of the
// first five.
namespace ValueType {
enum : int { Bool, Int, Float, Color, String, BoolList, IntList, FloatList, ColorList, StringList };
}

class ConParam : public qx::Component {
public:
    // Which model a kind is, for the editor's link taps (a subclass answers as its base).
    enum class Kind { Plain, Setter, Trigger, DoubleCatalogSetter, ControllShift };

    std::vector<std::string> param;
    std::vector<int> valueType; // ValueType of each value (5 to 9 are list kinds)
    std::vector<std::string> expressions;
    std::vector<std::string> valueNames; // what the panel calls each value (the template names them)
    // For list values: the order of the items (ParamListSort: 0 as typed, 1 up, 2 down) and whether
    // each item is kept once, by value index; a value the lists do not reach is as typed, repeats kept.
    std::vector<int> valueSort;
    std::vector<int> valueSet; // 1: each item once
    // For number values: the allowed range, lowest then highest ((0, 0) none), and the step of the
    // panel's − and + (the kind's own step when 0 or not reached).
    std::vector<qx::Vector2> valueRange;
    std::vector<float> valueStep;
    // By value index: the flag value whose row shows this one only while it is on (valueShownWhenOn)
    // or only while it is off (valueShownWhenOff); -1 or not reached: always shown.
    std::vector<int> valueShownWhenOn, valueShownWhenOff;

    virtual void SetParam(std::vector<std::string> list);
    virtual std::vector<std::string> GetParam();
    virtual std::vector<std::string> GetExpressions();
    virtual void SetParam(int id, const std::string& value);
    virtual void Init();
    // Runs before the object is deleted; kinds that hold links let go of them.
    virtual void ApproveDeletion() {}
    virtual Kind kind() const { return Kind::Plain; }
    // The setter kind tag ("TPul", "TEvnt", ...) of the linking kinds; empty otherwise.
    virtual std::string kindTag() const { return {}; }
    // The number the linking kinds show among the blocks of their tag (0 for the others).
    virtual int DisplayNumber() const { return 0; }
    // Linking kinds drop a deleted object from their target lists.
    virtual void RemoveTarget(ConstructorObjScr*) {}
    // Linking kinds redraw their link lines, dropping targets that are gone.
    virtual void CheckLines() {}

    void SetExpressions(const std::vector<std::string>& list);
    void SetExpression(int index, const std::string& value);
    // The object's look, when it shows its values, draws them again.
    void RefreshLook();
};
