/*
 * Lists the local maps and carries out what the player asks of them, leaving the file work to
 * LocalMaps. The list window keeps the filtered names in the order it hands them to the rows; a
 * row's button calls back through the static instance, with its text for editing, exporting and
 * deleting, or with its position for the floor transfer. The transfer takes two steps,
 * PrepareForSure and then ApproveTransfer, joined by currentSelected. Operations that may be
 * refused run inside Try, which reports the failure, so callers only deal with success.
 */
#include "menus/CustomMapListForEditScr.h"

#include "editor/ConstructionScr.h"
#include "mapdata/DeepLinkProcessor.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/ListOfButtons.h"
#include "menus/LocalMaps.h"
#include "menus/MenuScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(CustomMapListForEditScr) {
    r.field("list", &CustomMapListForEditScr::list)
        .field("if_findMap", &CustomMapListForEditScr::if_findMap)
        .field("if_path", &CustomMapListForEditScr::if_path)
        .field("sureObject", &CustomMapListForEditScr::sureObject)
        .field("sureText", &CustomMapListForEditScr::sureText)
        .field("emptyGO", &CustomMapListForEditScr::emptyGO)
        .method("Refresh", &CustomMapListForEditScr::Refresh)
        .method("FindMap", &CustomMapListForEditScr::FindMap)
        .method("clickImport", &CustomMapListForEditScr::clickImport)
        .method("ApproveTransfer", &CustomMapListForEditScr::ApproveTransfer)
        .method("CancelTransfer", &CustomMapListForEditScr::CancelTransfer)
        .method("Close", &CustomMapListForEditScr::Close);
}

QX_COMPONENT(CustomMapEditButtonScr) {
    r.field("label", &CustomMapEditButtonScr::label)
        .method("clickRoom", &CustomMapEditButtonScr::clickRoom)
        .method("clickExport", &CustomMapEditButtonScr::clickExport)
        .method("clickDelete", &CustomMapEditButtonScr::clickDelete)
        .method("TransferMap", &CustomMapEditButtonScr::TransferMap);
}

QX_COMPONENT(CustomMapsMenuScr) {
    r.field("ifName", &CustomMapsMenuScr::ifName).method("clkCreateNewMap", &CustomMapsMenuScr::clkCreateNewMap);
}

namespace {

void Say(const std::string& text, bool error) {
    // With no menu present there is nowhere to show a message, so errors and plain messages alike
    // go to the log.
    if (!MenuScr::instance) {
        qx::Log::Info("local maps: " + text);
        return;
    }
    if (error) MenuScr::errorMsg(text);
    else MenuScr::SimpleMsg(text);
}

// Runs a map operation; a refusal is shown to the player. True when it went through.
template <class F>
bool Try(F&& operation) {
    // Handlers are tried in order, so Refused has to come first: its own text is meant for the
    // player. Other standard exceptions put their detail in the log, and the player sees a general
    // sentence.
    try {
        operation();
        return true;
    } catch (const LocalMaps::Refused& e) {
        Say(e.what(), true);
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("local maps: ") + e.what());
        Say("The map could not be changed", true);
    }
    return false;
}

std::string FieldText(const qx::Ref<qx::InputField>& field) {
    // A field that is not assigned reads as empty text, the same as one left blank.
    return field ? field->text : std::string();
}

// The editor opens the map by name, as a local map rather than a floor.
void OpenEditor(qx::Engine& engine, const std::string& name) {
    // The name goes to both the editor and the loader, and the descriptor is filled in as well,
    // before the scene load that needs them.
    ConstructionScr::loadMap = name;
    SaveLoadMap::loadMap = name;
    FloorFileInfo info;
    info.floorType = FloorType::custom_map;
    info.name = name;
    info.path = name;
    info.floorName = name;
    SaveLoadMap::loadMapInfo = info;
    engine.LoadScene("Constructor");
}

} // namespace

void CustomMapListForEditScr::Awake() {
    // The listener holds a Ref and tests it before use, as the event belongs to DeepLinkProcessor
    // and not to this window. The returned id is kept because OnDestroy needs it to unsubscribe.
    instance = this;
    // A map another app handed over shows up at once.
    importListener = DeepLinkProcessor::Imported().AddListener([self = qx::Ref<CustomMapListForEditScr>(this)](
                                                                    const std::string&, const std::string&) {
        // A hidden list skips the work, since OnEnable refreshes it when it is next shown.
        if (self && self->gameObject()->activeInHierarchy()) self->Refresh();
    });
}

void CustomMapListForEditScr::OnEnable() {
    Refresh();
}

void CustomMapListForEditScr::OnDestroy() {
    DeepLinkProcessor::Imported().RemoveListener(importListener);
    if (instance.get() == this) instance = nullptr;
}

void CustomMapListForEditScr::Refresh() {
    // The question is closed before the rebuild because currentSelected is an index into names,
    // and the same index may stand for another map afterwards.
    if (sureObject) sureObject->SetActive(false);
    createList();
}

