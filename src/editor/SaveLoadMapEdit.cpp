// The map loader in the editor scene: opening a map for editing and saving it.
#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptionsScr.h"
#include "editor/LoadingTracker.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "editor/PreviewSaver.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/render/Camera.h"
#include "platform/AsyncFileRead.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <filesystem>
#include <memory>

// Errors reach the log even when no tracker exists; plain progress text is shown only by the
// tracker.
void SaveLoadMap::DisplayLog(const std::string& text, bool error) {
    if (error) qx::Log::Warning("SaveLoadMap: " + text);
    LoadingTracker* tracker = LoadingTracker::instance.get();
    if (!tracker) return;
    if (error)
        tracker->Error(text);
    else
        tracker->DisplayLog(text);
}

void SaveLoadMap::HideProgress() {
    if (progressbarPanel) progressbarPanel->SetActive(false);
}

// The first reason stays and later ones are ignored. While one is set, Save() refuses; LoadForEdit
// clears it at the start of a load.
void SaveLoadMap::BlockSave(std::string why) {
    if (saveBlock.empty()) saveBlock = std::move(why);
}

ConstructorObjScr* SaveLoadMap::GetCOS(std::string_view id) const {
    qx::GameObject* go = GetObject(id);
    return go ? go->GetComponent<ConstructorObjScr>() : nullptr;
}

// The world and the template list must be taken over before loading, since BuildForEdit creates
// the objects from listGo under world. Without an editor nothing is loaded.
void SaveLoadMap::AwakeInEditor() {
    CS = ConstructionScr::instance;
    if (!CS) return;
    world = CS->world;
    listGo = CS->stuffList;
    LoadForEdit();
}

// Created on first use, so loading and saving work on the same view state.
EditorState& SaveLoadMap::View() {
    if (!editorState) editorState = std::make_shared<EditorState>();
    return *editorState;
}

void SaveLoadMap::LoadForEdit() {
    worldList.clear();
    worldIndex.Clear();
    saveBlock.clear();
    progress = 0;
    // Whichever of the two names is empty takes the other. If both are set they stay as they are,
    // and this loader's own name is the one that is opened.
    if (loadMap.empty()) loadMap = ConstructionScr::loadMap;
    if (ConstructionScr::loadMap.empty()) ConstructionScr::loadMap = loadMap;
    if (!IsSafeMapName(loadMap)) {
        // Nothing was read, so nothing of a file may be replaced under this name either.
        BlockSave("The map name " + Quoted(loadMap) + " is refused.");
        DisplayLog(saveBlock, true);
        return;
    }
    const std::string path = MapFilePath();
    if (!MyFileManager::IsExists(path)) {
        HideProgress(); // a new map: the editor starts empty, under a daylight sky
        mapInfo.skyColor = MapInfo::NEW_MAP_SKY;
        if (qx::Camera* cam = qx::Camera::main()) cam->backgroundColor = mapInfo.skyColor;
        return;
    }
    DisplayLog("Initialization of the map", false);
    qx::Log::Debug(path);
    // Set before the routine starts, so Save() refuses from here until AfterRead clears it.
    loading = true;
    StartCoroutine(EditLoad(path));
}

qx::Routine SaveLoadMap::EditLoad(std::string path) {
    // The routine and its wait condition share the read, so it stays alive as long as either of
    // them needs it.
    auto read = std::make_shared<qx::AsyncFileRead>(path, MAX_MAP_FILE_BYTES);
    qx::Until arrived([read] { return read->Done(); });
    co_await arrived;
    AfterRead(*read);
}

// Outside the routine: its body keeps to named locals.
void SaveLoadMap::AfterRead(qx::AsyncFileRead& read) {
    // Cleared first, so that each way out below ends the loading state; after that only saveBlock
    // holds a save back.
    loading = false;
    std::optional<std::string> bytes = read.Take();
    if (!bytes) {
        BlockSave("The map could not be read: " + read.Error());
        DisplayLog(saveBlock, true);
        return;
    }
    // An empty file is treated as an empty map and does not block saving.
    if (bytes->empty()) {
        HideProgress();
        return;
    }
    try {
        MapFormat::MapFile file = MapFormat::ReadMapFile(qx::AsBytes(*bytes));
        // The map's pictures and curves reach their tables before any record asks for one.
        TakeExtras(std::move(file.extras));
        extrasRead.Invoke(extraEntries);
        if (file.archived) {
            // The stored view is parsed into the state first and only then passed to its targets.
            // This happens before the map text is looked at, so the view comes back even when the
            // archive holds no map.
            View().AssignToState(ParameterSlots::Trim(file.stateText.value_or("")));
            View().AssignValuesToTargets();
            if (!file.mapText) {
                DisplayLog("<color=#ff0>WARNING: The map was not found in the qxmap</color>", false);
                BlockSave("The map file holds no map.");
                return;
            }
        } else {
            DisplayLog("The map is qxmap. Decoding...", false);
        }
        BuildForEdit(*file.mapText);
    } catch (const std::exception& e) {
        // Bad single records are caught inside BuildForEdit, so what arrives here stopped the load
        // as a whole. The world may be only partly built, and the block keeps it from replacing
        // the file.
        BlockSave(std::string("The map did not load: ").append(e.what()));
        DisplayLog(e.what(), true);
    }
}

