/*
 * Turns a preview text into a grid of catalogue objects. Show picks between the placeholder and
 * the drawn level; for a drawn one it loads the templates and calls Create, which clears the old
 * cells, splits the text, decodes it into idList and builds an object per usable cell. The
 * templates must be loaded before Build, which looks each code up in listGO. A cell's index in
 * idList fixes its place, so empty and skipped cells still take up an index.
 */
#include "menus/FloorPreview.h"

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

#include <array>
#include <exception>

QX_COMPONENT(FloorPreviewShower) {
    r.field("body", &FloorPreviewShower::body)
        .field("bodyOfLevel", &FloorPreviewShower::bodyOfLevel)
        .field("emptyGO", &FloorPreviewShower::emptyGO)
        .field("hero", &FloorPreviewShower::hero)
        .field("ver", &FloorPreviewShower::ver)
        .method("Hide", &FloorPreviewShower::Hide);
}

namespace {

// Templates are named by number, and that number is the code a cell holds.
constexpr std::string_view STUFF_FOLDER = "constructor/stuff";

// What only the editor uses: the placed object, its parameter models, its path and its link helpers.
bool EditorOnly(std::string_view type) {
    static constexpr std::array<std::string_view, 3> aids = {"ConMoveScr", "ConObjHelp", "ConDopObjScr"};
    for (std::string_view aid : aids)
        if (type == aid) return true;
    // The registry also catches types derived from these two. A type it does not know counts as
    // part of the object and is kept.
    const qx::ClassInfo* info = qx::Registry::Find(type);
    return info && (info->IsA("ConstructorObjScr") || info->IsA("ConParam"));
}

void SetShown(qx::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

// Works on a copy, so the loaded template stays as it was. Components come first because they set
// placed, which the child loop needs. A node with ConstructorObjScr and the children "Move" and
// "Body" keeps just "Body"; without that component it keeps both. placed counts for direct
// children only, as each recursive call starts its own.
nlohmann::json FloorPreviewShower::Stripped(const nlohmann::json& node) {
    nlohmann::json out = node;
    bool placed = false;
    if (auto it = out.find("components"); it != out.end() && it->is_array()) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& c : *it) {
            const std::string type = c.is_object() ? c.value("type", "") : "";
            if (type == "ConstructorObjScr") placed = true;
            if (!EditorOnly(type)) kept.push_back(c);
        }
        *it = std::move(kept);
    }
    if (auto it = out.find("children"); it != out.end() && it->is_array()) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& child : *it) {
            // A placed object's path points and link lines are the editor's aids.
            const std::string name = child.is_object() ? child.value("name", "") : "";
            if (placed && (name == "Move" || name == "Depend")) continue;
            kept.push_back(Stripped(child));
        }
        *it = std::move(kept);
    }
    return out;
}

// Exactly 800 items are all cells, with firstCell 0. With 801 items the first is the layout and
// cells start at 1; a short text of 5 items likewise gives a layout and 4 cells.
FloorPreviewShower::Items FloorPreviewShower::Split(std::string_view str) {
    Items out;
    out.items = MyFunc::Separator(str, MyConst::DEVIDE_SYMBOL);
    if (out.items.size() == static_cast<size_t>(MAX_CELLS)) return out; // the editor's bare cells
    if (!out.items.empty()) {
        out.layout = out.items.front();
        out.firstCell = 1;
    }
    return out;
}

// Integer division puts the origin at the middle cell. In 40 x 20, cell 0 lies at (-20, -10), cell
// 420 at (0, 0) and cell 799 at (19, 9).
qx::Vector3 FloorPreviewShower::CellPlace(int i, int w, int h) {
    return {static_cast<float>(i % w - w / 2), static_cast<float>(i / w - h / 2), 0.f};
}

void FloorPreviewShower::Show(const std::string& str) {
    if (str.empty()) {
        if (body) body->gameObject()->SetActive(true);
        SetShown(emptyGO.get(), true);
        SetShown(bodyOfLevel.get(), false);
        return;
    }
    SetShown(bodyOfLevel.get(), true);
    if (body) body->gameObject()->SetActive(true);
    SetShown(emptyGO.get(), false);
    LoadTemplates();
    Create(str);
}

