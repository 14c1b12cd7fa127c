// Editing operations of a placed object that the taps, the inspector and the edit panel call: typed
// values and the placing drag, selection and its outline, the child line, the path and its point
// markers, and the link lines of the parameter models.
#include "editor/ConDopObjScr.h"
#include "editor/ConMoveScr.h"
#include "editor/ConParam.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyLine.h"

#include <algorithm>
#include <cmath>

// A width or height of zero or less refuses the whole change, so position and angle stay as they
// were too.
void ConstructorObjScr::set(float x, float y, float width, float height, float angle) {
    if (width <= 0 || height <= 0) return;
    SetPosition({x, y, 0});
    SetSize({width, height});
    SetAngle(angle);
}

// The corners may come in any order. A drag from (3, 1) to (0, 5) has the low corner (0, 1) and
// the extent (3, 4); without isScale the size becomes (4, 5) and the centre (1.5, 3) plus
// posShift. The added 1 gives a plain tap, where start equals end, a size of 1 by 1. A const
// object keeps its size and just follows the end point.
void ConstructorObjScr::setFromTo(qx::Vector2 start, qx::Vector2 end) {
    if (isConst) {
        transform()->SetPosition({end.x + posShift.x, end.y + posShift.y, 0});
        return;
    }
    const qx::Vector2 lo{std::min(start.x, end.x), std::min(start.y, end.y)};
    const qx::Vector2 hi{std::max(start.x, end.x), std::max(start.y, end.y)};
    const qx::Vector2 extent = hi - lo;
    SetSize(isScale ? qx::Vector2{extent.x + scaleShift.x, extent.y + scaleShift.y}
                    : qx::Vector2{extent.x + 1, extent.y + 1});
    transform()->SetPosition({(lo.x + hi.x) / 2 + posShift.x, (lo.y + hi.y) / 2 + posShift.y, 0});
}

// Deselecting is done here, but selecting is handed to ConstructionScr::TapObject, so it goes the
// same way as a tap and does nothing when there is no ConstructionScr.
void ConstructorObjScr::setSelected(bool value) {
    if (!value) {
        isSelect = false;
        ShowCountur(false);
        return;
    }
    if (ConstructionScr* cs = ConstructionScr::instance.get()) cs->TapObject(this);
}


void ConstructorObjScr::ShowCountur(bool show) {
    if (!selectCountur) return;
    selectCountur->SetActive(show);
}

// A call during a blink is ignored; otherwise the green would be stored as oldColor and the object
// would stay green. GoOldColor is invoked by its name, so renaming it means changing the string as
// well.
void ConstructorObjScr::Blink() {
    if (blinking || !sr) return;
    blinking = true;
    oldColor = sr->color;
    sr->color = {0, 1, 0, 1};
    Invoke("GoOldColor", 0.2f);
}

void ConstructorObjScr::GoOldColor() {
    blinking = false;
    if (sr) sr->color = oldColor;
}

// ---- parents and children

std::vector<qx::Transform*> ConstructorObjScr::GetAllMyChildren() const {
    return childTr ? childTr->Children() : std::vector<qx::Transform*>{};
}

// Searches the whole subtree under childTr, whereas GetAllMyChildren lists just the direct
// children.
std::vector<ConstructorObjScr*> ConstructorObjScr::GetAllChildren() const {
    if (!childTr) return {};
    return childTr->gameObject()->GetComponentsInChildren<ConstructorObjScr>(true);
}

// The nearest parent comes first. The walk ends only at an object without a parent, so the parent
// chain must never form a loop.
std::vector<ConstructorObjScr*> ConstructorObjScr::GetAllParents() const {
    std::vector<ConstructorObjScr*> parents;
    for (ConstructorObjScr* p = ParentCos(); p; p = p->ParentCos())
        parents.push_back(p);
    return parents;
}

// Each child adds two dots, its own position and this object's, so three children give six. With
// no children the line's object is switched off and its dots are emptied.
void ConstructorObjScr::refreshLine() {
    if (!dependLine) return;
    const std::vector<qx::Transform*> children = GetAllMyChildren();
    dependLine->gameObject()->SetActive(!children.empty());
    const qx::Vector3 self = transform()->position();
    dependLine->worldCord = true;
    dependLine->dots->clear();
    for (qx::Transform* c : children) {
        dependLine->dots->push_back(c->position());
        dependLine->dots->push_back(self);
    }
    dependLine->CreateLine();
}

