/*
 * Keeps two lists of named curves, one backed by files and one held in memory for the edited map,
 * and mirrors each as a column of buttons. Put and Drop change a list and its buttons together, so
 * the public add, remove and transfer calls end in one of them. The choice is a button's position
 * plus a flag for the list; SelectedName turns it into a map key at the time of use. From there
 * ParseCurve loads the curve into the point field, and SelectCurve hands its name to the object
 * that called RequireCurve. Device content is written to its file before the list shows it.
 */
#include "editor/CurveManager.h"

#include "editor/CurveField.h"
#include "editor/UserFileName.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

namespace {
constexpr qx::Color CHOSEN{0.4f, 0.75f, 0.45f, 1};
}

QX_COMPONENT(CurveButton) {
    r.field("CurveName", &CurveButton::CurveName);
}

QX_COMPONENT(CurveManager) {
    r.field("curveButtonSample", &CurveManager::curveButtonSample)
        .field("deviceCurveButtonsRoot", &CurveManager::deviceCurveButtonsRoot)
        .field("mapCurveButtonsRoot", &CurveManager::mapCurveButtonsRoot)
        .field("window", &CurveManager::window)
        .method("ParseCurve", &CurveManager::ParseCurve)
        .method("SelectCurve", &CurveManager::SelectCurve)
        .method("ClkLibrary", &CurveManager::ClkLibrary)
        .method("ClkClose", &CurveManager::ClkClose)
        .method("ClkToMap", &CurveManager::ClkToMap)
        .method("ClkToDevice", &CurveManager::ClkToDevice)
        .method("ClkDelete", &CurveManager::ClkDelete);
}

// The position is read at the click, not when the button is made, because Drop moves later entries
// up. The manager is also looked up at the click, so a click with no manager does nothing.
void CurveButton::Awake() {
    if (auto* button = GetComponent<qx::Button>())
        button->onClick.AddListener([this] {
            CurveManager* library = CurveManager::instance.get();
            if (!library) return;
            library->selectedIndex = transform()->GetSiblingIndex();
            library->isDeviceCurveSelected = transform()->parent() == library->deviceCurveButtonsRoot.get();
            library->ShowChoice();
        });
}

CurveButton* CurveButton::Assign(std::string name) {
    CurveName = std::move(name);
    if (auto* label = GetComponentInChildren<qx::Text>(true)) label->text = CurveName;
    return this;
}

// The first call fills the shared path if nothing has set it; a path set earlier wins, and later
// calls return the stored one.
std::filesystem::path CurveManager::CurveFolder() {
    if (MyConst::PATH_TO_CURVES.empty())
        MyConst::PATH_TO_CURVES = (qx::Storage::DataFolder() / "curves").string();
    return MyConst::PATH_TO_CURVES;
}

// The extension is appended rather than swapped in, so a dot in the name survives: "a.b" becomes
// "a.b.curve", and stem() in ReadDevice turns that back into "a.b".
std::filesystem::path CurveManager::CurveFile(std::string_view name) {
    return CurveFolder() / std::string(name).append(MyConst::CURVE_EXTENSION);
}

void CurveManager::Awake() {
    instance = this;
    extrasListener = SaveLoadMap::extrasRead.AddListener([this](const MapFormat::MapEntries& extras) {
        for (const auto& [entry, data] : extras)
            if (auto name = MapFormat::EntryItem(entry, MapFormat::CURVE_PREFIX, MapFormat::CURVE_SUFFIX);
                name && AcceptsName(*name))
                AddToMap(*name, data);
    });
    // Position 0 of each list chooses no curve: a blank entry holds it.
    for (qx::Transform* root : {deviceCurveButtonsRoot.get(), mapCurveButtonsRoot.get()})
        if (root && root->childCount() == 0) {
            qx::GameObject* none = curveButtonSample.empty()
                                       ? qx::Engine::Current()->CreateGameObject("none", root)
                                       : qx::Engine::Current()->Instantiate(curveButtonSample, root);
            // Without a sample the row is a bare object with no CurveButton and gets no label, but
            // it still holds position 0.
            if (auto* b = none->GetComponent<CurveButton>()) b->Assign("(none)");
            Layout(root);
        }
    // Comes after the blank rows: with entries already in the device list, its childCount() would
    // not be 0, no blank row would be made, and the first curve would sit at position 0, where it
    // cannot be chosen.
    ReadDevice();
}

// The listener captures this object, so it has to go with it. The instance is cleared just when it
// still points here, as a newer manager may have taken it over.
void CurveManager::OnDestroy() {
    SaveLoadMap::extrasRead.RemoveListener(extrasListener);
    if (instance.get() == this) instance = nullptr;
}

