/*
 * Drives the edit panel for the object currently selected in ConstructionUIScr: its move type,
 * path points, speeds, curve and parent links. Handlers fetch that selection afresh and do nothing
 * without one. Changes go to the object first, and the affected icon, input field or point row is
 * then updated from it, so the panel shows what the object really holds.
 */
#include "editor/ConEditScr.h"

#include "editor/ConDopObjScr.h"
#include "editor/ConMoveScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/CurveManager.h"
#include "editor/DownColor.h"
#include "editor/MoveBtnListScr.h"
#include "editor/EditorButtons.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

QX_COMPONENT(ConEditScr) {
    r.field("moveType", &ConEditScr::moveType)
        .field("mbl", &ConEditScr::mbl)
        .field("curveLabel", &ConEditScr::curveLabel)
        .field("moveTypeImage", &ConEditScr::moveTypeImage)
        .field("speedIf", &ConEditScr::speedIf)
        .field("rotateSpeedIf", &ConEditScr::rotateSpeedIf)
        .field("stateGo", &ConEditScr::stateGo)
        .method("refresh", &ConEditScr::refresh)
        .method("clkMoveType", &ConEditScr::clkMoveType)
        .method("clkCurve", &ConEditScr::clkCurve)
        .method("SetMoveType", &ConEditScr::SetMoveType)
        .method("clkAddMovePoint", &ConEditScr::clkAddMovePoint)
        .method("clkMovePoint", &ConEditScr::clkMovePoint)
        .method("deleteCdos", &ConEditScr::deleteCdos)
        .method("setSpeed", &ConEditScr::setSpeed)
        .method("clkPlusSpeed", &ConEditScr::clkPlusSpeed)
        .method("clkMinusSpeed", &ConEditScr::clkMinusSpeed)
        .method("setRotateSpeed", &ConEditScr::setRotateSpeed)
        .method("clkRotatePlusSpeed", &ConEditScr::clkRotatePlusSpeed)
        .method("clkRotateMinusSpeed", &ConEditScr::clkRotateMinusSpeed)
        .method("AddParent", &ConEditScr::AddParent)
        .method("AddChild", &ConEditScr::AddChild)
        .method("RemoveChild", &ConEditScr::RemoveChild)
        .method("RemoveParent", &ConEditScr::RemoveParent)
        .method("RemoveAllChild", &ConEditScr::RemoveAllChild);
}

namespace {

ConstructorObjScr* Sel() {
    return ConstructionUIScr::selCos.get();
}

// Written without notifying, so that filling a field from code does not come back as an edit by
// the player.
void Put(const qx::Ref<qx::InputField>& field, float v) {
    if (field) field->SetTextWithoutNotify(MyFunc::ToString(v));
}

} // namespace

void ConEditScr::Awake() {
    instance = this;
}

void ConEditScr::OnDestroy() {
    // Clears the shared pointer only while it still names this panel, so a newer panel that has
    // taken over stays registered.
    if (instance.get() == this) instance = nullptr;
}

void ConEditScr::refresh() {
    ConstructorObjScr* sel = Sel();
    if (!sel) return;
    setMTImage();
    if (MoveBtnListScr* row = mbl.get()) row->refresh();
    // The speed belongs to the move data, so the field is left as it was for an object that has
    // none. The rotation speed sits on the object itself and is shown either way.
    if (sel->moveInfo) Put(speedIf, sel->moveInfo->speed);
    Put(rotateSpeedIf, sel->rotateSpeed);
    if (stateGo) stateGo->SetActive(sel->state == 1);
    if (DownColor* colour = DownColor::instance.get()) colour->Refresh();
    if (curveLabel) {
        const std::string entry = sel->moveInfo ? sel->moveInfo->curve : std::string();
        // The name is cut out of the stored entry between its prefix and suffix; if none can be
        // extracted, the label reads "no curve".
        const auto name = MapFormat::EntryItem(entry, MapFormat::CURVE_PREFIX, MapFormat::CURVE_SUFFIX);
        curveLabel->text = name ? "curve " + *name : std::string("no curve");
    }
}

void ConEditScr::clkCurve() {
    ConstructorObjScr* sel = Sel();
    if (sel && CurveManager::instance) CurveManager::instance->RequireCurve(sel->gameObject());
}

void ConEditScr::setMTImage() {
    ConstructorObjScr* sel = Sel();
    if (!sel || !moveTypeImage) return;
    // Move types start at -1, so the index is shifted by one: type -1 shows sprite 0 and type 3
    // shows sprite 4. A type without a sprite in the list keeps the previous image.
    const int at = sel->getMoveType() + 1;
    if (at >= 0 && at < static_cast<int>(moveType.size()))
        moveTypeImage->sprite = qx::Sprites::Get(moveType[static_cast<size_t>(at)]);
}

