/*
 * Keeps the number fields and the drag handles in step with the current selection. The selection
 * is read from ConstructionUIScr, where a path point marker comes before the object, and the panel
 * itself holds only the target of the handles. Typed values and step buttons change the selection
 * directly and then call refresh, which writes the result back into the fields. The handles go
 * through target() instead, so they need an earlier refresh or ClkSwitch to have set it. One snap
 * step, halfMode, scales the buttons, the angle turns and the drags alike.
 */
#include "editor/ConInspectorScr.h"

#include "editor/CONchanger.h"
#include "editor/ConDopObjScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorConfig.h"
#include "editor/ConstructorObjScr.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>

// The strings stand apart from the members they point to, so renaming a member does not change the
// name it is registered under.
QX_COMPONENT(ConInspectorScr) {
    r.field("conChanger", &ConInspectorScr::conChanger)
        .field("objects", &ConInspectorScr::objects)
        .field("snapList", &ConInspectorScr::snapList)
        .field("ifX", &ConInspectorScr::ifX)
        .field("ifY", &ConInspectorScr::ifY)
        .field("ifW", &ConInspectorScr::ifW)
        .field("ifH", &ConInspectorScr::ifH)
        .field("ifA", &ConInspectorScr::ifA)
        .field("multiText", &ConInspectorScr::multiText)
        .field("halfMode", &ConInspectorScr::halfMode)
        .field("type", &ConInspectorScr::type)
        .method("refresh", &ConInspectorScr::refresh)
        .method("ClkSwitch", &ConInspectorScr::ClkSwitch)
        .method("changeInputField", &ConInspectorScr::changeInputField)
        .method("clkXPlus", &ConInspectorScr::clkXPlus)
        .method("clkXMinus", &ConInspectorScr::clkXMinus)
        .method("clkYPlus", &ConInspectorScr::clkYPlus)
        .method("clkYMinus", &ConInspectorScr::clkYMinus)
        .method("clkWPlus", &ConInspectorScr::clkWPlus)
        .method("clkWMinus", &ConInspectorScr::clkWMinus)
        .method("clkHPlus", &ConInspectorScr::clkHPlus)
        .method("clkHMinus", &ConInspectorScr::clkHMinus)
        .method("clkCounterClockwise", &ConInspectorScr::clkCounterClockwise)
        .method("clkClockwise", &ConInspectorScr::clkClockwise)
        .method("clkMoveType", &ConInspectorScr::clkMoveType)
        .method("clkHalfMode", &ConInspectorScr::clkHalfMode)
        .method("ChangeSnap", &ConInspectorScr::ChangeSnap)
        .method("clkSwipeSnap", &ConInspectorScr::clkSwipeSnap);
}

namespace {

// Writes without notifying, so that filling a field from the object is not taken for typing. A
// field that is not set is skipped.
void Put(const qx::Ref<qx::InputField>& field, float v) {
    if (field) field->SetTextWithoutNotify(MyFunc::ToString(v));
}

// A field that is not set reads as 0.
float Read(const qx::Ref<qx::InputField>& field) {
    return field ? MyFunc::ToFloat(field->text) : 0.f;
}

// Cuts toward zero, so drags in both directions behave alike: 2.9 gives 2 and -2.9 gives -2.
float Whole(float v) {
    return std::trunc(v);
}

} // namespace

void ConInspectorScr::OnEnable() {
    // The panel enabled last is the one reached through instance.
    instance = this;
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) {
        const qx::Vector3 p = sel->GetPosition();
        Put(ifX, p.x);
        Put(ifY, p.y);
        Put(ifW, sel->size.x);
        Put(ifH, sel->size.y);
    }
}

void ConInspectorScr::OnDisable() {}

// The target is stored as a plain component and cast across to its ISetObject side on each use.
// The result is null when there is no target or when the component lacks that interface, and
// callers check for this.
ISetObject* ConInspectorScr::target() const {
    return dynamic_cast<ISetObject*>(targetObj.get());
}

// Passes the target on to the handle widget as well, so that the panel and the handles work on the
// same thing.
void ConInspectorScr::SetTarget(qx::Component* t) {
    targetObj = t;
    if (conChanger)
        if (auto* changer = conChanger->GetComponent<CONchanger>()) changer->SetTarget(t);
}

// A marker has only a position, so the size and angle fields keep their text while one is
// selected. With nothing selected the fields and the target stay as they are.
void ConInspectorScr::refresh() {
    if (ConDopObjScr* marker = ConstructionUIScr::selCdos.get()) {
        const qx::Vector3 p = marker->GetPosition();
        Put(ifX, p.x);
        Put(ifY, p.y);
        SetTarget(marker);
    } else if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) {
        const qx::Vector3 p = sel->GetPosition();
        Put(ifX, p.x);
        Put(ifY, p.y);
        Put(ifW, sel->size.x);
        Put(ifH, sel->size.y);
        Put(ifA, Whole(sel->GetAngle()));
        SetTarget(sel);
    }
}