void CustomMapListForEditScr::createList() {
    names.clear();
    const std::string search = FieldText(if_findMap);
    for (std::string& name : LocalMaps::List())
        if (LocalMaps::Matches(name, search)) names.push_back(std::move(name));
    // The notice means that there are no maps at all. A search such as "abc" without a hit gives
    // an empty list but no notice.
    if (emptyGO) emptyGO->SetActive(names.empty() && search.empty());
    if (list) list->CreateList(names);
}

void CustomMapListForEditScr::FindMap() {
    createList();
}

void CustomMapListForEditScr::clickImport() {
    const std::string path = FieldText(if_path);
    if (path.empty()) {
        Say("Type the path of a .qxmap file to import", true);
        return;
    }
    std::string name;
    // The lambda writes to name by reference; after a failure the method returns, so the success
    // message is built only from a name that Import gave back.
    if (!Try([&] { name = LocalMaps::Import(path); })) return;
    Say("Imported as " + name, false);
    Refresh();
}

void CustomMapListForEditScr::PrepareForSure(int index) {
    // An index outside the current rows is ignored, so the earlier selection stays and no question
    // opens.
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    currentSelected = index;
    if (sureText) sureText->text = "Make \"" + names[static_cast<size_t>(index)] + "\" your floor? Your floor is replaced.";
    if (sureObject) sureObject->SetActive(true);
}

void CustomMapListForEditScr::ApproveTransfer() {
    if (sureObject) sureObject->SetActive(false);
    // Checked again because names may have been rebuilt since the question opened, and -1 means
    // that nothing was selected yet.
    if (currentSelected < 0 || currentSelected >= static_cast<int>(names.size())) return;
    // A copy, so the text for the message does not depend on names staying unchanged during the
    // operation.
    const std::string name = names[static_cast<size_t>(currentSelected)];
    if (Try([&] { LocalMaps::MakeOwnFloor(name); })) Say("\"" + name + "\" is your floor now", false);
}

void CustomMapListForEditScr::CancelTransfer() {
    if (sureObject) sureObject->SetActive(false);
}

void CustomMapListForEditScr::Close() {
    gameObject()->SetActive(false);
}

void CustomMapListForEditScr::OpenInEditor(const std::string& name) {
    // A text that is not a valid map name is ignored without a message.
    if (!LocalMaps::IsMapName(name)) return;
    OpenEditor(*gameObject()->engine(), name);
}

void CustomMapListForEditScr::Export(const std::string& name) {
    // The path may be empty here, unlike in clickImport; it is passed on as it is, and the message
    // shows where the file was actually written.
    const std::string path = FieldText(if_path);
    std::filesystem::path written;
    if (Try([&] { written = LocalMaps::Export(name, path); })) Say("Saved to " + written.string(), false);
}

void CustomMapListForEditScr::Delete(const std::string& name) {
    // The result is not needed: the list is rebuilt after a refusal too, so the rows show what is
    // really there.
    Try([&] { LocalMaps::Delete(name); });
    Refresh();
}

// ---- rows

void CustomMapEditButtonScr::setText(const std::string& text_f) {
    // Kept apart from the label because the button handlers use it as the map's name, and it is
    // set even when no label is assigned.
    text = text_f;
    if (label) label->text = text;
}

void CustomMapEditButtonScr::SetActive(bool fl) {
    gameObject()->SetActive(fl);
}

void CustomMapEditButtonScr::clickRoom() {
    if (auto* owner = CustomMapListForEditScr::instance.get()) owner->OpenInEditor(text);
}

void CustomMapEditButtonScr::clickExport() {
    if (auto* owner = CustomMapListForEditScr::instance.get()) owner->Export(text);
}

void CustomMapEditButtonScr::clickDelete() {
    if (auto* owner = CustomMapListForEditScr::instance.get()) owner->Delete(text);
}

void CustomMapEditButtonScr::TransferMap() {
    auto* owner = CustomMapListForEditScr::instance.get();
    qx::Transform* parent = transform()->parent();
    if (!owner || !parent) return;
    // The row finds its own place among its siblings. This relies on the rows being the parent's
    // children in the same order as names, with nothing ahead of them: the third child passes 2,
    // which selects names[2]. Adding another object before the rows would shift the selection.
    const auto& rows = parent->Children();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == transform()) owner->PrepareForSure(static_cast<int>(i));
}

// ---- new map

void CustomMapsMenuScr::clkCreateNewMap() {
    const std::string name = FieldText(ifName);
    // A map of that name is opened as it is: a new map never empties one.
    if (!Try([&] { LocalMaps::CreateEmpty(name); })) return;
    // Reached only when CreateEmpty did not throw. After a refusal Try has already told the player
    // why, and the menu stays open.
    OpenEditor(*gameObject()->engine(), name);
}
