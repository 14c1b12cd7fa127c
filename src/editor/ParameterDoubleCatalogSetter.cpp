/*
 * Holds the values of a logic block and two lists of linked objects, each paired index by index
 * with its own vector of lines. A stored list is only shelved by SetParam; Init splits it into
 * values and links, and GetParam writes the same layout back. A tap goes through PickCOS to the
 * list chosen by the shared dcMode, then to AddCOS or RemoveCOS, and the panel rereads the result.
 * The object's linkedParams names this model for as long as either list holds the object.
 */
#include "editor/ParameterDoubleCatalogSetter.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorConfig.h"
#include "editor/ConstructorMode.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownDoubleCatalogSetterParam.h"
#include "editor/LinkLines.h"
#include "foundation/MyConst.h"
#include "mapdata/MapFormat.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/TextMesh.h"
#include "presentation/MyLineScr.h"

#include <algorithm>

QX_COMPONENT(ParameterDoubleCatalogSetter) {
    r.base<ConParam>()
        .field("linePref", &ParameterDoubleCatalogSetter::linePref)
        .field("text", &ParameterDoubleCatalogSetter::text)
        .field("typeTag", &ParameterDoubleCatalogSetter::type)
        .field("firstCatalogIsForTriggers", &ParameterDoubleCatalogSetter::firstCatalogIsForTriggers)
        .field("secondCatalogIsForTriggers", &ParameterDoubleCatalogSetter::secondCatalogIsForTriggers)
        .field("swapColors", &ParameterDoubleCatalogSetter::swapColors)
        .method("CheckLines", &ParameterDoubleCatalogSetter::CheckLines);
}

void ParameterDoubleCatalogSetter::Awake() {
    if (!LinkLines::Wake(*this, PTobj, HOLDER_NAME, listenerId)) return;
    Invoke("CheckLines", 1.f);
    id = ConstructionScr::instance->GetIdForSetter(type);
    ShowNumber();
}

void ParameterDoubleCatalogSetter::OnDestroy() {
    LinkLines::Sleep(listenerId);
}

void ParameterDoubleCatalogSetter::ShowNumber() {
    if (text) text->text = std::to_string(id);
}

// Leaves param and the links as they are until Init runs, so until then GetParam returns the
// earlier state and not the shelved list.
void ParameterDoubleCatalogSetter::SetParam(std::vector<std::string> list) {
    shelf_params = std::move(list);
}

// With the value "1", objects 7 and 9 in the first list and 12 in the second, the result is 1, 7,
// 9, separator, 12, separator. The separator is written for an empty list too, so that the ids
// after it are still counted to the right list.
std::vector<std::string> ParameterDoubleCatalogSetter::GetParam() {
    std::vector<std::string> out = param;
    for (int t : {0, 1}) {
        for (const auto& c : Case(t))
            if (c) out.push_back(std::to_string(c->id));
        out.emplace_back(MapFormat::dev_in_param);
    }
    return out;
}

void ParameterDoubleCatalogSetter::SetParam(int index, const std::string& value) {
    ConParam::SetParam(index, value);
    RefreshLook();
}

void ParameterDoubleCatalogSetter::Init() {
    // A shorter stored list keeps the template's values where it has none; the lists come back in
    // the editor's order, each object once, as every linking model's do.
    std::vector<ConstructorObjScr*> lists[2];
    LinkLines::ReadTwoLists(shelf_params, param, lists);
    shelf_params.clear();
    for (int t : {0, 1})
        for (ConstructorObjScr* c : lists[t])
            Link(c, t);
}

void ParameterDoubleCatalogSetter::ApproveDeletion() {
    LinkLines::DropBackLinks(*this, {&firstCase, &secondCase});
}

void ParameterDoubleCatalogSetter::RemoveTarget(ConstructorObjScr* cos) {
    // An object may stand in both lists, so both are searched. Removal goes through RemoveCOS to
    // keep lines and back links in step with the entries.
    for (int t : {0, 1})
        LinkLines::UnlinkAll(Case(t), cos, [&](int i) { RemoveCOS(i, t, false); });
}

