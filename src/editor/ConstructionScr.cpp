/*
 * Turns presses on the field into placed or selected objects and keeps the lists, ids and
 * checkpoint numbers of what is placed. Update follows one press from its start to its lift: in
 * Build mode it creates an object and stretches it with the drag, and in the other active modes it
 * selects the object tapped. setWorkPlace(false) ends the press and lets go of the new object.
 * Objects enter and leave through Register and Unregister, and the id methods work on the list
 * these two maintain. The tool modes are static, so other editor parts can read them without the
 * instance.
 */
#include "editor/ConstructionScr.h"
#include "editor/GlobalOptionsScr.h"

#include "editor/AddMyItemScr.h"
#include "editor/CheckPointNScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/SuperParentScr.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/TypeCode.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <utility>

QX_COMPONENT(ConstructionScr) {
    r.field("world", &ConstructionScr::world)
        .field("gos", &ConstructionScr::gos)
        .order(-600)
        .method("setWorkPlace", &ConstructionScr::setWorkPlace)
        .method("refreshCPList", &ConstructionScr::refreshCPList);
}

void ConstructionScr::Awake() {
    MyFunc::InitParseGlobalization();
    instance = this;
    // Remembers the name the file has on disk, which ChangeName needs as the source of the rename.
    old_name = loadMap;
    SaveLoadMap::loadMap = loadMap;
    // The root comes from the scene if set, else from an object named world, else a new one is
    // made, so worldTr has an object to come from.
    if (!world) world = qx::GameObject::Find("world");
    if (!world) world = gameObject()->engine()->CreateGameObject("world");
    worldTr = world->transform();
    stuffList.clear();
    const std::string folder = "constructor/stuff";
    const int count = qx::Engine::CountTemplates(folder);
    // The position in the list is the type code: entry 3 is constructor/stuff/3. This relies on
    // the templates being numbered from 0 without gaps.
    for (int code = 0; code < count; ++code)
        stuffList.push_back(folder + "/" + std::to_string(code));
}

// The modes are static and outlive the component, so they are reset by hand. The instance is
// cleared only if it is still this one, because a newer controller may already have taken its
// place.
void ConstructionScr::OnDestroy() {
    mode = ConstructorMode::None;
    stuffId = -1;
    selectMode = 0;
    if (instance.get() == this) instance = nullptr;
}

void ConstructionScr::Update() {
    qx::Camera* cam = qx::Camera::main();
    const int count = qx::Input::touchCount();
    const qx::Touch first = count > 0 ? qx::Input::GetTouch(0) : qx::Touch{};
    const qx::Vector2 screen = count > 0 ? first.position : qx::Input::mousePosition();
    if (cam) {
        mousePos = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        mousePos.z = 0;
    }
    // Taken on each frame, so placing and dragging below both work in whole grid points.
    cord = GridPoint(mousePos);

    // A press that lands on the field (not on the interface) works on the map until it lifts.
    const bool began = count == 1 && first.phase == qx::TouchPhase::Began;
    if (began && !qx::EventSystem::IsPointerOverUI(first.fingerId)) {
        setWorkPlace(true);
        // Looked up before a new object is created below, so it is what lay under the pointer when
        // the press began.
        pressCos = ObjectAt({mousePos.x, mousePos.y});
        pressed = true;
    }
    // With a saved group chosen a press places the group, never a catalogue object.
    if (isWork && mode == ConstructorMode::Build && !AddMyItemScr::myId.empty()) {
        if (began && pressed)
            if (AddMyItemScr* library = AddMyItemScr::instance.get()) library->CreateMyStuff(mousePos);
    } else if (isWork && mode == ConstructorMode::Build && stuffId >= 0 &&
               stuffId < static_cast<int>(stuffList.size())) {
        // Creates one object per press: only the frame in which the press begins gets here, and
        // later frames go to the drag branch.
        if (began && pressed && !stuffList[static_cast<size_t>(stuffId)].empty()) {
            qx::GameObject* go = qx::Engine::Current()->Instantiate(stuffList[static_cast<size_t>(stuffId)], worldTr.get());
            if (go) {
                // The template's own depth is kept, since the grid point has z = 0 and would
                // otherwise flatten it.
                const float z = go->transform()->localPosition().z;
                go->transform()->SetPosition({cord.x, cord.y, z});
                go->transform()->SetEulerAngles({0, 0, 0});
                nowGo = go;
                nowCos = go->GetComponent<ConstructorObjScr>();
                if (nowCos) nowCos->SetInitColor();
                // The fixed corner of the drag; setFromTo gets it together with the current grid
                // point on the following frames.
                startCord = {cord.x, cord.y};
            }
        } else if (nowGo && nowCos && count >= 1) {
            nowCos->setFromTo(startCord, {cord.x, cord.y});
        }
    }
    // A tap counts only when the press lifts over the object it began on, so a drag that ends
    // elsewhere selects nothing here. In Build mode the selecting is left to setWorkPlace below.
    if (pressed && count >= 1 && (first.phase == qx::TouchPhase::Ended || first.phase == qx::TouchPhase::Canceled)) {
        pressed = false;
        ConstructorObjScr* tapped = pressCos.get();
        pressCos = nullptr;
        // Where multi-selection is on, the group's rectangle handles the press, a tap included.
        if (isWork && tapped && mode != ConstructorMode::None && mode != ConstructorMode::Build &&
            !SuperParentScr::Catches() && ObjectAt({mousePos.x, mousePos.y}) == tapped)
            tapped->setSelected(true);
        setWorkPlace(false);
    }
}

