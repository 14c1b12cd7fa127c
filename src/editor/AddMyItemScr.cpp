/*
 * Keeps a library of saved object groups as text files in folders on disk, and lists, saves,
 * deletes and places them. RefreshList moves nowPath and rebuilds the rows; save, folder creation
 * and delete all work in nowPath, so it has to match the folder on screen. SaveItem writes a
 * heading line and one record per object. CreateMyStuff reads the chosen file back, makes the
 * objects, links them by the file's ids, gives them new ids and then moves them as one to the
 * target point. Deleting takes two calls: SureDelete notes the item, RemoveItem carries it out.
 */
#include "editor/AddMyItemScr.h"

#include "editor/AMIWindows.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/MyObjectButtonScr.h"
#include "editor/SuperParentScr.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <fstream>

QX_COMPONENT(AddMyItemScr) {
    // AddBDown and AddBUp name OpenFolderWindow by string in Invoke and CancelInvoke, so the name
    // registered here must stay the same as theirs.
    r.field("content", &AddMyItemScr::content)
        .field("entryTemplate", &AddMyItemScr::entryTemplate)
        .field("backButton", &AddMyItemScr::backButton)
        .field("addButton", &AddMyItemScr::addButton)
        .field("pathLabel", &AddMyItemScr::pathLabel)
        .field("windows", &AddMyItemScr::windows)
        .field("panel", &AddMyItemScr::panel)
        .field("downTime", &AddMyItemScr::downTime)
        .method("AddBDown", &AddMyItemScr::AddBDown)
        .method("AddBUp", &AddMyItemScr::AddBUp)
        .method("ClickBack", &AddMyItemScr::ClickBack)
        .method("ClkPanel", &AddMyItemScr::ClkPanel)
        .method("ClearObj", &AddMyItemScr::ClearObj)
        .method("RemoveItem", &AddMyItemScr::RemoveItem)
        .method("OpenFolderWindow", &AddMyItemScr::OpenFolderWindow);
}

namespace fs = std::filesystem;