void CurveManager::ReadDevice() {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // A folder that does not exist sets ec and yields an empty range, so the list simply starts
    // out empty.
    for (const auto& f : std::filesystem::directory_iterator(CurveFolder(), ec))
        if (f.is_regular_file(ec) && f.path().extension() == MyConst::CURVE_EXTENSION)
            files.push_back(f.path());
    // Directory order is unspecified; sorting gives the buttons the same order on each start.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string name = path.stem().string();
        if (!UserFileName::IsValid(name)) {
            qx::Log::Warning(std::string("Curve file skipped, its name is refused: ").append(path.string()));
            continue;
        }
        // When the size cannot be read, file_size returns the largest possible value, so such a
        // file is skipped here too. The limit itself, 1048576 bytes, still passes.
        if (std::filesystem::file_size(path, ec) > MAX_CURVE_BYTES) {
            qx::Log::Warning(std::string("Curve file skipped, it is too large: ").append(path.string()));
            continue;
        }
        if (auto bytes = qx::Storage::ReadFile(path))
            Put(deviceCurves, deviceCurveButtonsRoot.get(), name, *bytes);
    }
}

// A name already in the list keeps its button and position and gets new data. With no root the
// curve is stored without a button, and a later Put of that name with a root makes one.
void CurveManager::Put(std::map<std::string, Curve>& list, qx::Transform* root, const std::string& name,
                       std::string data) {
    Curve& curve = list[name];
    curve.data = std::move(data);
    if (curve.button || !root) return;
    qx::GameObject* go = curveButtonSample.empty()
                             ? qx::Engine::Current()->CreateGameObject(name, root)
                             : qx::Engine::Current()->Instantiate(curveButtonSample, root);
    CurveButton* button = go->GetComponent<CurveButton>();
    // SelectedName reads the name off this component, so an entry without it could not be chosen.
    if (!button) button = go->AddComponent<CurveButton>();
    curve.button = button->Assign(name);
    Layout(root);
}

// Entries one under another from the top; the list's height follows so it scrolls.
void CurveManager::Layout(qx::Transform* root) {
    // Rows 30 high land at 0, -32 and -64, and the list becomes 96 high, the last gap included. A
    // child without a RectTransform takes no space here but still counts as a position for the
    // selection.
    float y = 0;
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* rt = qx::RectTransform::Of(root->GetChild(i)->gameObject())) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
            rt->anchoredPosition = {0, -y};
            y += rt->sizeDelta.y + 2;
        }
    if (auto* content = qx::RectTransform::Of(root->gameObject())) content->sizeDelta.y = y;
}

void CurveManager::Drop(std::map<std::string, Curve>& list, const std::string& name) {
    auto it = list.find(name);
    if (it == list.end()) return;
    if (CurveButton* b = it->second.button.get()) {
        // Gone from the list at once, so positions of the entries after it are right this frame.
        qx::Transform* root = b->transform()->parent();
        b->transform()->SetParent(nullptr);
        qx::Engine::Current()->Destroy(b->gameObject());
        if (root) Layout(root);
    }
    list.erase(it);
}

// The name is taken as given: the listener in Awake checks it first, and ReadDevice and
// StoreOnDevice check names on their way into deviceCurves, from which transfers come.
void CurveManager::AddToMap(const std::string& name, std::string data) {
    Put(mapCurves, mapCurveButtonsRoot.get(), name, std::move(data));
}

void CurveManager::RemoveFromMap(const std::string& name) {
    Drop(mapCurves, name);
}

void CurveManager::RemoveFromDevice(const std::string& name) {
    // A name that is not in the device list touches no file.
    if (!deviceCurves.count(name)) return;
    Drop(deviceCurves, name);
    std::error_code ec;
    // A file that is already gone is no error for remove, so it causes no warning.
    std::filesystem::remove(CurveFile(name), ec);
    if (ec) qx::Log::Warning(std::string("Curve file not deleted: ").append(ec.message()));
}

// Copies the data: the device keeps its entry, and a map curve of the same name gets the new
// content.
void CurveManager::TransferDeviceToMapCurve(const std::string& name) {
    if (auto it = deviceCurves.find(name); it != deviceCurves.end()) AddToMap(name, it->second.data);
}

void CurveManager::TransferMapToDeviceCurve(const std::string& name) {
    if (auto it = mapCurves.find(name); it != mapCurves.end()) StoreOnDevice(name, it->second.data);
}

bool CurveManager::AcceptsName(const std::string& name) {
    if (UserFileName::IsValid(name)) return true;
    qx::Log::Warning(std::string("Curve not saved: the name \"").append(name).append("\" is refused"));
    return false;
}