void FloorPreviewShower::Show() {
    try {
        Show(qx::PlayerPrefs::GetString(MyConst::PP_NEW_PREVIEW, ""));
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("floor preview: ") + e.what());
    }
}

void FloorPreviewShower::ShowFromFile(const std::string& path) {
    std::string text;
    try {
        text = MyFileManager::readFileAs(path);
    } catch (const std::exception& e) {
        // A file that cannot be read leaves text empty, so the placeholder is shown.
        qx::Log::Warning("floor preview: " + path + ": " + e.what());
    }
    Show(text);
}

void FloorPreviewShower::Hide() {
    if (body) body->gameObject()->SetActive(false);
}

void FloorPreviewShower::LoadTemplates() {
    // Content does not change while the game runs: one table per window.
    if (templatesLoaded) return;
    // Set before loading, so a template that failed is not tried again. Its slot stays null, which
    // keeps the other codes at their own index and lets Build skip it.
    templatesLoaded = true;
    const int count = qx::Engine::CountTemplates(STUFF_FOLDER);
    listGO.assign(static_cast<size_t>(count), nullptr);
    for (int code = 0; code < count; ++code) {
        const std::string path = std::string(STUFF_FOLDER) + "/" + std::to_string(code);
        try {
            listGO[static_cast<size_t>(code)] = Stripped(qx::Engine::LoadTemplate(path));
        } catch (const std::exception& e) {
            qx::Log::Error("floor preview: " + path + ": " + e.what());
        }
    }
}

void FloorPreviewShower::ClearCells() {
    if (!bodyOfLevel) return;
    // Copied first: destroying detaches each child from the list being walked.
    const std::vector<qx::Transform*> cells = bodyOfLevel->transform()->Children();
    // Immediate, so the old cells are gone before Build adds new ones under the same parent.
    for (qx::Transform* cell : cells) qx::DestroyImmediate(cell->gameObject());
}

void FloorPreviewShower::Create(const std::string& str) {
    ClearCells();
    if (str.empty()) return;
    const Items split = Split(str);
    // A text of layout "0" also resets ver. While ver is 0, another layout item is merely skipped
    // and the cells are read as layout 0; with any other ver the picture stays empty, as the old
    // cells are already cleared.
    if (split.layout == "0") ver = 0;
    else if (ver != 0) {
        idList.clear();
        return;
    }
    w = COLUMNS;
    h = ROWS;
    Decode(ver, split.items, split.firstCell);
    Build();
}

void FloorPreviewShower::Decode(int layout, const std::vector<std::string>& items, size_t firstCell) {
    idList.clear();
    if (layout != 0) return;
    // Stops at 800 cells however long the text is; a shorter one leaves the remaining places
    // unbuilt.
    for (size_t i = firstCell; i < items.size() && idList.size() < static_cast<size_t>(MAX_CELLS); ++i)
        idList.push_back(items[i] == MyConst::EMPTY_SYMBOL ? EMPTY_CELL : MyFunc::ToInt(items[i]));
}

void FloorPreviewShower::Build() {
    if (!bodyOfLevel) return;
    qx::Transform* parent = bodyOfLevel->transform();
    qx::Engine* engine = gameObject()->engine();
    for (size_t i = 0; i < idList.size(); ++i) {
        const int id = idList[i];
        // Codes come from outside text, so the range is tested before listGO is indexed. The
        // checkpoint is left out because the figure stands there.
        if (id < 0 || id == CHECKPOINT_CELL || id >= static_cast<int>(listGO.size())) continue;
        const nlohmann::json& node = listGO[static_cast<size_t>(id)];
        if (node.is_null()) continue;
        qx::GameObject* go = engine->InstantiateJson(node, STUFF_FOLDER, parent);
        go->transform()->SetLocalPosition(CellPlace(static_cast<int>(i), w, h));
    }
}