namespace {

// Every line of the text, LF, CR LF and CR ending lines alike.
std::vector<std::string> Lines(const std::string& text) {
    // Blank lines are kept as empty strings, so an index still tells the line's place in the file.
    // "a\r\n\r\nb" gives "a", "" and "b"; a line break at the very end adds no empty line.
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is emptied before the next line
            // is gathered.
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The placed object's record, then its descendants' in child order, depth first.
void Walk(const qx::Transform* t, std::vector<std::string>& out) {
    // An object without the component writes nothing, but its children are still visited.
    if (const auto* cos = t->gameObject()->GetComponent<ConstructorObjScr>()) out.push_back(cos->getInfo());
    for (const qx::Transform* c : t->Children())
        Walk(c, out);
}

} // namespace

void AddMyItemScr::Awake() {
    instance = this;
    if (MyConst::PATH_TO_MY_OBJECT.empty()) MyConst::PATH_TO_MY_OBJECT = (qx::Storage::DataFolder() / "myobject/").string();
    // OnEnable lists this folder, and RefreshList needs it not to be empty, so it is set here
    // first.
    nowPath = TopFolder();
}

void AddMyItemScr::OnEnable() {
    RefreshList(nowPath);
}

void AddMyItemScr::OnDestroy() {
    isCreate = false;
    // Clears the pointer only if it is still this object's, so a newer instance that took over in
    // Awake stays reachable.
    if (instance.get() == this) instance = nullptr;
}

// The result ends in a separator, so names can be appended directly and nowPath can be compared
// with it as text.
std::string AddMyItemScr::TopFolder() const {
    std::string top = MyConst::PATH_TO_MY_OBJECT;
    if (top.empty() || (top.back() != '/' && top.back() != '\\')) top += '/';
    return top;
}

// Adds to the map name rule that both slashes are refused on each platform, as are "." and a NUL
// character, which would cut the path short in system calls.
bool AddMyItemScr::IsSafeItemName(std::string_view name) {
    if (!SaveLoadMap::IsSafeMapName(name) || name == ".") return false;
    return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Compares resolved paths, so symbolic links and ".." cannot lead out unnoticed, and parts that do
// not exist yet are accepted. With the top at /d/myobject, /d/myobject/a gives "a" and is inside,
// while /d/other gives "../other" and is not. The top folder itself gives "." and counts as not
// inside, which keeps RemoveItem from deleting it. An error counts as outside.
bool AddMyItemScr::InsideLibrary(const fs::path& path) const {
    std::error_code ec;
    const fs::path top = fs::weakly_canonical(TopFolder(), ec);
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path rel = target.lexically_relative(top);
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

void AddMyItemScr::Update() {
    // Saving needs something to save: a selection, and with multi-selection a caught member.
    if (!addButton) return;
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    const SuperParentScr* group = SuperParentScr::instance.get();
    const bool members = group && !group->Members().empty();
    // In select mode 0 a selection is enough; in the other modes the group must have at least one
    // member.
    addButton->interactable = sel && (ConstructionScr::selectMode == 0 || members);
}

// ---- the list

void AddMyItemScr::RefreshList(const std::string& path) {
    // An empty path means the current folder again.
    std::string folder = path.empty() ? nowPath : path;
    if (folder.back() != '/') folder += '/';
    // Only the library and folders inside it are shown.
    if (folder != TopFolder() && !InsideLibrary(folder)) folder = TopFolder();
    nowPath = folder;
    std::error_code ec;
    // Makes the library folder on first use. If that fails, the listing below fails too and the
    // list stays empty.
    fs::create_directories(nowPath, ec);
    if (backButton) backButton->interactable = nowPath != TopFolder();
    if (pathLabel) pathLabel->text = "myobject/" + fs::path(nowPath).lexically_relative(TopFolder()).generic_string();
    // At the top the relative path is ".", which is not shown.
    if (pathLabel && pathLabel->text == "myobject/.") pathLabel->text = "myobject/";
    // The old rows are destroyed before the list forgets them, and chousen is reset because it
    // points to one of them.
    for (const auto& e : mobsList)
        if (e) qx::Destroy(e->gameObject());
    mobsList.clear();
    chousen = nullptr;
    std::vector<fs::path> folders, files;
    // The calls with ec end the loop on a read error instead of throwing; what was found up to
    // then is still shown. Files with another ending are left out.
    for (fs::directory_iterator it(nowPath, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec))
            folders.push_back(it->path());
        else if (it->path().extension() == MyConst::MY_OBJECT_FORMAT)
            files.push_back(it->path());
    }
    // In name order, so the list reads the same on every machine.
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    // Folders (type 1) stand above files (type 0). A file's label loses its ending, which SaveItem
    // and RemoveItem add back.
    for (const fs::path& f : folders)
        AddEntry(f.filename().string(), f.string(), 1);
    for (const fs::path& f : files)
        AddEntry(f.stem().string(), f.string(), 0);
    ColourEntries();
}

void AddMyItemScr::AddEntry(const std::string& label, const std::string& path, int type) {
    qx::Engine* engine = qx::Engine::Current();
    qx::GameObject* go = engine && !entryTemplate.empty() ? engine->Instantiate(entryTemplate, content.get())
                                                          : nullptr;
    // Without a usable template a bare object with the button component stands in, so the list
    // still works.
    if (!go && engine) {
        go = engine->CreateGameObject("entry", content.get());
        go->AddComponent<MyObjectButtonScr>();
    }
    auto* entry = go ? go->GetComponent<MyObjectButtonScr>() : nullptr;
    if (!entry) return;
    entry->SetText(label, path);
    entry->SetType(type);
    // The row's place comes from the number of rows before it, so this precedes the emplace_back.
    // With a height of 30 the third row lies at -2 * (30 + 4) = -68.
    if (auto* rt = qx::RectTransform::Of(go))
        rt->anchoredPosition = {0, -static_cast<float>(mobsList.size()) * (rt->sizeDelta.y + 4)};
    mobsList.emplace_back(entry);
}

void AddMyItemScr::ColourEntries() const {
    for (const auto& e : mobsList)
        if (e) e->SetSelect(e.get() == chousen.get());
}

// A folder opens at once and is never chosen. A file is chosen by the first click and released by
// a second one.
void AddMyItemScr::Click(MyObjectButtonScr* entry) {
    if (!entry) return;
    if (entry->type == 1) {
        // Clear is needed besides RefreshList, which resets chousen but leaves myId. The new path
        // is built before RefreshList destroys the row that entry points to.
        Clear();
        RefreshList(nowPath + entry->id + "/");
        return;
    }
    if (entry == chousen.get()) {
        Clear();
        return;
    }
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->UnselectAllStuff();
    chousen = entry;
    myId = entry->id;
    ColourEntries();
}

void AddMyItemScr::Clear() {
    chousen = nullptr;
    myId.clear();
    ColourEntries();
}

void AddMyItemScr::ClickBack() {
    if (nowPath == TopFolder()) return;
    // The search starts before the closing slash: "/d/myobject/cars/" is cut after "myobject", and
    // the +1 keeps the slash, giving "/d/myobject/".
    const size_t cut = nowPath.find_last_of('/', nowPath.size() - 2);
    RefreshList(cut == std::string::npos ? TopFolder() : nowPath.substr(0, cut + 1));
}

void AddMyItemScr::ClkPanel() {
    if (panel) panel->SetActive(!panel->activeSelf());
}

// ---- save, folders, delete

std::vector<std::string> AddMyItemScr::RecordsOf(const ConstructorObjScr* selected) {
    // A group gives the records of its members, a single object its own and its descendants', and
    // null an empty list.
    std::vector<std::string> lines;
    if (const auto* group = dynamic_cast<const SuperParentScr*>(selected)) {
        // Members under another object are written with their parent, and not at all without it.
        for (const ConstructorObjScr* m : group->Members())
            if (!m->IsChild()) Walk(m->transform(), lines);
    } else if (selected) {
        Walk(selected->transform(), lines);
    }
    return lines;
}

// False means that nothing was saved: the name was refused, nothing is selected or the write
// failed.
bool AddMyItemScr::SaveItem(const std::string& name) {
    if (!IsSafeItemName(name)) {
        qx::Log::Warning("saved group name refused: '" + name + "'");
        return false;
    }
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    if (!sel) return false;
    const std::string file = nowPath + name + MyConst::MY_OBJECT_FORMAT;
    std::string text = "info" + MyConst::rr + "\n";
    for (const std::string& line : RecordsOf(sel))
        text.append(line).append("\n");
    if (!qx::Storage::WriteFileAtomic(file, text)) {
        qx::Log::Warning("the saved group could not be written: " + file);
        return false;
    }
    AddEntry(name, file, 0);
    ColourEntries();
    return true;
}

bool AddMyItemScr::CreateFolder(const std::string& name) {
    if (!IsSafeItemName(name)) {
        qx::Log::Warning("folder name refused: '" + name + "'");
        return false;
    }
    std::error_code ec;
    // A folder that already exists is no error for create_directories, so the result is true for
    // it as well.
    fs::create_directories(nowPath + name, ec);
    RefreshList(nowPath);
    return !ec;
}

// Deletes nothing yet. RemoveItem joins the name to nowPath when it is called, so the list must
// still show the same folder then.
void AddMyItemScr::SureDelete(const std::string& name, int type) {
    deleteItemName = name;
    deleteType = type;
    if (windows) windows->ShowDeleteObject(name);
}

void AddMyItemScr::RemoveItem() {
    const fs::path target = deleteType == 1 ? fs::path(nowPath + deleteItemName)
                                            : fs::path(nowPath + deleteItemName + MyConst::MY_OBJECT_FORMAT);
    // Whatever the entry says, a delete never reaches past the library's own folder.
    if (IsSafeItemName(deleteItemName) && InsideLibrary(target)) {
        std::error_code ec;
        // A folder goes with everything in it, a saved group as a single file.
        if (deleteType == 1)
            fs::remove_all(target, ec);
        else
            fs::remove(target, ec);
        if (ec) qx::Log::Warning("could not delete " + target.string() + ": " + ec.message());
    } else {
        qx::Log::Warning("delete refused outside the saved groups: " + target.string());
    }
    // Done while deleteItemName still holds the name. Type 0 is required because a folder may
    // share its name with the chosen file.
    if (chousen && chousen->id == deleteItemName && deleteType == 0) Clear();
    deleteItemName.clear();
    if (windows) windows->CloseAll();
    RefreshList(nowPath);
}

// One button does two jobs by the length of the press. With a downTime of 0.5, letting go after
// 0.3 seconds opens the save window; after 0.8 seconds the folder window is already open and the
// release adds nothing.
void AddMyItemScr::AddBDown() {
    isFolder = false;
    holding = true;
    Invoke("OpenFolderWindow", downTime);
}

void AddMyItemScr::OpenFolderWindow() {
    isFolder = true;
    if (windows) windows->ShowCreateFolder();
}

void AddMyItemScr::AddBUp() {
    // A release without a press before it is ignored.
    if (!holding) return;
    holding = false;
    CancelInvoke("OpenFolderWindow");
    if (!isFolder && ConstructionUIScr::selCos && windows) windows->ShowSaveObject();
}

// ---- placing

void AddMyItemScr::CreateMyStuff(qx::Vector3 position) {
    // The lists describe one placement at a time. Objects placed earlier stay in the level and are
    // just no longer listed here.
    cosList.clear();
    myObjList.clear();
    isCreate = true;
    // Lowers the flag on each way out, the early returns and exceptions included.
    struct Lower {
        ~Lower() { isCreate = false; }
    } lower;
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (!cs || !chousen) return;
    std::error_code ec;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    const auto bytes = fs::file_size(chousen->path, ec);
    if (ec) return; // the chosen file is gone: nothing is placed
    if (bytes > MAX_FILE_BYTES) {
        qx::Log::Warning("saved group " + chousen->path + " is larger than a group can be; not placed");
        return;
    }
    const std::optional<std::string> text = qx::Storage::ReadFile(chousen->path);
    if (!text) return;
    const std::vector<std::string> lines = Lines(*text);
    if (lines.empty()) return;
    qx::Engine* engine = gameObject()->engine();
    // The heading is not a record: 5 lines make 4 records. The test for an empty file above keeps
    // the subtraction from wrapping around.
    const size_t count = std::min(lines.size() - 1, MAX_RECORDS);
    if (lines.size() - 1 > MAX_RECORDS)
        qx::Log::Warning("saved group " + chousen->path + ": only its first " + std::to_string(MAX_RECORDS) + " records are placed");
    for (size_t n = 1; n <= count; ++n) {
        const std::string& line = lines[n];
        if (line.empty()) continue;
        // Each line is checked as a map record is: an unknown type or a record that cannot be
        // applied costs only itself.
        const std::string where = chousen->id + " line " + std::to_string(n + 1) + ": ";
        ConstructorObjScr::Groups groups =
            SaveLoadMap::SeparateInfo(MyFunc::Separator(line, SaveLoadMap::devide_symbol), SaveLoadMap::allObjSymb, true);
        const std::vector<std::string>& main = groups[SaveLoadMap::main_symbol];
        const int type = main.empty() ? -1 : MyFunc::ToInt(main[0]);
        // The type is an index into stuffList, so with 40 entries 0 to 39 are valid. A record
        // without main fields got -1 and is skipped here too, as is one with fewer than six of
        // them.
        if (type < 0 || type >= static_cast<int>(cs->stuffList.size()) || main.size() < 6) {
            qx::Log::Warning(where + "no record of a known object; skipped");
            continue;
        }
        qx::GameObject* go = engine->Instantiate(cs->stuffList[static_cast<size_t>(type)], cs->worldTr.get());
        auto* cos = go ? go->GetComponent<ConstructorObjScr>() : nullptr;
        if (!cos) {
            if (go) qx::DestroyImmediate(go);
            continue;
        }
        try {
            cos->SetInitColor();
            cos->SetInfo(groups, 1);
            // Added after SetInfo has succeeded, so a record that throws never gets into
            // myObjList.
            myObjList.emplace_back(go);
        } catch (const std::exception& e) {
            qx::Log::Warning(where + e.what() + "; skipped");
            // Both lists must drop the object before it is destroyed, or the linking below and the
            // editor would still hold it.
            std::erase_if(cosList, [cos](const qx::Ref<ConstructorObjScr>& c) { return !c || c.get() == cos; });
            cs->Unregister(cos);
            qx::DestroyImmediate(go);
        }
    }
    // Links first, among the group's own objects by the file's ids; then fresh ids above every id
    // in use, the file's included.
    const std::vector<qx::Ref<ConstructorObjScr>> made = cosList;
    // Linking has a loop of its own because an object may refer to one further down the file. The
    // loops run over a copy, so a change to cosList during their calls cannot upset them.
    for (const auto& c : made)
        if (c) {
            c->ReSetParams();
            c->myObj = 0;
        }
    // All positions are noted before the first move, since moving a parent carries its children
    // along.
    std::vector<qx::Vector3> noted;
    for (const auto& c : made) {
        if (!c) continue;
        noted.push_back(c->GetPosition());
        c->PickNewIds();
        // GetCOS finds objects by this name, so it has to follow the new id.
        c->gameObject()->name = std::to_string(c->id);
    }
    if (!noted.empty()) {
        // The first object lands on the target with x and y cut to whole numbers, and the others
        // keep their distance from it. For a target of (7.8, -2.6), with the first object at (3,
        // 4) and another at (5, 4.5), they go to (7, -2) and (9, -1.5). The z value is not cut.
        const qx::Vector3 p0 = noted.front();
        size_t i = 0;
        for (const auto& c : made) {
            if (!c) continue;
            // The index moves on for live objects only, as in the loop that filled noted, so
            // position and object stay paired.
            const qx::Vector3 pi = noted[i++];
            c->transform()->SetPosition({std::trunc(position.x) - p0.x + pi.x, std::trunc(position.y) - p0.y + pi.y,
                                         position.z - p0.z + pi.z});
        }
        // Lines may join two objects, so they are refreshed once all of them are in place.
        for (const auto& c : made)
            if (c) {
                c->refreshLine();
                c->refreshMoveLine();
                c->CheckParamLines();
            }
    }
    qx::Log::Debug("done");
}

// Searches from the back, so of several objects with the same name the one added last is found;
// null if there is none.
ConstructorObjScr* AddMyItemScr::GetCOS(std::string_view id) const {
    for (auto it = cosList.rbegin(); it != cosList.rend(); ++it)
        if (*it && (*it)->gameObject()->name == id) return it->get();
    return nullptr;
}

std::vector<ConstructorObjScr*> AddMyItemScr::GetCoss(std::vector<int>& ids) const {
    return ConstructionScr::TakeByIds(cosList, ids);
}

// Takes back the latest placement only, because CreateMyStuff starts cosList anew each time.
void AddMyItemScr::ClearObj() {
    for (const auto& c : cosList)
        if (c) c->Delete();
    cosList.clear();
    myObjList.clear();
}