void SaveLoadMap::BuildForEdit(const std::string& text) {
    // Lives until the function returns, so the limit covers the whole build.
    const qx::LogBudget logBudget(MAX_LOG_LINES, "lines about " + MapFilePath());
    const MapFormat::TextMap map = MapFormat::SplitTextMap(text);
    if (!map.header) {
        HideProgress();
        return;
    }
    mapInfo.Set(*map.header);
    if (ConstructionScr* cs = ConstructionScr::instance.get(); cs && cs->gos) cs->gos->Init();
    qx::Transform* worldTr = world ? world->transform() : nullptr;
    qx::Engine* engine = gameObject()->engine();
    const size_t count = map.records.size();
    int skipped = 0;
    for (size_t n = 0; n < count; ++n) {
        DisplayLog(std::string("Reading and separating info of the line ").append(std::to_string(n)), false);
        const std::string where =
            std::string("line ").append(std::to_string(map.recordLines[n])).append(": ");
        Groups groups = SeparateInfo(MyFunc::Separator(map.records[n], devide_symbol), allObjSymb, true);
        const std::vector<std::string>& main = groups[main_symbol];
        // An empty main group gives -1 and so ends in the unknown branch. The type is a direct
        // index into the templates: with 50 of them, 0 to 49 pass.
        const int type = main.empty() ? -1 : MyFunc::ToInt(main[0]);
        if (type < 0 || type >= static_cast<int>(listGo.size())) {
            DisplayLog(where + "Unknown block ID", true);
            ++skipped;
            continue;
        }
        qx::GameObject* go = nullptr;
        try {
            go = engine->Instantiate(listGo[static_cast<size_t>(type)], worldTr);
            auto* cos = go->GetComponent<ConstructorObjScr>();
            if (!cos) throw std::runtime_error("the editor template has no ConstructorObjScr");
            cos->SetInitColor();
            cos->SetInfo(groups, 0);
            // Registered only after SetInfo has succeeded, so a record that fails there can be
            // destroyed without leaving an entry behind.
            Register(go->name, go);
        } catch (const std::exception& e) {
            // One bad record costs only itself: the rest of the map still opens.
            if (go) qx::DestroyImmediate(go);
            DisplayLog(where + "the record " + Quoted(main.size() > 1 ? main[1] : "") +
                           " is skipped: " + e.what(),
                       true);
            ++skipped;
        }
        // Counting from n + 1 lets the last record reach 1; the third of four gives 0.75.
        progress = static_cast<float>(n + 1) / static_cast<float>(count);
    }
    // Skipped records have no object in the world, and saving writes only what is found there.
    if (skipped > 0)
        BlockSave(std::to_string(skipped) +
                  " records of the map could not be opened; saving now would lose them.");
    // A second pass, because parameters can name objects by id that stand later in the file; they
    // can be resolved only once all records are built. The loop runs over a copy of the list, so
    // changes to cosList on the way do not disturb it.
    if (CS)
        for (const auto& cos : std::vector<qx::Ref<ConstructorObjScr>>(CS->cosList))
            if (cos) cos->ReSetParams();
    HideProgress();
}

bool SaveLoadMap::Save() {
    if (loading) {
        DisplayLog("The map is still loading; it cannot be saved yet.", true);
        return false;
    }
    if (!saveBlock.empty()) {
        DisplayLog(saveBlock + " Confirm to save anyway.", true);
        return false;
    }
    // Ids are checked before RunTree writes them into the records.
    if (CS) CS->CheckCosIDs();
    if (loadMapInfo && loadMapInfo->floorType == FloorType::from_lift) {
        // A lift floor is stored under its floor id, such as "myfloor/12" for floor 12. The
        // preview is made only after the map itself was written.
        if (!Save(std::string("myfloor/").append(std::to_string(loadMapInfo->floor_id)))) return false;
        SavePreview();
        return true;
    }
    return Save(ConstructionScr::loadMap.empty() ? loadMap : ConstructionScr::loadMap);
}

// Writes a parent before its children, with its own stack in place of recursion. Children are
// pushed in reverse so that the first is popped first: a root with A, holding A1, and then B gives
// A, A1, B. Objects without a ConstructorObjScr add no line, but their children are still visited.
void SaveLoadMap::RunTree(qx::Transform* root, std::string& writer) const {
    if (!root) return;
    std::vector<qx::Transform*> open{root};
    while (!open.empty()) {
        qx::Transform* t = open.back();
        open.pop_back();
        if (const auto* cos = t->gameObject()->GetComponent<ConstructorObjScr>()) {
            writer += cos->getInfo();
            writer += '\n';
        }
        const auto& children = t->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            open.push_back(*it);
    }
}

bool SaveLoadMap::Save(const std::string& name) {
    // Checked here as well, because the name becomes part of a path and may come from the floor id
    // or the editor, not only from the name that was opened.
    if (!IsSafeMapName(name)) {
        qx::Log::Warning("SaveLoadMap: refused map name " + Quoted(name) + "; not saved");
        return false;
    }
    const std::filesystem::path path =
        std::filesystem::path(MyConst::PATH_TO_MAPS) / (name + MyConst::MAP_FORMAT);
    // The header has to be the first line, with one line per placed object after it.
    std::string text = mapInfo.GetInfo();
    text += '\n';
    RunTree(world ? world->transform() : nullptr, text);
    // Collects the current view into the state; ToString below would otherwise write the state as
    // it was last loaded or saved.
    View().AssignToState();
    const qx::Bytes file = MapFormat::WriteMapFile(text, View().ToString(), extraEntries);
    return qx::Storage::WriteFileAtomic(path, qx::AsText(file));
}

void SaveLoadMap::SavePreview() {
    // Without a preview component the step is left out, and Save() still reports success for the
    // map.
    if (PreviewSaver* preview = PreviewSaver::instance.get()) preview->Save();
}
