/*
 * Three small button components that pass a click on to the editor's panels. On Awake each one
 * hooks its own click() to the Button beside it, and click() then looks up the current panel
 * through a static instance, so a click while that panel does not exist does nothing. The path
 * point and catalogue buttons send their id; the third switches objects on and off itself.
 */
#include "editor/EditorButtons.h"

#include "editor/ConEditScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "foundation/MyConst.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(ClkPointButtonScr) {
    r.field("id", &ClkPointButtonScr::id).method("click", &ClkPointButtonScr::click);
}

QX_COMPONENT(ConStuffButtonScr) {
    r.field("id", &ConStuffButtonScr::id).method("click", &ConStuffButtonScr::click);
}

QX_COMPONENT(ClkEnableGoConScr) {
    r.field("enable", &ClkEnableGoConScr::enable)
        .field("disable", &ClkEnableGoConScr::disable)
        .field("change", &ClkEnableGoConScr::change)
        .method("click", &ClkEnableGoConScr::click);
}

namespace {

// An object without a Button is accepted and gets no listener; click() can still be reached
// through its registered name.
void BindClick(qx::Component& owner, std::function<void()> fn) {
    if (auto* button = owner.GetComponent<qx::Button>()) button->onClick.AddListener(std::move(fn));
}

} // namespace

void ClkPointButtonScr::Awake() {
    BindClick(*this, [this] { click(); });
}

void ClkPointButtonScr::click() {
    if (ConEditScr* panel = ConEditScr::instance.get()) panel->clkMovePoint(id);
}

void ClkPointButtonScr::setId(int n) {
    id = n;
    // The number is written to the Text on the first child, so the label has to stay first in the
    // child order.
    if (qx::Transform* first = transform()->GetChild(0))
        if (auto* text = first->gameObject()->GetComponent<qx::Text>()) text->text = std::to_string(n);
}

void ClkPointButtonScr::setColor(bool isSelected) {
    if (auto* g = GetComponent<qx::Graphic>()) g->color = isSelected ? MyConst::MAIN_UI_COLOR : MyConst::CON_SELECT_COLOR;
}

void ConStuffButtonScr::Awake() {
    BindClick(*this, [this] { click(); });
}

void ConStuffButtonScr::click() {
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->clkStuff(id);
}

void ConStuffButtonScr::ss() {
    // Takes the catalogue's current length as id, which is the index the next appended entry will
    // get: with 5 entries the id becomes 5.
    if (ConstructionScr* cs = ConstructionScr::instance.get()) id = static_cast<int>(cs->stuffList.size());
}

void ClkEnableGoConScr::Awake() {
    BindClick(*this, [this] { click(); });
}

void ClkEnableGoConScr::click() {
    if (!ConstructionUIScr::selCos) return;
    // The flip runs before the two fixed settings, so an object that is also set as enable or
    // disable ends in the state those give it.
    if (change) change->SetActive(!change->activeSelf());
    if (enable) enable->SetActive(true);
    if (disable) disable->SetActive(false);
}
