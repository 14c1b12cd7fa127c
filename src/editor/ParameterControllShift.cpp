/*
 * Keeps a direction and a speed in param, and the linked objects in two parallel vectors, objects
 * and lines, where one index names one link. The list form of SetParam must come before Init,
 * which turns the ids behind the two values into links; GetParam joins values and ids again. Taps
 * come in through PickCOS, and links are made and undone by AddCOS and RemoveCOS, which also look
 * after the back link in the object's linkedParams.
 */
#include "editor/ParameterControllShift.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownShiftObjectController.h"
#include "editor/LinkLines.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "presentation/MyLineScr.h"

#include <algorithm>
#include <utility>

QX_COMPONENT(ParameterControllShift) {
    r.base<ConParam>()
        .field("linePref", &ParameterControllShift::linePref)
        .field("arrowSprite", &ParameterControllShift::arrowSprite)
        .method("CheckLines", &ParameterControllShift::CheckLines);
}

namespace {
constexpr size_t VALUES = 2; // direction and speed; what follows them are ids
}

void ParameterControllShift::Awake() {
    if (!LinkLines::Wake(*this, PTobj, HOLDER_NAME, listenerId)) return;
    // The call is made by name, so the string has to match the method registered above.
    Invoke("CheckLines", 0.3f);
}

void ParameterControllShift::OnDestroy() {
    LinkLines::Sleep(listenerId);
}

void ParameterControllShift::SetParam(std::vector<std::string> list) {
    // A short list keeps the template's values where it has none.
    const std::vector<std::string> defaults = std::exchange(param, std::move(list));
    // With template values "0" and "5", a stored list of just "3" becomes "3", "5". A value
    // missing from both lists becomes "0".
    for (size_t i = param.size(); i < VALUES; ++i)
        param.push_back(i < defaults.size() ? defaults[i] : "0");
    // Goes through the indexed setter so that a stored direction is brought into range and the
    // arrow turned, which storing the list alone would not do.
    SetParam(0, param[0]);
}

void ParameterControllShift::SetParam(int index, const std::string& value) {
    if (index != 0) {
        ConParam::SetParam(index, value);
        return;
    }
    if (param.empty()) return;
    // Past either end the direction wraps to the other one; text that is no number points up.
    const auto read = LinkLines::RecordId(value);
    int d = read.value_or(0);
    // The range is not reduced modulo eight: a parsed 8 or 12 becomes 0, and a parsed -1 becomes
    // 7. Only a corrected value makes the open panel read again, since its text may then differ
    // from what was stored.
    const bool corrected = !read || d > 7 || d < 0;
    if (d > 7) d = 0;
    if (d < 0) d = 7;
    ConParam::SetParam(0, std::to_string(d));
    if (corrected)
        if (DownShiftObjectController* panel = DownShiftObjectController::instance.get(); panel && panel->isActiveAndEnabled())
            panel->ReadParams();
    if (qx::GameObject* arrow = arrowSprite.get()) arrow->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(d) * 45.f});
}

std::vector<std::string> ParameterControllShift::GetParam() {
    std::vector<std::string> out = param;
    for (const auto& c : objects)
        if (c) out.push_back(std::to_string(c->id));
    return out;
}

void ParameterControllShift::Init() {
    // Until now the ids still sit at the end of param. From "2", "5", "14", "20" the first two
    // stay as values, while 14 and 20 are resolved into links. The tail is cut off because
    // GetParam appends the ids of objects itself and would otherwise write them twice.
    if (param.size() > VALUES) {
        const std::vector<std::string> ids(param.begin() + VALUES, param.end());
        param.resize(VALUES);
        for (ConstructorObjScr* c : LinkLines::Resolve(ids))
            AddCOS(c, false);
    }
    RefreshLook();
}

void ParameterControllShift::AddCOS(ConstructorObjScr* cos, bool) {
    if (!cos) return;
    lines.emplace_back(LinkLines::Create(*this, PTobj, HOLDER_NAME, linePref, cos->transform(), 2));
    objects.emplace_back(cos);
    LinkLines::AddBackLink(*this, *cos);
}

void ParameterControllShift::RemoveCOS(int id_cos, bool) {
    if (id_cos < 0) return;
    ConstructorObjScr* far = LinkLines::Drop(objects, lines, static_cast<size_t>(id_cos));
    // The erase takes out every reference to this model, so it must wait until no other entry
    // names the object. With A, B, A in objects, dropping index 0 leaves A linked through its
    // second entry.
    if (far && std::find(objects.begin(), objects.end(), qx::Ref<ConstructorObjScr>(far)) == objects.end())
        std::erase(far->linkedParams, qx::Ref<ConParam>(this));
}

MyLineScr* ParameterControllShift::CreateLine(qx::Transform* p2) {
    return LinkLines::Create(*this, PTobj, HOLDER_NAME, linePref, p2, 2);
}

void ParameterControllShift::PickCOS(ConstructorObjScr* cos, bool viaParam) {
    if (!cos) return;
    LinkLines::Pick(ConstructionScr::addT, objects, cos, [&] { AddCOS(cos, viaParam); },
                    [&](int i) { RemoveCOS(i, viaParam); });
    if (DownShiftObjectController* panel = DownShiftObjectController::instance.get()) panel->ReadParams();
}

void ParameterControllShift::ControlLines(bool show, qx::Transform* searchingtarget) {
    LinkLines::Control(PTobj.get(), {&lines}, show, searchingtarget);
}

void ParameterControllShift::ApproveDeletion() {
    LinkLines::DropBackLinks(*this, {&objects});
}

void ParameterControllShift::RemoveTarget(ConstructorObjScr* cos) {
    LinkLines::UnlinkAll(objects, cos, [&](int i) { RemoveCOS(i, false); });
}

void ParameterControllShift::CheckLines() {
    LinkLines::Recheck(PTobj.get(), objects, lines, [&](int i) { RemoveCOS(i, false); });
}
