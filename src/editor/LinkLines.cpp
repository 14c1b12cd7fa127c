/*
 * Does the shared work for parameter models that link placed objects: it turns stored ids into
 * objects, draws a line to each target and records the link on the far side. An owner's lines hang
 * under one holder, whose active state shows or hides them together. Targets and lines are
 * parallel lists, so an index means the same link in both. Wake registers a listener that keeps
 * references to the owner and its holder, so Sleep has to run with the same id before either goes
 * away.
 */
#include "editor/LinkLines.h"
#include "editor/AddMyItemScr.h"

#include "editor/ConParam.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorConfig.h"
#include "editor/ConstructorObjScr.h"
#include "foundation/MyConst.h"
#include "mapdata/MapFormat.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "presentation/MyLineScr.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

// The search first keeps an owner only once in linkedParams, even when several of its links lead
// to the same target.
void LinkLines::AddBackLink(ConParam& owner, ConstructorObjScr& target) {
    const qx::Ref<ConParam> me(&owner);
    if (std::find(target.linkedParams.begin(), target.linkedParams.end(), me) == target.linkedParams.end())
        target.linkedParams.push_back(me);
}

// Removes one link from both parallel lists. The far object's linkedParams is left alone; the
// object is returned so that the caller can decide whether another link still needs the entry. The
// result is null for an index past the end and for a target that no longer exists.
ConstructorObjScr* LinkLines::Drop(Targets& targets, Lines& lines, size_t at) {
    if (at >= targets.size()) return nullptr;
    ConstructorObjScr* far = targets[at].get();
    // There may be fewer lines than targets, so the line is dropped only if the index has one.
    if (at < lines.size()) {
        if (MyLineScr* line = lines[at].get()) line->Destroy();
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    }
    targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(at));
    return far;
}

// A target that stands in several lists does no harm, since erasing an entry that is already gone
// changes nothing.
void LinkLines::DropBackLinks(ConParam& owner, std::initializer_list<const Targets*> lists) {
    for (const Targets* list : lists)
        for (const auto& c : *list)
            if (c) std::erase(c->linkedParams, qx::Ref<ConParam>(&owner));
}

void LinkLines::Unrotate(qx::Transform* holder) {
    // The lines of a turned object are drawn unturned.
    if (holder && holder->eulerAngles().z != 0) holder->SetEulerAngles({0, 0, 0});
}

void LinkLines::Reaim(MyLineScr& line) {
    line.RefreshTarget();
}

bool LinkLines::Wake(ConParam& owner, qx::Ref<qx::Transform>& holder, const char* holderName, int& listenerId) {
    // A holder already present under this name is removed first; otherwise its old lines would
    // stay beside those Create draws under a new one.
    if (qx::Transform* copied = owner.transform()->Find(holderName))
        owner.gameObject()->engine()->DestroyImmediate(copied->gameObject());
    if (!ConstructionScr::instance) return false;
    // The model outlives none of its listeners: it lets go in Sleep when destroyed.
    listenerId = ConstructorConfig::lineAppearanceChangeEvent().AddListener(
        [&owner, &holder](LineAppeareanceType) { ApplyVisibility(owner, holder.get()); });
    // The event reports only later changes, so the current setting is applied once by hand.
    ApplyVisibility(owner, holder.get());
    return true;
}

void LinkLines::Sleep(int& listenerId) {
    if (listenerId >= 0) ConstructorConfig::lineAppearanceChangeEvent().RemoveListener(listenerId);
    // The reset to -1 makes a second call do nothing, so a listener is not removed twice.
    listenerId = -1;
}

void LinkLines::WarnMissing(const std::vector<int>& missing) {
    if (missing.empty()) return;
    std::string names;
    for (int m : missing)
        names.append(names.empty() ? "" : ", ").append(std::to_string(m));
    qx::Log::Warning(std::string("links to objects that are not in the map left out: ").append(names));
}