// Ending work in Build mode selects the object just placed and drops the references to it, so the
// next drag cannot stretch it again.
void ConstructionScr::setWorkPlace(bool value) {
    isWork = value;
    if (value || mode != ConstructorMode::Build || !nowGo) return;
    if (nowCos) nowCos->setSelected(true);
    nowGo = nullptr;
    nowCos = nullptr;
}

ConstructorObjScr* ConstructionScr::ObjectAt(qx::Vector2 point) const {
    ConstructorObjScr* best = nullptr;
    // Compares the sorting layer first and the order within it second: layer 2 with order 0 lies
    // above layer 1 with order 9. An object without a sprite ranks as layer -1.
    auto rank = [](const ConstructorObjScr* c) {
        return c->sr ? std::pair(c->sr->sortingLayer.id, c->sr->sortingOrder) : std::pair(-1, 0);
    };
    for (const auto& c : cosList) {
        if (!c || !c->gameObject()->activeInHierarchy() || !c->bc || !c->bc->OverlapPoint(point)) continue;
        // The topmost drawn; of equal ones the later placed, which is drawn over the earlier.
        if (!best || rank(c.get()) >= rank(best)) best = c.get();
    }
    return best;
}

int ConstructionScr::GetIdForCos() {
    // The list keeps the id order the allocation sorted it into.
    SortById();
    // Ids at or past the count cannot be the smallest free one.
    std::vector<char> used(cosList.size() + 1, 0);
    for (const auto& c : cosList)
        if (c && c->id >= 0 && static_cast<size_t>(c->id) < used.size()) used[static_cast<size_t>(c->id)] = 1;
    // With n objects there are n + 1 marks, so at least one stays free and the search finds it.
    // Ids 0, 1 and 3 give 2; ids 0, 1 and 2 give 3.
    return static_cast<int>(std::find(used.begin(), used.end(), 0) - used.begin());
}

int ConstructionScr::GetUniqIdForCos() const {
    // Starting at -1 makes an empty list give 0.
    int top = -1;
    for (const auto& c : cosList)
        if (c) top = std::max(top, c->id);
    // Adding 1 to the largest int would overflow, so that value is returned as it is.
    return top == INT_MAX ? top : top + 1;
}