bool CurveManager::StoreOnDevice(const std::string& name, std::string data) {
    if (!AcceptsName(name)) return false;
    std::error_code ec;
    // The error code is not looked at, because a folder that could not be made shows up as a
    // failed write just below.
    std::filesystem::create_directories(CurveFolder(), ec);
    if (!qx::Storage::WriteFileAtomic(CurveFile(name), data)) {
        qx::Log::Warning(std::string("Curve not saved: ").append(CurveFile(name).string()));
        return false;
    }
    // Reached after a successful write, so a failed one leaves the list and its buttons as they
    // were.
    Put(deviceCurves, deviceCurveButtonsRoot.get(), name, std::move(data));
    return true;
}

std::string CurveManager::SelectedName() const {
    const qx::Transform* root =
        isDeviceCurveSelected ? deviceCurveButtonsRoot.get() : mapCurveButtonsRoot.get();
    // Covers -1 (nothing chosen), 0 (the blank row) and a position past the end of a list that has
    // since become shorter.
    if (selectedIndex <= 0 || !root || selectedIndex >= root->childCount()) return {};
    const CurveButton* b = root->GetChild(selectedIndex)->gameObject()->GetComponent<CurveButton>();
    return b ? b->CurveName : std::string();
}

// Position 0 leaves the field as it is, a negative one empties it, and any other loads the chosen
// curve.
void CurveManager::ParseCurve() {
    if (selectedIndex == 0) return;
    CurveField* field = CurveField::instance.get();
    if (selectedIndex < 0) {
        if (field) field->ClearPoints();
        return;
    }
    const auto& list = isDeviceCurveSelected ? deviceCurves : mapCurves;
    auto it = list.find(SelectedName());
    if (it == list.end() || !field) return;
    size_t skipped = 0;
    const auto points = MapFormat::CurvePoints(it->second.data, &skipped);
    if (!points) {
        qx::Log::Warning(std::string("Curve \"").append(it->first).append("\" is no curve file"));
        return;
    }
    // Cleared once the text has been parsed, so a broken curve leaves the points on display
    // untouched.
    field->ClearPoints();
    for (const qx::Vector2 p : *points) field->Add(p.x, p.y, false);
    if (skipped > 0)
        qx::Log::Warning(std::string("Curve \"")
                             .append(it->first)
                             .append("\": ")
                             .append(std::to_string(skipped))
                             .append(" points left out (not finite, or past ")
                             .append(std::to_string(MAX_CURVE_POINTS))
                             .append(")"));
    // The field saves under the name typed here, so a changed curve goes back under its own name.
    if (field->curveName) field->curveName->SetTextWithoutNotify(it->first);
    field->Activate();
}

// The requirer stays remembered after the choice, until the next request replaces it.
void CurveManager::RequireCurve(qx::GameObject* requirer) {
    curveRequirer = requirer;
    isCurveSelecting = true;
    if (window) window->SetActive(true);
}

void CurveManager::SelectCurve() {
    const std::string name = SelectedName();
    // The requirer receives just a name, so a device curve is first copied into the map's list
    // under that name. With no curve chosen an empty name is sent.
    if (!name.empty() && isDeviceCurveSelected) TransferDeviceToMapCurve(name);
    if (qx::GameObject* to = curveRequirer.get())
        to->SendMessage("SetCurve", qx::MethodArgs{nlohmann::json(name)});
    isCurveSelecting = false;
}

void CurveManager::ClkLibrary() {
    if (window && window->activeSelf()) {
        ClkClose();
        return;
    }
    if (window) window->SetActive(true);
    if (CurveField* field = CurveField::instance.get()) field->Activate();
}

void CurveManager::ClkClose() {
    if (window) window->SetActive(false);
    isCurveSelecting = false;
}

void CurveManager::ClkToMap() {
    if (isDeviceCurveSelected) TransferDeviceToMapCurve(SelectedName());
}

void CurveManager::ClkToDevice() {
    if (!isDeviceCurveSelected) TransferMapToDeviceCurve(SelectedName());
}

void CurveManager::ClkDelete() {
    // A copy, so it outlives the button it was read from.
    const std::string name = SelectedName();
    if (name.empty()) return;
    if (isDeviceCurveSelected)
        RemoveFromDevice(name);
    else
        RemoveFromMap(name);
    // The entries below have moved up: with rows none, a, b, deleting a at 1 puts b at 1, and a
    // second click would delete b if the position were kept.
    selectedIndex = -1;
    ShowChoice();
}

void CurveManager::ShowChoice() {
    for (qx::Transform* root : {deviceCurveButtonsRoot.get(), mapCurveButtonsRoot.get()}) {
        if (!root) continue;
        // Both lists are repainted so that a choice in one takes the colour off the other. For the
        // map list with the flag false, the comparison is false == false, which makes it the
        // chosen list.
        const bool chosenList = (root == deviceCurveButtonsRoot.get()) == isDeviceCurveSelected;
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* look = root->GetChild(i)->gameObject()->GetComponent<qx::Graphic>())
                look->color = chosenList && i == selectedIndex ? CHOSEN : MyConst::MAIN_UI_COLOR;
    }
}