// An index outside the list or an empty entry is ignored, so type may hold a face that the scene
// does not supply.
void ConInspectorScr::Show(int face, bool shown) const {
    if (face >= 0 && face < static_cast<int>(objects.size()) && objects[static_cast<size_t>(face)])
        objects[static_cast<size_t>(face)]->SetActive(shown);
}

// Works through the interface, so one routine serves both a marker and an object.
void ConInspectorScr::Fill(const ISetObject& t) {
    const qx::Vector3 p = t.GetPosition();
    const qx::Vector2 s = t.GetSize();
    Put(ifX, p.x);
    Put(ifY, p.y);
    Put(ifW, s.x);
    Put(ifH, s.y);
    Put(ifA, t.GetAngle());
}

void ConInspectorScr::ClkSwitch() {
    Show(type, false);
    // Swaps 0 and 1; a value other than these goes to 1.
    type = type == 0 ? 1 : type == 1 ? 0 : 1;
    qx::Component* t = ConstructionUIScr::selCdos ? static_cast<qx::Component*>(ConstructionUIScr::selCdos.get())
                                                  : static_cast<qx::Component*>(ConstructionUIScr::selCos.get());
    // Set before target() is called below, because that call reads it. With nothing selected it
    // becomes null, and the handle operations then do nothing.
    targetObj = t;
    // The handles show only with face 1, and only when there is something to handle.
    if (conChanger) conChanger->SetActive(type == 1 && t);
    if (!t) return;
    if (const ISetObject* s = target()) Fill(*s);
    SetTarget(t);
    Show(type, true);
}

void ConInspectorScr::changeInputField() {
    const float x = Read(ifX), y = Read(ifY);
    if (ConDopObjScr* marker = ConstructionUIScr::selCdos.get()) {
        // For a marker only x and y count; whatever stands in the other fields is not read.
        if (std::isfinite(x) && std::isfinite(y)) marker->set(x, y);
    } else if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) {
        const int d = MyConst::ROUND_AFTER_DOT;
        const float w = Read(ifW), h = Read(ifH), a = Read(ifA);
        // A typed value that is no finite number changes nothing; the fields show the object again.
        if (std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h) && std::isfinite(a))
            sel->set(MyFunc::Round(x, d), MyFunc::Round(y, d), MyFunc::Round(w, d), MyFunc::Round(h, d),
                     MyFunc::Round(a, d));
    }
    // Runs after a refused value too, and also shows the values as they stand after rounding.
    refresh();
}

// The marker goes first here as in refresh, so the thing that moves is the one whose position the
// fields show.
void ConInspectorScr::MoveSelected(qx::Vector3 by) {
    if (ConDopObjScr* marker = ConstructionUIScr::selCdos.get())
        marker->addPos(by);
    else if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get())
        sel->addPos(by);
    refresh();
}

void ConInspectorScr::clkXPlus() { MoveSelected({halfMode, 0, 0}); }
void ConInspectorScr::clkXMinus() { MoveSelected({-halfMode, 0, 0}); }
void ConInspectorScr::clkYPlus() { MoveSelected({0, halfMode, 0}); }
void ConInspectorScr::clkYMinus() { MoveSelected({0, -halfMode, 0}); }

// The four size buttons change one axis by one snap step and leave the other axis alone by adding
// 0.
void ConInspectorScr::clkWPlus() {
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) sel->addSize({halfMode, 0});
    refresh();
}
void ConInspectorScr::clkWMinus() {
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) sel->addSize({-halfMode, 0});
    refresh();
}
void ConInspectorScr::clkHPlus() {
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) sel->addSize({0, halfMode});
    refresh();
}
void ConInspectorScr::clkHMinus() {
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) sel->addSize({0, -halfMode});
    refresh();
}

void ConInspectorScr::clkCounterClockwise() {
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) {
        // A positive angle turns counter-clockwise and clkClockwise adds the negated amount, so
        // one click of each cancels the other while the snap step is unchanged.
        sel->addAngle(halfMode * MyConst::ROTATE_ANGLE_CON);
        Put(ifA, Whole(sel->GetAngle()));
    }
}

void ConInspectorScr::clkClockwise() {
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) {
        sel->addAngle(-halfMode * MyConst::ROTATE_ANGLE_CON);
        Put(ifA, Whole(sel->GetAngle()));
    }
}

void ConInspectorScr::clkMoveType(int moveType) {
    if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) sel->setMoveType(moveType);
}