void ParameterDoubleCatalogSetter::CheckLines() {
    for (int t : {0, 1})
        LinkLines::Recheck(PTobj.get(), Case(t), Lines(t), [&](int i) { RemoveCOS(i, t, false); });
}

void ParameterDoubleCatalogSetter::PickCOS(ConstructorObjScr* cos, bool viaParam) {
    // Any dcMode other than 0 selects the second list.
    const int list = ConstructionScr::dcMode != 0 ? 1 : 0;
    LinkLines::Pick(ConstructionScr::addT, Case(list), cos, [&] { AddCOS(cos, list, viaParam); },
                    [&](int i) { RemoveCOS(i, list, viaParam); });
    if (DownDoubleCatalogSetterParam* panel = DownDoubleCatalogSetterParam::instance.get()) panel->ReadParams();
}

void ParameterDoubleCatalogSetter::ControlLines(bool show, qx::Transform* searchingtarget) {
    LinkLines::Control(PTobj.get(), {&firstCaseLines, &secondCaseLines}, show, searchingtarget);
}

void ParameterDoubleCatalogSetter::AddCOS(ConstructorObjScr* cos, int mode, bool) {
    if (!cos || (mode != 0 && mode != 1)) return;
    const auto& chosen = Case(mode);
    // Only the chosen list is searched: a tap can put an object into both lists, but not twice
    // into one.
    if (std::find(chosen.begin(), chosen.end(), qx::Ref<ConstructorObjScr>(cos)) != chosen.end()) return;
    Link(cos, mode);
}

void ParameterDoubleCatalogSetter::Link(ConstructorObjScr* cos, int mode) {
    // Unswapped, mode 0 draws in column 0 and mode 1 in column 1; swapColors exchanges the two.
    // For mode 0 with swapColors set, the test is true != true, which gives column 1.
    const size_t column = static_cast<size_t>((mode == 0) != swapColors ? 0 : 1);
    MyLineScr* line = LinkLines::Create(*this, PTobj, HOLDER_NAME, linePref, cos->transform(), column);
    // Object and line are appended together, since Drop and Recheck are handed both vectors and
    // work on them by a shared index.
    Case(mode).emplace_back(cos);
    Lines(mode).emplace_back(line);
    LinkLines::AddBackLink(*this, *cos);
}

void ParameterDoubleCatalogSetter::RemoveCOS(int id_cos, int t, bool) {
    if (id_cos < 0) return;
    // Drop takes the entry out before Unlinked asks Holds. In the other order the entry being
    // removed would be found there, and the back link would never be erased.
    if (ConstructorObjScr* far = LinkLines::Drop(Case(t), Lines(t), static_cast<size_t>(id_cos))) Unlinked(far);
}

bool ParameterDoubleCatalogSetter::Holds(const ConstructorObjScr* cos) const {
    for (int t : {0, 1})
        for (const auto& c : Case(t))
            if (c.get() == cos) return true;
    return false;
}

void ParameterDoubleCatalogSetter::Unlinked(ConstructorObjScr* cos) {
    // The object stays linked while another entry of either list still names it.
    if (!Holds(cos)) std::erase(cos->linkedParams, qx::Ref<ConParam>(this));
}

MyLineScr* ParameterDoubleCatalogSetter::CreateLine(qx::Transform* p2) {
    return LinkLines::Create(*this, PTobj, HOLDER_NAME, linePref, p2, 0);
}

bool ParameterDoubleCatalogSetter::TriggernessInCatalog(int listId) const {
    return listId == 0 ? firstCatalogIsForTriggers : secondCatalogIsForTriggers;
}

// Translates the list's trigger flag into the editor mode as a number; any listId other than 0
// stands for the second list.
int ParameterDoubleCatalogSetter::DesiredMode(int listId) const {
    return static_cast<int>(TriggernessInCatalog(listId) ? ConstructorMode::Trigger : ConstructorMode::Catalog);
}

void ParameterDoubleCatalogSetter::ApplyLineVisibility() {
    LinkLines::ApplyVisibility(*this, PTobj.get());
}
