/*
 * Shows one of three windows at a time and passes what is typed there to AddMyItemScr, which does
 * the work on disk. Each change of a text field runs a check that sets or hides the warning beside
 * it, and opening a window runs the same check. The library is looked up through its static
 * instance at each call, so without one the buttons do nothing.
 */
#include "editor/AMIWindows.h"

#include "editor/AddMyItemScr.h"
#include "foundation/MyConst.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <filesystem>

QX_COMPONENT(AMIWindows) {
    r.field("goObject", &AMIWindows::goObject)
        .field("goFolder", &AMIWindows::goFolder)
        .field("goDeleteObject", &AMIWindows::goDeleteObject)
        .field("if_Object", &AMIWindows::if_Object)
        .field("if_Folder", &AMIWindows::if_Folder)
        .field("warningtextObj", &AMIWindows::warningtextObj)
        .field("warningTextFolder", &AMIWindows::warningTextFolder)
        .field("deleteObjName", &AMIWindows::deleteObjName)
        .method("ShowSaveObject", &AMIWindows::ShowSaveObject)
        .method("ShowCreateFolder", &AMIWindows::ShowCreateFolder)
        .method("CheckMyObjects", &AMIWindows::CheckMyObjects)
        .method("CheckMyFolders", &AMIWindows::CheckMyFolders)
        .method("SaveItem", &AMIWindows::SaveItem)
        .method("CreateFolder", &AMIWindows::CreateFolder)
        .method("RemoveItem", &AMIWindows::RemoveItem)
        .method("CloseAll", &AMIWindows::CloseAll);
}

namespace {
// A missing field reads like an empty one, and for an empty name the checks hide the warning.
std::string Typed(const qx::Ref<qx::InputField>& field) {
    return field ? field->text : std::string();
}
} // namespace

void AMIWindows::Awake() {
    // The warnings follow the typing.
    if (if_Object) if_Object->onValueChanged.AddListener([this](const std::string&) { CheckMyObjects(); });
    if (if_Folder) if_Folder->onValueChanged.AddListener([this](const std::string&) { CheckMyFolders(); });
}

void AMIWindows::Warn(qx::GameObject* warning, const std::string& text) {
    if (!warning) return;
    warning->SetActive(!text.empty());
    if (auto* label = warning->GetComponentInChildren<qx::Text>(true)) label->text = text;
}

void AMIWindows::CloseAll() {
    for (qx::GameObject* w : {goObject.get(), goFolder.get(), goDeleteObject.get()})
        if (w) w->SetActive(false);
}

// The check runs on opening too, because the field may still hold an earlier name and the folder
// may have changed since it was typed.
void AMIWindows::ShowSaveObject() {
    CloseAll();
    if (goObject) goObject->SetActive(true);
    CheckMyObjects();
}

void AMIWindows::ShowCreateFolder() {
    CloseAll();
    if (goFolder) goFolder->SetActive(true);
    CheckMyFolders();
}

void AMIWindows::ShowDeleteObject(const std::string& name) {
    CloseAll();
    if (goDeleteObject) goDeleteObject->SetActive(true);
    if (deleteObjName) deleteObjName->text = name;
}

// The name is judged before a path is built from it. The check informs and does not block: a name
// already in use is still saved. With ec, a failed look at the disk counts as "not there" instead
// of throwing.
void AMIWindows::CheckMyObjects() {
    const AddMyItemScr* library = AddMyItemScr::instance.get();
    const std::string name = Typed(if_Object);
    std::error_code ec;
    if (!name.empty() && !AddMyItemScr::IsSafeItemName(name))
        Warn(warningtextObj.get(), "A name without / or ..");
    else if (library && !name.empty() &&
             std::filesystem::exists(library->nowPath + name + MyConst::MY_OBJECT_FORMAT, ec))
        Warn(warningtextObj.get(), "Replaces the group of this name");
    else
        Warn(warningtextObj.get(), "");
}

// Folder names get no ending, so a plain file of exactly this name sets off the warning too.
void AMIWindows::CheckMyFolders() {
    const AddMyItemScr* library = AddMyItemScr::instance.get();
    const std::string name = Typed(if_Folder);
    std::error_code ec;
    if (!name.empty() && !AddMyItemScr::IsSafeItemName(name))
        Warn(warningTextFolder.get(), "A name without / or ..");
    else if (library && !name.empty() && std::filesystem::exists(library->nowPath + name, ec))
        Warn(warningTextFolder.get(), "This folder exists");
    else
        Warn(warningTextFolder.get(), "");
}

void AMIWindows::SaveItem() {
    // SaveItem also fails when nothing is selected or the file cannot be written, and the window
    // stays open then as well.
    AddMyItemScr* library = AddMyItemScr::instance.get();
    // A refused name keeps the window open with its warning; nothing is written.
    if (!library || !library->SaveItem(Typed(if_Object))) {
        CheckMyObjects();
        return;
    }
    if (goObject) goObject->SetActive(false);
}

// The window stays open. After a success the check finds the new folder and shows "This folder
// exists", which serves as the confirmation.
void AMIWindows::CreateFolder() {
    if (AddMyItemScr* library = AddMyItemScr::instance.get()) library->CreateFolder(Typed(if_Folder));
    CheckMyFolders();
}

// The delete window is not closed here: the library's RemoveItem calls CloseAll itself.
void AMIWindows::RemoveItem() {
    if (AddMyItemScr* library = AddMyItemScr::instance.get()) library->RemoveItem();
}
