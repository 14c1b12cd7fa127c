/*
 * Runs three kinds of linking block, told apart by the type string. "SPar" has a varying number of
 * values and a target, "PCol" keeps the id of one figure in param[0], and any other type has a set
 * number of values followed by targets. SetParam only shelves a stored list; Init splits it by
 * kind and makes the links, and GetParam writes it back in the same layout. PickCOS routes taps by
 * kind and has the matching panel reread. Targets and lines share an index in objects and lines,
 * while "PCol" links use lines alone.
 */
#include "editor/ParameterSetter.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorConfig.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsScr.h"
#include "editor/DownRecolorParams.h"
#include "editor/DownSetterParamParameters.h"
#include "editor/DownSetterParams.h"
#include "editor/LinkLines.h"
#include "editor/ParamSwitcher.h"
#include "foundation/MyFunc.h"
#include "mapdata/MapFormat.h"
#include "mapdata/TypeCode.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/TextMesh.h"
#include "presentation/MyLineScr.h"

#include <algorithm>

QX_COMPONENT(ParameterSetter) {
    r.base<ConParam>()
        .field("linePref", &ParameterSetter::linePref)
        .field("text", &ParameterSetter::text)
        .field("typeTag", &ParameterSetter::type)
        .field("whitelist", &ParameterSetter::whitelist)
        .field("blacklist", &ParameterSetter::blacklist);
}

void ParameterSetter::Awake() {
    if (!LinkLines::Wake(*this, PTobj, HOLDER_NAME, listenerId)) return;
    id = ConstructionScr::instance->GetIdForSetter(type);
    if (text) text->text = std::to_string(id);
}

void ParameterSetter::OnDestroy() {
    LinkLines::Sleep(listenerId);
}

ConstructorObjScr* ParameterSetter::Own() const {
    return gameObject()->GetComponent<ConstructorObjScr>();
}

// The list waits on the shelf because its ids can become links only through Init; param keeps the
// template's values until then.
void ParameterSetter::SetParam(std::vector<std::string> list) {
    param_shelf = std::move(list);
    RefreshLook();
}

// "SPar" needs the separator because its number of values is not fixed. For "PCol" the figure's id
// is already in the output as param[0].
std::vector<std::string> ParameterSetter::GetParam() {
    std::vector<std::string> out = param;
    if (type == "SPar") out.emplace_back(MapFormat::dev_in_param);
    for (const auto& c : objects)
        if (c) out.push_back(std::to_string(c->id));
    return out;
}

void ParameterSetter::Init() {
    std::vector<std::string> shelf = std::move(param_shelf);
    param_shelf.clear();
    std::vector<std::string> ids;
    if (type == "SPar") {
        param.clear();
        bool targets = false;
        // The first separator ends the values: "4", "0.5", separator, "31" gives two values and
        // the target id 31. Without a separator everything is a value and no target is linked.
        for (const std::string& item : shelf) {
            if (item == MapFormat::dev_in_param)
                targets = true;
            else if (targets)
                ids.push_back(item);
            else
                param.push_back(item);
        }
    } else if (type == "PCol") {
        // Only the first stored entry matters here. An empty shelf, NONE, an id that resolves to
        // nothing or an object that is no DISPLAY_FIGURE leaves the template's value in place.
        const bool named = !shelf.empty() && shelf.front() != NONE;
        const auto found = named ? LinkLines::Resolve({shelf.front()}) : std::vector<ConstructorObjScr*>{};
        if (!found.empty() && found.front()->type == TypeCode::DISPLAY_FIGURE) AddCOSForParameter(found.front(), false);
    } else {
        // A template without value kinds names its values by its initial list.
        const size_t values = valueType.empty() ? param.size() : valueType.size();
        // The list only grows, so a shelf shorter than the value count leaves the template's later
        // values standing. With two values, a shelf of "5", "1", "22", "23" gives the values 5 and
        // 1 and the target ids 22 and 23.
        if (param.size() < values) param.resize(values);
        for (size_t i = 0; i < shelf.size(); ++i) {
            if (i < values)
                param[i] = shelf[i];
            else
                ids.push_back(shelf[i]);
        }
    }
    // Targets come back in the editor's order of placed objects, whatever order the file kept.
    for (ConstructorObjScr* c : LinkLines::Resolve(ids))
        AddCOS(c, false);
    RefreshLook();
}