void ConInspectorScr::clkHalfMode() {
    if (snapList) snapList->SetActive(true);
}

void ConInspectorScr::ChangeSnap(float newVal) {
    // A step must move something: a non-positive or non-finite one is refused.
    if (!(newVal > 0) || !std::isfinite(newVal)) return;
    halfMode = newVal;
    if (multiText) multiText->text = std::string("* ").append(MyFunc::ToString(newVal));
}

// Returns a copy, so clkSwipeSnap can sort it without reordering the settings.
std::vector<float> ConInspectorScr::Steps() {
    return ConstructorConfig::EC().csm;
}

// Brings a step that is not in the configured list back onto it: to the next larger entry, or to
// the largest when none is larger. With steps 0.25, 0.5 and 1, a step of 0.3 becomes 0.5 and a
// step of 2 becomes 1. True means the step was changed.
bool ConInspectorScr::SwipeIfRequired() {
    const std::vector<float> steps = Steps();
    // With no configured step left the current one stays in use.
    if (steps.empty() || std::find(steps.begin(), steps.end(), halfMode) != steps.end()) return false;
    float above = 0;
    bool found = false;
    for (float s : steps)
        if (s > halfMode && (!found || s < above)) {
            above = s;
            found = true;
        }
    // The chosen entry goes in unrounded, which lets the exact float search find it again next
    // time.
    ChangeSnap(found ? above : *std::max_element(steps.begin(), steps.end()));
    return true;
}

void ConInspectorScr::clkSwipeSnap() {
    // Bringing a stray step back onto the list uses up the click; the next click moves along the
    // list.
    if (SwipeIfRequired()) return;
    std::vector<float> steps = Steps();
    if (steps.empty()) return;
    std::sort(steps.begin(), steps.end(), std::greater<>());
    // The search succeeds, because SwipeIfRequired has just returned false for a list that is not
    // empty.
    const size_t i = static_cast<size_t>(std::find(steps.begin(), steps.end(), halfMode) - steps.begin());
    // Goes from large to small and wraps around. With 1, 0.5 and 0.25, the entry 0.25 has index 2,
    // and (2 + 1) % 3 = 0 leads back to 1.
    ChangeSnap(steps[(i + 1) % steps.size()]);
}

void ConInspectorScr::SetPosition(qx::Vector2 v) {
    ISetObject* t = target();
    if (!t) return;
    const qx::Vector3 p = t->GetPosition();
    qx::Vector2 d{v.x - p.x, v.y - p.y};
    if (halfMode > 0) {
        // Snaps the distance moved, not the final position, so an object off the grid keeps its
        // offset. With step 0.5, going from 1.2 toward 2.4 is a move of 1.2; the remainder 0.2 is
        // dropped and the object lands on 2.2. The remainder has the sign of the distance, so
        // moves to the left also fall short of the pointer.
        d.x -= std::fmod(d.x, halfMode);
        d.y -= std::fmod(d.y, halfMode);
    }
    t->SetPosition(MyFunc::Round(qx::Vector3{p.x + d.x, p.y + d.y, 0}, MyConst::ROUND_AFTER_DOT));
    refresh();
    t->CheckParamLines();
}

void ConInspectorScr::SetAngle(qx::Vector2 v, float startAngle) {
    ISetObject* t = target();
    if (!t) return;
    // The two pointer axes join into one amount that is cut to whole steps. With v = (3.7, 1.2)
    // and step 0.5, 2.5 becomes 2 and 2 * 0.5 * 22.5 = 22.5 degrees are added to startAngle.
    // Counting from the start angle keeps a long drag from adding up its own results.
    const float angle = Whole(v.x - v.y) * halfMode * 22.5f + startAngle;
    t->SetAngle(MyFunc::Round(angle, MyConst::ROUND_AFTER_DOT));
    refresh();
    t->CheckParamLines();
}

// An axis whose travel is exactly 0 keeps its current size, so a side handle can change one axis
// alone. With step 1, startSize.x = 3 and v.x = 0.8, 1.6 is cut to 1 and the width becomes 4.
void ConInspectorScr::SetSize(qx::Vector3 v, qx::Vector2 startSize) {
    ISetObject* t = target();
    if (!t) return;
    qx::Vector2 s = t->GetSize();
    // Twice the pointer's travel: an edge handle follows the pointer while the object stays centred.
    if (v.y != 0) s.y = startSize.y + Whole(2 * v.y) * halfMode;
    if (v.x != 0) s.x = startSize.x + Whole(2 * v.x) * halfMode;
    t->SetSize(MyFunc::Round(s, MyConst::ROUND_AFTER_DOT));
    refresh();
}