void ConstructorObjScr::RedrawParentLine() const {
    if (ConstructorObjScr* p = ParentCos()) p->refreshLine();
}

// ---- links to parameter models

void ConstructorObjScr::CheckParamLines() {
    CheckParamLines(linkedParams);
}

// Rechecks the models in the given list and then this object's own model, so links are redrawn
// from both ends.
void ConstructorObjScr::CheckParamLines(const std::vector<qx::Ref<ConParam>>& lp) {
    for (const auto& model : lp)
        if (model) model->CheckLines();
    if (parameters) parameters->CheckLines();
}

void ConstructorObjScr::ParamLinesOfSubtree() {
    CheckParamLines();
    for (ConstructorObjScr* c : GetAllChildren())
        c->CheckParamLines();
}

// ---- path

ConDopObjScr* ConstructorObjScr::Marker(size_t i) const {
    // Gives null for a missing path, an index past the end or an empty slot, so callers need a
    // single check.
    if (!moveInfo || i >= moveInfo->mpList.size() || !moveInfo->mpList[i]) return nullptr;
    return moveInfo->mpList[i]->GetComponent<ConDopObjScr>();
}

// Dots are added in marker order; cdosMoved relies on this when it changes dot i for marker i.
void ConstructorObjScr::refreshMoveLine() {
    if (!speedLine || !moveInfo) return;
    speedLine->worldCord = true;
    speedLine->dots->clear();
    for (const auto& m : moveInfo->mpList)
        if (m) speedLine->dots->push_back(m->transform()->position());
    speedLine->CreateLine();
}

// The new point starts on top of the current movePoint. The selection is set last, after the
// overload that adds the point has run.
void ConstructorObjScr::AddMovePoint() {
    if (!movePoint) return;
    if (ghost) ghost->SetActive(true);
    AddMovePoint(movePoint->transform()->position());
    ConstructionUIScr::selCdos = cdos;
}

// The first position moves the existing marker 0 and each later one adds a marker, so three
// positions on a path that has only marker 0 give three markers.
void ConstructorObjScr::setMovePointList(const std::vector<qx::Vector3>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            if (ConDopObjScr* first = Marker(0)) first->transform()->SetPosition(points[0]);
        } else {
            AddMovePoint(points[i]);
        }
    }
    refreshMoveLine();
}

// Removing point 2 of points 0 to 3 turns the old point 3 into point 2 through minusId and selects
// point 1. As i is at least 1, there is always a point before it to select.
void ConstructorObjScr::cdosRemoved(int i) {
    // Point 0 sits on the object: it is never removed.
    if (!moveInfo || i <= 0 || i >= static_cast<int>(moveInfo->mpList.size())) return;
    const size_t at = static_cast<size_t>(i);
    qx::Destroy(moveInfo->mpList[at].get());
    moveInfo->mpList.erase(moveInfo->mpList.begin() + i);
    for (size_t k = at; k < moveInfo->mpList.size(); ++k)
        if (ConDopObjScr* m = Marker(k)) m->minusId();
    movePoint = moveInfo->mpList[at - 1];
    cdos = Marker(at - 1);
    ConstructionUIScr::selCdos = cdos;
    refreshMoveLine();
}

// Changes a single dot when the line already has it, and rebuilds the line when it does not.
void ConstructorObjScr::cdosMoved(int i) {
    ConDopObjScr* m = i >= 0 ? Marker(static_cast<size_t>(i)) : nullptr;
    if (!m || !speedLine) return;
    if (static_cast<size_t>(i) < speedLine->pointCount())
        speedLine->changeDot(i, m->GetPosition());
    else
        refreshMoveLine();
}

// An index without a marker clears the selection.
void ConstructorObjScr::selectCdos(int i) {
    ConstructionUIScr::selCdos = i >= 0 ? Marker(static_cast<size_t>(i)) : nullptr;
}

void ConstructorObjScr::addSpeed(float amount) {
    if (moveInfo) moveInfo->speed += amount;
}