// An empty whitelist admits every type, and the blacklist is checked last, so a type on both lists
// is refused.
bool ParameterSetter::Accepts(const ConstructorObjScr* cos) const {
    if (!cos) return false;
    if (!whitelist.empty() && std::find(whitelist.begin(), whitelist.end(), cos->type) == whitelist.end()) return false;
    return std::find(blacklist.begin(), blacklist.end(), cos->type) == blacklist.end();
}

bool ParameterSetter::Holds(const ConstructorObjScr* cos) const {
    return std::any_of(objects.begin(), objects.end(), [&](const auto& c) { return c.get() == cos; });
}

void ParameterSetter::PickCOS(ConstructorObjScr* cos, bool viaParam) {
    const ConstructorObjScr* own = Own();
    // A block of type PARAMETER_SETTER works on its target's values, so an object without
    // parameters cannot be picked for it.
    if (!cos || (own && own->type == TypeCode::PARAMETER_SETTER && !cos->parameters)) return;
    if (type == "SPar") {
        // While the panel shows the target's side a tap must not change the link, and one copier
        // is never the target of another.
        if (DownParamsScr::IsObjectSide() || cos->type == TypeCode::PARAMETER_SETTER) return;
        // A tap replaces the target, so the old one is removed before the new one is added. With
        // addT other than 1 the link stays, and a tap on the held block just feeds the panel.
        if (ConstructionScr::addT == 1 && !Holds(cos)) {
            if (!objects.empty()) RemoveCOS(0);
            AddCOS(cos, viaParam);
        }
        // Values are copied only from the block the copier holds, never from one merely tapped.
        if (DownSetterParamParameters* panel = DownSetterParamParameters::instance.get(); panel && Holds(cos)) {
            panel->PickCOS(cos, viaParam);
            panel->ReadParams();
        }
        return;
    }
    if (type == "PCol") {
        if (cos->type != TypeCode::DISPLAY_FIGURE) return;
        // Tapping the current figure again keeps its link and line. For a new figure the removal
        // has to come first: it sets param[0] back to NONE, the only state in which
        // AddCOSForParameter stores an id and draws a line.
        if (param.empty() || param[0] != std::to_string(cos->id)) {
            RemoveCOSForParameter();
            AddCOSForParameter(cos, viaParam);
        }
        if (DownRecolorParams* panel = DownRecolorParams::instance.get()) {
            panel->target = cos;
            panel->ReadParams();
        }
        return;
    }
    LinkLines::Pick(ConstructionScr::addT, objects, cos, [&] { AddCOS(cos, viaParam); },
                    [&](int i) { RemoveCOS(i); });
    if (DownSetterParams* panel = DownSetterParams::instance.get()) panel->ReadParams();
}

void ParameterSetter::ControlLines(bool show, qx::Transform* searchingtarget) {
    LinkLines::Control(PTobj.get(), {&lines}, show, searchingtarget);
}

MyLineScr* ParameterSetter::CreateLine(qx::Transform* p2, bool) {
    return LinkLines::Create(*this, PTobj, HOLDER_NAME, linePref, p2, 0);
}

void ParameterSetter::AddCOS(ConstructorObjScr* cos, bool viaParam) {
    if (!Accepts(cos)) return;
    // Line and object are appended in the same call so that their indices match. AfterLink comes
    // last, because the side switch shows itself only once ObjectsCount is above zero.
    lines.emplace_back(CreateLine(cos->transform(), viaParam));
    LinkLines::AddBackLink(*this, *cos);
    objects.emplace_back(cos);
    AfterLink();
}