void ConEditScr::clkMoveType() {
    ConstructorObjScr* sel = Sel();
    if (!sel) return;
    const int m = sel->getMoveType();
    // Steps through -1, 0, 1, 2, 3 and back to -1, so repeated clicks reach each type.
    SetMoveType(m >= 3 ? -1 : m + 1);
}

void ConEditScr::SetMoveType(int mt) {
    ConstructorObjScr* sel = Sel();
    if (!sel) return;
    sel->setMoveType(mt);
    setMTImage();
    if (MoveBtnListScr* row = mbl.get()) row->refresh();
}

void ConEditScr::clkAddMovePoint() {
    ConstructorObjScr* sel = Sel();
    // A negative move type means the object has no path to extend.
    if (!sel || sel->getMoveType() < 0) return;
    sel->AddMovePoint();
    // The row is told after the object has its new point.
    if (MoveBtnListScr* row = mbl.get()) row->AddOne();
}

void ConEditScr::clkMovePoint(int id) {
    ConstructorObjScr* sel = Sel();
    if (!sel || sel->getMoveType() < 0) return;
    sel->selectCdos(id);
    if (MoveBtnListScr* row = mbl.get()) row->chouseOne();
}

void ConEditScr::deleteCdos() {
    ConstructorObjScr* sel = Sel();
    ConDopObjScr* marker = ConstructionUIScr::selCdos.get();
    if (!sel || !marker) return;
    // The object drops the point by the marker's number before the row loses its button. With no
    // marker selected nothing is removed.
    sel->cdosRemoved(marker->id);
    if (MoveBtnListScr* row = mbl.get()) row->RemoveOne();
}

void ConEditScr::setSpeed() {
    ConstructorObjScr* sel = Sel();
    if (!sel || !sel->moveInfo || !speedIf) return;
    const float v = MyFunc::ToFloat(speedIf->text);
    // Text that gives no finite number leaves the speed unchanged, and a negative one becomes 0:
    // typing -4 stores 0. The field is then rewritten with the stored value, which replaces
    // rejected text.
    if (std::isfinite(v)) sel->moveInfo->speed = std::max(0.f, v);
    Put(speedIf, sel->moveInfo->speed);
}

void ConEditScr::clkPlusSpeed() {
    ConstructorObjScr* sel = Sel();
    if (!sel || !sel->moveInfo) return;
    sel->moveInfo->speed += 1;
    Put(speedIf, sel->moveInfo->speed);
}

void ConEditScr::clkMinusSpeed() {
    ConstructorObjScr* sel = Sel();
    if (!sel || !sel->moveInfo) return;
    sel->moveInfo->speed -= 1;
    Put(speedIf, sel->moveInfo->speed);
}

void ConEditScr::setRotateSpeed() {
    ConstructorObjScr* sel = Sel();
    if (!sel || !rotateSpeedIf) return;
    const float v = MyFunc::ToFloat(rotateSpeedIf->text);
    // Unlike the move speed, the sign is kept, so -30 stays -30.
    if (std::isfinite(v)) sel->rotateSpeed = v;
    Put(rotateSpeedIf, sel->rotateSpeed);
}

void ConEditScr::clkRotatePlusSpeed() {
    if (ConstructorObjScr* sel = Sel()) {
        sel->addRotateSpeed(15);
        // Read back from the object after the change instead of being computed here, so the field
        // matches whatever addRotateSpeed stored.
        Put(rotateSpeedIf, sel->rotateSpeed);
    }
}

void ConEditScr::clkRotateMinusSpeed() {
    if (ConstructorObjScr* sel = Sel()) {
        sel->addRotateSpeed(-15);
        Put(rotateSpeedIf, sel->rotateSpeed);
    }
}

void ConEditScr::ToggleMode(int wanted) {
    ConstructionUIScr* ui = ConstructionUIScr::instance.get();
    if (!Sel() || !ui) return;
    const auto m = static_cast<ConstructorMode>(wanted);
    // Choosing the mode that is already active returns to Edit: one click on AddChild enters that
    // mode, a second leaves it. Choosing another mode switches straight to it.
    ui->setMode(ConstructionScr::mode == m ? ConstructorMode::Edit : m);
}

void ConEditScr::AddParent() { ToggleMode(static_cast<int>(ConstructorMode::AddParent)); }
void ConEditScr::AddChild() { ToggleMode(static_cast<int>(ConstructorMode::AddChild)); }
void ConEditScr::RemoveChild() { ToggleMode(static_cast<int>(ConstructorMode::RemoveChild)); }

void ConEditScr::RemoveParent() {
    // Acts on the selection at once, without a mode, since no second object has to be picked.
    if (ConstructorObjScr* sel = Sel()) sel->removeParent();
}

void ConEditScr::RemoveAllChild() {
    if (ConstructorObjScr* sel = Sel()) sel->RemoveAllChild();
}