int ConstructionScr::CheckCosIDs() {
    std::vector<ConstructorObjScr*> sorted;
    sorted.reserve(cosList.size());
    int top = INT_MIN;
    for (const auto& c : cosList) {
        if (!c) continue;
        sorted.push_back(c.get());
        // The largest id is taken over the whole list before anything is renumbered, so the new
        // ids cannot meet an existing one.
        top = std::max(top, c->id);
    }
    // Stable: of two equal ids the one placed first keeps its id.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ConstructorObjScr* a, const ConstructorObjScr* b) { return a->id < b->id; });
    int renumbered = 0;
    int previous = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Keeps the id as it was before renumbering, so a third equal id is still recognised. Ids
        // 3, 3, 3 and 5 become 3, 6, 7 and 5: the largest is 5, and the repeats get 5 + 1 and 5 +
        // 2.
        const int original = std::exchange(previous, sorted[i]->id);
        // The first entry has no predecessor; without the check an id of 0 would match the initial
        // value of previous.
        if (i == 0 || sorted[i]->id != original) continue;
        const int fresh = top + ++renumbered;
        qx::Log::Info(std::string("Duplicate id ")
                          .append(std::to_string(sorted[i]->id))
                          .append(" becomes ")
                          .append(std::to_string(fresh)));
        sorted[i]->id = fresh;
        // The game object's name carries the id as text and must change along with it.
        sorted[i]->gameObject()->name = std::to_string(fresh);
    }
    return renumbered;
}

// Should two objects share an id, the first in list order is returned; CheckCosIDs removes such
// pairs.
ConstructorObjScr* ConstructionScr::GetCos(int wanted) const {
    for (const auto& c : cosList)
        if (c && c->id == wanted) return c.get();
    return nullptr;
}

std::vector<ConstructorObjScr*> ConstructionScr::TakeByIds(const std::vector<qx::Ref<ConstructorObjScr>>& list,
                                                           std::vector<int>& ids) {
    std::vector<ConstructorObjScr*> found;
    for (const auto& c : list) {
        if (ids.empty()) break;
        if (!c) continue;
        auto it = std::find(ids.begin(), ids.end(), c->id);
        if (it == ids.end()) continue;
        found.push_back(c.get());
        // Uses up the caller's list, so what remains afterwards are the ids that were not found. A
        // caller that still needs the full list passes a copy.
        ids.erase(it);
    }
    return found;
}

int ConstructionScr::GetIdForSetter(const std::string& tag) {
    // Inserts 0 only for a new tag and leaves an existing count alone, so the calls for one tag
    // return 0, 1, 2 and so on. A number is not given back when a setter goes.
    auto [it, fresh] = setterId.try_emplace(tag, 0);
    if (!fresh) ++it->second;
    return it->second;
}

void ConstructionScr::refreshCPList() {
    // Empty entries go first, so the numbers have no gaps and the finish mark falls on a
    // checkpoint that exists.
    std::erase_if(cpList, [](const qx::Ref<ConstructorObjScr>& c) { return !c; });
    // The last checkpoint is the finish: a level maker sees which one wins the level.
    for (size_t n = 0; n < cpList.size(); ++n)
        if (auto* label = cpList[n]->GetComponent<CheckPointNScr>()) {
            label->setText(static_cast<int>(n));
            label->SetFinish(n + 1 == cpList.size());
        }
}

bool ConstructionScr::ChangeName(const std::string& new_name) {
    if (!SaveLoadMap::IsSafeMapName(new_name)) {
        qx::Log::Warning(std::string("map name refused: '").append(new_name).append("'"));
        return false;
    }
    // The maps folder the editor saves into.
    namespace fs = std::filesystem;
    const fs::path from = fs::path(MyConst::PATH_TO_MAPS) / (old_name + MyConst::MAP_FORMAT);
    const fs::path to = fs::path(MyConst::PATH_TO_MAPS) / (new_name + MyConst::MAP_FORMAT);
    std::error_code ec;
    // Checked beforehand because a rename can replace an existing file, which would destroy
    // another map. Giving a saved map its present name is refused for the same reason.
    if (fs::exists(to, ec)) {
        qx::Log::Warning(std::string("cannot rename the map: ").append(to.string()).append(" exists"));
        return false;
    }
    // An error here needs no check of its own: the rename then fails, sets ec anew and is reported
    // below.
    fs::create_directories(to.parent_path(), ec);
    fs::rename(from, to, ec);
    if (ec) {
        qx::Log::Warning(std::string("cannot rename the map: ").append(ec.message()));
        return false;
    }
    // The three copies of the name change together and only after the file has moved, so a failed
    // rename leaves the editor on the old file.
    old_name = new_name;
    loadMap = new_name;
    SaveLoadMap::loadMap = new_name;
    return true;
}

