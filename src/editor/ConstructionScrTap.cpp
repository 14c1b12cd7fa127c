// What a tap on a placed object does in each tool mode: select it, link it into the selected
// object's targets, or make it a parent or child of the selected object.
#include "editor/ConEditScr.h"
#include "editor/ConParam.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/ICatalogParam.h"
#include "mapdata/TypeCode.h"

#include <initializer_list>
#include <string>

namespace {

using Kind = ConParam::Kind;

// Null-tolerant: with no object or no parameters the answer is false, so callers may pass either.
// A negated test such as !Is(x, Trigger) is therefore true for an object without parameters.
bool Is(const ConstructorObjScr* c, Kind k) {
    return c && c->parameters && c->parameters->kind() == k;
}

// An object without parameters compares as an empty tag and matches none of the tags passed here.
// !TagIn alone would let it through, so pair it with an Is test as FiredKind does.
bool TagIn(const ConstructorObjScr* c, std::initializer_list<const char*> tags) {
    const std::string tag = c && c->parameters ? c->parameters->kindTag() : std::string();
    for (const char* t : tags)
        if (tag == t) return true;
    return false;
}

// The pointer is borrowed from c->parameters. Null means no object, no parameters, or parameters
// that don't implement ICatalogParam.
ICatalogParam* Catalogue(const ConstructorObjScr* c) {
    return c && c->parameters ? dynamic_cast<ICatalogParam*>(c->parameters.get()) : nullptr;
}

// A setter or a two-list setter that reacts when fired: what triggers and two-list setters may pick.
bool FiredKind(const ConstructorObjScr* t) {
    // A Setter tagged "FRot" passes here while a DoubleCatalogSetter with that tag doesn't, so the
    // two exclusion lists aren't interchangeable.
    return (Is(t, Kind::DoubleCatalogSetter) && !TagIn(t, {"PReach", "FRot"})) ||
           (Is(t, Kind::Setter) && !TagIn(t, {"TEvnt", "TPul"}));
}

// The object's own lines get no search target; the parameters linked to it get the one passed in,
// so they can tell which object is being shown.
void ShowLinks(ConstructorObjScr* c, bool show, qx::Transform* searchTarget) {
    if (ICatalogParam* own = Catalogue(c)) own->ControlLines(show, nullptr);
    for (const auto& model : c->linkedParams)
        if (auto* cat = model ? dynamic_cast<ICatalogParam*>(model.get()) : nullptr)
            cat->ControlLines(show, searchTarget);
}

} // namespace

// Selecting needs no earlier selection, so those modes return first. The parent and child modes
// act on selCos and need it to be a different object from the tapped one; other modes ignore the
// tap.
void ConstructionScr::TapObject(ConstructorObjScr* tapped) {
    if (!tapped) return;
    switch (mode) {
    case ConstructorMode::Build:
    case ConstructorMode::Edit:
    case ConstructorMode::Parameter:
        SelectTapped(tapped);
        return;
    case ConstructorMode::Trigger:
        LinkTapped(tapped);
        return;
    case ConstructorMode::Catalog:
        CatalogTapped(tapped);
        return;
    default:
        break;
    }
    ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    if (!sel || sel == tapped) return;
    if (mode == ConstructorMode::AddParent) {
        sel->setParent(tapped->gameObject());
        tapped->refreshLine();
    } else if (mode == ConstructorMode::AddChild) {
        // The tapped object leaves its old parent before it is handed to the new one.
        tapped->removeParent();
        sel->addChild(tapped->gameObject());
    } else if (mode == ConstructorMode::RemoveChild) {
        sel->removeChild(tapped->gameObject());
        tapped->refreshLine();
    }
}

void ConstructionScr::SelectTapped(ConstructorObjScr* tapped) {
    // The old selection is cleared before the new one is marked. If the same object is tapped
    // again, old equals tapped, and the reverse order would leave it unselected.
    if (ConstructorObjScr* old = ConstructionUIScr::selCos.get()) {
        old->setSelected(false);
        ShowLinks(old, false, nullptr);
    }
    tapped->isSelect = true;
    // Either branch leaves selCos on the tapped object: setInspector writes it when the UI exists.
    // UpdateCosID reads selCos, so it has to follow.
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) {
        ui->setInspector(true, tapped);
        ui->UpdateCosID();
    } else {
        ConstructionUIScr::selCos = tapped;
    }
    ShowLinks(tapped, true, tapped->transform());
    tapped->checkContur();
    tapped->ShowCountur(true);
    if (ConEditScr* panel = ConEditScr::instance.get()) panel->refresh();
}

// The selected object's kind decides what it accepts; a selection of any other kind links nothing.
void ConstructionScr::LinkTapped(ConstructorObjScr* tapped) {
    ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    if (!sel || sel == tapped || tapped->type == TypeCode::CHECKPOINT) return;
    bool pick = false;
    if (Is(sel, Kind::Trigger)) {
        pick = FiredKind(tapped);
    } else if (Is(sel, Kind::Setter) && TagIn(sel, {"TPul", "TEvnt"})) {
        // Narrower than FiredKind: a single Setter tagged "PReach" or "FRot" is refused here,
        // though a Trigger would take it.
        pick = !Is(tapped, Kind::Trigger) &&
               ((Is(tapped, Kind::DoubleCatalogSetter) && !TagIn(tapped, {"PReach", "FRot"})) ||
                (Is(tapped, Kind::Setter) && !TagIn(tapped, {"TEvnt", "TPul", "PReach", "FRot"})));
    } else if (Is(sel, Kind::DoubleCatalogSetter)) {
        pick = !Is(tapped, Kind::Trigger) && FiredKind(tapped);
    }
    if (pick)
        if (ICatalogParam* cat = Catalogue(sel)) cat->PickCOS(tapped, false);
}

void ConstructionScr::CatalogTapped(ConstructorObjScr* tapped) {
    ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    ICatalogParam* cat = Catalogue(sel);
    // Catalogue returns null for a null selection, so this test also guards the uses of sel below.
    if (!cat || tapped->type == TypeCode::CHECKPOINT) return;
    if (sel->type == TypeCode::PARAMETER_SETTER &&
        (tapped->type == TypeCode::PARAMETER_SETTER || tapped->type == TypeCode::TRIGGER_BLOCK))
        return;
    const bool picky = sel->type == TypeCode::PAUSE_BLOCK || sel->type == TypeCode::GROUND_CHECK_RELAY ||
                       sel->type == TypeCode::CONDITION_RELAY;
    // These three types accept a DoubleCatalogSetter with any tag, even "PReach", which FiredKind
    // would refuse. A Setter passes unless tagged "TEvnt" or "TPul".
    if (picky && !Is(tapped, Kind::DoubleCatalogSetter) && !(Is(tapped, Kind::Setter) && !TagIn(tapped, {"TEvnt", "TPul"})))
        return;
    cat->PickCOS(tapped, false);
}