// The whole item has to be an int: "12" gives 12, while "12a", " 12", an empty item or a number
// too large for an int gives nothing.
std::optional<int> LinkLines::RecordId(const std::string& item) {
    int value = 0;
    const char* end = item.data() + item.size();
    const auto [at, ec] = std::from_chars(item.data(), end, value);
    if (item.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

void LinkLines::WarnRefused(const std::vector<std::string>& items) {
    if (items.empty()) return;
    std::string names;
    for (const std::string& item : items)
        names.append(names.empty() ? "\"" : ", \"").append(item).append("\"");
    qx::Log::Warning(std::string("link items that are no record id left out: ").append(names));
}

std::vector<ConstructorObjScr*> LinkLines::Resolve(const std::vector<std::string>& items) {
    std::vector<int> ids;
    std::vector<std::string> refused;
    for (const std::string& item : items) {
        if (const std::optional<int> value = RecordId(item)) {
            // Repeated ids are kept once, in the order of their first appearance, so 5, 7, 5 asks
            // for 5 and 7.
            if (std::find(ids.begin(), ids.end(), *value) == ids.end()) ids.push_back(*value);
        } else {
            refused.push_back(item);
        }
    }
    WarnRefused(refused);
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (!cs) return {};
    // While a saved group is placed, its links name the group's own objects by the file's ids.
    AddMyItemScr* library = AddMyItemScr::isCreate ? AddMyItemScr::instance.get() : nullptr;
    // WarnMissing reads ids right after this call, so GetCoss has to take out the ids it finds and
    // leave only the missing ones.
    std::vector<ConstructorObjScr*> found = library ? library->GetCoss(ids) : cs->GetCoss(ids);
    WarnMissing(ids);
    return found;
}

int LinkLines::IndexOf(const Targets& targets, const ConstructorObjScr* cos) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].get() == cos) return static_cast<int>(i);
    return -1;
}

// stored holds the plain values first, then the ids of the first list, a separator and the ids of
// the second. With two values, the items a, b, 4, 5, separator, 9 fill the values with a and b and
// the lists with 4, 5 and with 9. If stored is shorter than values, the remaining values keep what
// they had; items after a second separator are ignored.
void LinkLines::ReadTwoLists(const std::vector<std::string>& stored, std::vector<std::string>& values,
                             std::vector<ConstructorObjScr*> (&lists)[2]) {
    const size_t count = std::min(values.size(), stored.size());
    for (size_t i = 0; i < count; ++i)
        values[i] = stored[i];
    std::vector<std::string> ids[2];
    int separators = 0;
    for (size_t i = values.size(); i < stored.size(); ++i) {
        if (stored[i] == MapFormat::dev_in_param)
            ++separators;
        else if (separators < 2)
            ids[separators].push_back(stored[i]);
    }
    for (int t : {0, 1})
        lists[t] = Resolve(ids[t]);
}

// Draws a line from the owner to p2 and returns it, or null when the prefab gives no MyLineScr.
// The caller has to store it at the index of its target, as Drop relies on that.
MyLineScr* LinkLines::Create(ConParam& owner, qx::Ref<qx::Transform>& holder, const std::string& holderName,
                             const std::string& linePref, qx::Transform* p2, size_t column) {
    qx::Engine* engine = owner.gameObject()->engine();
    if (!holder) {
        qx::GameObject* made = engine->CreateGameObject(holderName, owner.transform());
        made->transform()->SetLocalPosition({0, 0, 0});
        holder = made->transform();
        // A holder made later than Wake has missed the setting, so it is applied here before the
        // first line appears.
        ApplyVisibility(owner, holder.get());
    }
    qx::GameObject* go = engine->Instantiate(linePref, holder.get());
    auto* line = go ? go->GetComponent<MyLineScr>() : nullptr;
    if (!line) return nullptr;
    line->CreateLine(std::vector<qx::Ref<qx::Transform>>{qx::Ref<qx::Transform>(owner.transform()), qx::Ref<qx::Transform>(p2)});
    line->setColor(MyConst::LINE_COLORS[0][column](0.5f), MyConst::LINE_COLORS[1][column](0.5f));
    return line;
}

void LinkLines::ApplyVisibility(const ConParam& owner, qx::Transform* holder) {
    if (!holder) return;
    const LineAppeareanceType look = ConstructorConfig::EC().lineAppeareance;
    const ConstructorObjScr* own = owner.gameObject()->GetComponent<ConstructorObjScr>();
    // Only the object selected in the editor counts, so an owner without a ConstructorObjScr on
    // its own object is never taken as selected.
    const bool selected = own && ConstructionUIScr::selCos.get() == own;
    holder->gameObject()->SetActive(look == LineAppeareanceType::AlwaysShow ||
                                    (look == LineAppeareanceType::ShowOnSelection && selected));
}

void LinkLines::Control(qx::Transform* holder, std::initializer_list<const Lines*> lists, bool show,
                        qx::Transform* searchingtarget) {
    // In the other modes the holder's state depends on the setting alone, so selecting an object
    // must not change it.
    if (ConstructorConfig::EC().lineAppeareance != LineAppeareanceType::ShowOnSelection || !holder) return;
    holder->gameObject()->SetActive(show);
    for (const Lines* lines : lists) {
        for (const auto& line : *lines) {
            if (!line) continue;
            // Without a search target all lines are shown; with one, only those that have it among
            // their targets.
            const bool leads = !searchingtarget || std::any_of(line->target.begin(), line->target.end(),
                                                                [&](const auto& tr) { return tr.get() == searchingtarget; });
            // Lines are switched on as well as off, so a later call without a target brings back
            // those an earlier search hid.
            line->gameObject()->SetActive(leads);
        }
    }
}