// Sets the colour in the map data and in the camera, so the view shows at once what the map holds.
// Either may be absent.
void ConstructionScr::setColor(qx::Color c) {
    if (SaveLoadMap* loader = SaveLoadMap::instance.get()) loader->mapInfo.skyColor = c;
    if (qx::Camera* cam = qx::Camera::main()) cam->backgroundColor = c;
}

void ConstructionScr::ChangeSelectMode(int changeFor) {
    ConstructionUIScr* ui = ConstructionUIScr::instance.get();
    if (ui && ui->inspector) ui->inspector->SetActive(false);
    // Picks the switch to flip: 0 is selectMode, 1 is paramSelectMode, and other values mean
    // dependSelectMode.
    int* sw = changeFor == 0 ? &selectMode : changeFor == 1 ? &paramSelectMode : &dependSelectMode;
    *sw = *sw == 1 ? 0 : 1;
    // The group follows the new state of the switch just flipped, so this has to come after the
    // flip.
    if (SuperParentScr* group = SuperParentScr::instance.get()) group->SetActive(*sw == 1, mode == ConstructorMode::Edit, false);
    if (changeFor == 0 && ui) {
        ui->ClearIdLabel();
        if (selectMode == 1) ui->SetEditSectionState(false);
    }
}

// Sets the state instead of flipping it. A changeFor other than 0, 1 or 2 sets all three switches
// at once, and the group is not touched here.
void ConstructionScr::ChangeSelectMode(int changeFor, bool value) {
    ConstructionUIScr* ui = ConstructionUIScr::instance.get();
    if (ui) ui->setInspector(false, nullptr);
    const int v = value ? 1 : 0;
    if (changeFor == 0) {
        selectMode = v;
        if (ui) ui->ClearIdLabel();
    } else if (changeFor == 1) {
        paramSelectMode = v;
    } else if (changeFor == 2) {
        dependSelectMode = v;
    } else {
        selectMode = paramSelectMode = dependSelectMode = v;
    }
}

void ConstructionScr::SortById() {
    std::stable_sort(cosList.begin(), cosList.end(), [](const auto& a, const auto& b) {
        // Empty entries count as the lowest id and gather at the front, which keeps the ordering
        // consistent for the sort.
        return (a ? a->id : INT_MIN) < (b ? b->id : INT_MIN);
    });
}

void ConstructionScr::Register(ConstructorObjScr* cos) {
    cosList.emplace_back(cos);
    // The type must be set before registering, because it decides here whether the object joins
    // the checkpoints.
    if (cos->type != TypeCode::CHECKPOINT) return;
    cpList.emplace_back(cos);
    refreshCPList();
}

// Only compares the pointer and does not read the object. Empty entries leave the lists along with
// it.
void ConstructionScr::Unregister(const ConstructorObjScr* cos) {
    auto drop = [cos](std::vector<qx::Ref<ConstructorObjScr>>& list) {
        std::erase_if(list, [cos](const qx::Ref<ConstructorObjScr>& c) { return !c || c.get() == cos; });
    };
    drop(cosList);
    const size_t checkpoints = cpList.size();
    drop(cpList);
    // Renumbers only if the checkpoint list has shrunk, since removing other objects changes
    // neither the numbers nor the finish.
    if (cpList.size() != checkpoints) refreshCPList();
}