void ParameterSetter::AfterLink() {
    // A value copier that has a target gets its side switch.
    if (type == "SPar")
        if (ParamSwitcher* side = ParamSwitcher::Instance.get()) side->ShowForSelection();
}

void ParameterSetter::RemoveCOS(int id_cos) {
    if (id_cos < 0) return;
    ConstructorObjScr* far = LinkLines::Drop(objects, lines, static_cast<size_t>(id_cos));
    // The back link goes only when no remaining entry names the object, as the erase removes every
    // reference to this model.
    if (far && !Holds(far)) std::erase(far->linkedParams, qx::Ref<ConParam>(this));
}

void ParameterSetter::RemoveTarget(ConstructorObjScr* cos) {
    // A "PCol" figure is recorded by id in param and not in objects, so it is matched by comparing
    // the ids as text.
    if (type == "PCol") {
        if (cos && !param.empty() && param[0] == std::to_string(cos->id)) RemoveCOSForParameter();
        return;
    }
    LinkLines::UnlinkAll(objects, cos, [&](int i) { RemoveCOS(i); });
}

void ParameterSetter::AddCOSForParameter(ConstructorObjScr* cos, bool viaParam) {
    if (!cos || param.empty()) return;
    const std::string cosId = std::to_string(cos->id);
    if (param[0] == cosId || !Accepts(cos)) return;
    // The object's linkedParams should name this model once, however often the figure is linked.
    if (std::find(cos->linkedParams.begin(), cos->linkedParams.end(), qx::Ref<ConParam>(this)) == cos->linkedParams.end())
        cos->linkedParams.emplace_back(this);
    if (param[0] == NONE) {
        param[0] = cosId;
        lines.emplace_back(CreateLine(cos->transform(), viaParam));
    }
    RefreshLook();
}

void ParameterSetter::RemoveCOSForParameter() {
    if (param.empty() || param[0] == NONE) return;
    if (!lines.empty()) {
        if (MyLineScr* line = lines.front().get()) {
            // The figure is reached through the far end of the line, not by its id, so this also
            // works when CheckLines calls it after the id has stopped resolving. The back link has
            // to be erased before the line that leads to it is destroyed.
            if (line->target.size() > 1 && line->target[1])
                if (auto* far = line->target[1]->gameObject()->GetComponent<ConstructorObjScr>())
                    std::erase(far->linkedParams, qx::Ref<ConParam>(this));
            line->Destroy();
        }
        lines.erase(lines.begin());
    }
    param[0] = NONE;
    RefreshLook();
}

void ParameterSetter::ApproveDeletion() {
    LinkLines::DropBackLinks(*this, {&objects});
    // DropBackLinks is given only objects, so the "PCol" figure is looked up by its id and
    // released separately.
    if (type == "PCol" && !param.empty() && param[0] != NONE)
        if (ConstructionScr* cs = ConstructionScr::instance.get())
            if (ConstructorObjScr* figure = cs->GetCos(MyFunc::ToInt(param[0])))
                std::erase(figure->linkedParams, qx::Ref<ConParam>(this));
}

void ParameterSetter::CheckLines() {
    LinkLines::Unrotate(PTobj.get());
    if (type == "PCol") {
        if (param.empty() || param[0] == NONE) return;
        ConstructionScr* cs = ConstructionScr::instance.get();
        // A figure that no longer exists resets param[0] to NONE and takes its line along;
        // otherwise GetParam would go on writing an id that names nothing. A figure still present
        // just has its line refreshed.
        if (!cs || !cs->GetCos(MyFunc::ToInt(param[0]))) {
            RemoveCOSForParameter();
        } else if (!lines.empty() && lines.front()) {
            lines.front()->RefreshTarget();
        }
        return;
    }
    LinkLines::Recheck(PTobj.get(), objects, lines, [&](int i) { RemoveCOS(i); });
}
