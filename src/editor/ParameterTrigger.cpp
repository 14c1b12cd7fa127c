/*
 * Keeps a trigger's targets and their lines in two parallel pairs, one for entering and one for
 * leaving. SetParam only shelves the stored list; Init later turns its ids into objects and links
 * them, so the targets must exist by then. Adding and removing run through AddCOS and RemoveCOS,
 * which also keep the back link on the far object in step with both lists.
 */
#include "editor/ParameterTrigger.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownTriggerParam.h"
#include "editor/LinkLines.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/TypeCode.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "presentation/MyLineScr.h"

#include <algorithm>

QX_COMPONENT(ParameterTrigger) {
    r.base<ConParam>().field("linePref", &ParameterTrigger::linePref).method("CheckLines", &ParameterTrigger::CheckLines);
}

void ParameterTrigger::Awake() {
    if (!LinkLines::Wake(*this, PTobj, HOLDER_NAME, listenerId)) return;
    Invoke("CheckLines", 1.f);
}

void ParameterTrigger::OnDestroy() {
    LinkLines::Sleep(listenerId);
}

std::vector<std::string> ParameterTrigger::WithFlags(std::vector<std::string> stored, float version, bool fromGroup) {
    if (fromGroup) return stored;
    const bool flag = !stored.empty() && (stored.front() == "1" || stored.front() == "0");
    // A version 1.5 list "12" becomes "1", "1", "12", while one that starts with "0" stays as it
    // is. Version 0 gets the flags whatever its first item is, and an empty version-1 list gets
    // them too.
    const bool flagless = version == 0 || (version >= 1 && version < 2 && !flag);
    if (flagless) stored.insert(stored.begin(), {"1", "1"});
    return stored;
}

void ParameterTrigger::SetParam(std::vector<std::string> list) {
    const ConstructorObjScr* own = gameObject()->GetComponent<ConstructorObjScr>();
    if (own && own->type == TypeCode::TRIGGER_BLOCK) {
        const SaveLoadMap* loader = SaveLoadMap::instance.get();
        const float version = loader ? loader->mapInfo.version : MapInfo::ACTUAL_VER;
        // With no loader present the list counts as one of the current version. The own object's
        // myObj value of 1 marks a group record, which skips the flag step.
        shelf_params = WithFlags(std::move(list), version, own->myObj == 1);
    } else {
        shelf_params = std::move(list);
    }
}

std::vector<std::string> ParameterTrigger::GetParam() {
    std::vector<std::string> out = param;
    // Both separators are written even for empty lists, so the reader can tell the lists apart:
    // values 1, 1 with target 7 on enter and none on exit give 1, 1, 7, "§", "§".
    for (int t : {0, 1}) {
        for (const auto& c : List(t))
            if (c) out.push_back(std::to_string(c->id));
        out.emplace_back(MapFormat::dev_in_param);
    }
    return out;
}

void ParameterTrigger::Init() {
    // The template decides how many values there are; a shorter stored list keeps its defaults.
    std::vector<ConstructorObjScr*> lists[2];
    LinkLines::ReadTwoLists(shelf_params, param, lists);
    for (int t : {0, 1})
        for (ConstructorObjScr* c : lists[t])
            AddCOS(c, t, false);
    // A button's look shows the press colour it now holds.
    RefreshLook();
}

bool ParameterTrigger::Holds(const ConstructorObjScr* cos) const {
    for (int t : {0, 1})
        for (const auto& c : List(t))
            if (c.get() == cos) return true;
    return false;
}

void ParameterTrigger::AddCOS(ConstructorObjScr* cos, int mode, bool) {
    if (!cos || (mode != 0 && mode != 1)) return;
    auto& list = List(mode);
    // This has to come before the line is made; a repeated target would otherwise get a second
    // line.
    if (std::find(list.begin(), list.end(), qx::Ref<ConstructorObjScr>(cos)) != list.end()) return;
    Lines(mode).emplace_back(LinkLines::Create(*this, PTobj, HOLDER_NAME, linePref, cos->transform(),
                                               static_cast<size_t>(mode)));
    // Target and line are appended in the same call, so one index names both; RemoveCOS relies on
    // that.
    list.emplace_back(cos);
    LinkLines::AddBackLink(*this, *cos);
}

void ParameterTrigger::RemoveCOS(int id_cos, int t, bool) {
    if (id_cos < 0) return;
    ConstructorObjScr* far = LinkLines::Drop(List(t), Lines(t), static_cast<size_t>(id_cos));
    // The far object has one back link for both lists, so it goes only when neither list holds the
    // object any more. A target linked for enter and exit keeps it after the first removal.
    if (far && !Holds(far)) std::erase(far->linkedParams, qx::Ref<ConParam>(this));
}

MyLineScr* ParameterTrigger::CreateLine(qx::Transform* p2) {
    return LinkLines::Create(*this, PTobj, HOLDER_NAME, linePref, p2, 0);
}

void ParameterTrigger::PickCOS(ConstructorObjScr* cos, bool viaParam) {
    // Mode 0 edits the on-enter list, any other value the on-exit list.
    const int list = ConstructionScr::dcMode != 0 ? 1 : 0;
    LinkLines::Pick(ConstructionScr::addT, List(list), cos, [&] { AddCOS(cos, list, false); },
                    [&](int i) { RemoveCOS(i, list, viaParam); });
    if (DownTriggerParam* panel = DownTriggerParam::instance.get()) panel->ReadParams();
}

void ParameterTrigger::ControlLines(bool show, qx::Transform* searchingtarget) {
    LinkLines::Control(PTobj.get(), {&onEnterLines, &onExitLines}, show, searchingtarget);
}

void ParameterTrigger::ApproveDeletion() {
    LinkLines::DropBackLinks(*this, {&onEnter, &onExit});
}

// Each hit goes through RemoveCOS, so its target, line and back link are handled together in both
// lists.
void ParameterTrigger::RemoveTarget(ConstructorObjScr* cos) {
    for (int t : {0, 1})
        LinkLines::UnlinkAll(List(t), cos, [&](int i) { RemoveCOS(i, t, false); });
}

void ParameterTrigger::CheckLines() {
    for (int t : {0, 1})
        LinkLines::Recheck(PTobj.get(), List(t), Lines(t), [&](int i) { RemoveCOS(i, t, false); });
}
