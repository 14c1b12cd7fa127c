/*
 * Runs the owner's actions on the floor that floorWindow shows. Two records are in play:
 * floorWindow->floorFileInfo describes the local file, and the static FloorWindow::floorInfo
 * describes the published floor, so uploads and renames have to bring the two into line. Upload,
 * download and both text edits pass OwnerCheck first. Requests finish in callbacks that test a
 * Ref, since the panel or window may be gone by then. Text edits go through one on-screen
 * keyboard, which Update polls until it closes.
 */
#include "menus/FloorOwnerUIPart.h"

#include <filesystem>

#include "editor/MyFloorCon.h"
#include "editor/UserFileName.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "menus/FloorWindow.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "menus/ListOfButtons.h"
#include "menus/MenuScr.h"
#include "online/DBManager.h"
#include "online/LevelUploader.h"
#include "online/PlayerAccount.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/Text.h"

QX_COMPONENT(FloorOwnerUIPart) {
    r.field("floorWindow", &FloorOwnerUIPart::floorWindow)
        .field("bUpload", &FloorOwnerUIPart::bUpload)
        .field("bDownload", &FloorOwnerUIPart::bDownload)
        .field("bEditName", &FloorOwnerUIPart::bEditName)
        .field("bEditDisc", &FloorOwnerUIPart::bEditDisc)
        .field("loadText", &FloorOwnerUIPart::loadText)
        .field("rulesText", &FloorOwnerUIPart::rulesText)
        .field("if_save_name", &FloorOwnerUIPart::if_save_name)
        .field("floorLists", &FloorOwnerUIPart::floorLists)
        .field("floorListForLoad", &FloorOwnerUIPart::floorListForLoad)
        .method("ClkOkRules", &FloorOwnerUIPart::ClkOkRules)
        .method("ClkEdit", &FloorOwnerUIPart::ClkEdit)
        .method("ClkUpload", &FloorOwnerUIPart::ClkUpload)
        .method("ClkDownload", &FloorOwnerUIPart::ClkDownload)
        .method("ClkEditFloorName", &FloorOwnerUIPart::ClkEditFloorName)
        .method("ClkEditFloorDescription", &FloorOwnerUIPart::ClkEditFloorDescription)
        .method("LoadFromEdittor", &FloorOwnerUIPart::LoadFromEdittor)
        .method("ClkSaveAs", &FloorOwnerUIPart::ClkSaveAs);
}

namespace {
// Yellow, written as 0-255 channels scaled to 0-1: 235 becomes about 0.92.
constexpr qx::Color RULES_UNREAD{255 / 255.f, 235 / 255.f, 4 / 255.f, 1.f};

void Shown(const qx::Ref<qx::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

// The error code form of the iterator does not throw on a folder it cannot open; the loop then has
// no entries and the list is empty. extension() includes the dot, so MAP_FORMAT must have it too.
// stem() drops just the last extension, so a map called "tower.v2" keeps its full name.
std::vector<std::string> FloorOwnerUIPart::LocalMaps() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(MyFileManager::root(), ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != MyConst::MAP_FORMAT) continue;
        names.push_back(entry.path().stem().string());
    }
    return names;
}

void FloorOwnerUIPart::Awake() {
    if (!floorLists) return;
    floorLists->CreateList(LocalMaps());
    qx::Ref<FloorOwnerUIPart> self = this;
    floorLists->AddOnClick<std::string>([self](const std::string& name) {
        if (self) self->CopyThisMap(name);
    });
}

// Runs at each enabling, so the buttons follow a login or logout made while the panel was hidden.
// The warning colour comes back each time until ClkOkRules has stored its 1.
void FloorOwnerUIPart::OnEnable() {
    const bool in = PlayerAccount::IsLogin();
    for (auto* b : {&bUpload, &bDownload, &bEditName, &bEditDisc}) Shown(*b, in);
    if (rulesText && qx::PlayerPrefs::GetInt("rules_readed", 0) == 0) rulesText->color = RULES_UNREAD;
}

void FloorOwnerUIPart::ClkOkRules() {
    qx::PlayerPrefs::SetInt("rules_readed", 1);
    qx::PlayerPrefs::Save();
    if (rulesText) rulesText->color = MyConst::MAIN_UI_COLOR;
}

void FloorOwnerUIPart::ClkEdit() {
    if (!floorWindow) return;
    if (MenuScr* menu = MenuScr::instance.get()) menu->StartEditor(floorWindow->floorFileInfo.path);
}

void FloorOwnerUIPart::SetUploadText(bool arg) {
    if (!loadText) return;
    // A false arg adds a star, as in "Upload*". Uploaded looks for that star at the end of the
    // text, so it has to stay the last character.
    loadText->text = qx::Localization::GetText("menu_upload") + (arg ? "" : "*");
}

// A true result also means that floorWindow is set; ClkUpload relies on this and uses it without
// another test. Login is tested first so that a logged-out player gets the message that says what
// to do.
bool FloorOwnerUIPart::OwnerCheck() {
    if (!PlayerAccount::IsLogin()) {
        MenuScr::errorMsg("log in please");
        return false;
    }
    if (!floorWindow || !floorWindow->RecheckOwner()) {
        MenuScr::errorMsg("error");
        return false;
    }
    return true;
}

void FloorOwnerUIPart::ClkUpload() {
    if (!OwnerCheck()) return;
    LevelUploader* up = LevelUploader::instance.get();
    if (!up) return;
    qx::Ref<FloorOwnerUIPart> self = this;
    up->StartUpload(floorWindow->floorFileInfo, [self] {
        if (self) self->Uploaded();
    });
    // The look is posted alongside the upload, without waiting for it to finish.
    if (DBManager* db = DBManager::instance.get()) db->Post_UpdateSkin(HeroSkinAndBodyColor::GetCodePP());
}

void FloorOwnerUIPart::Uploaded() {
    // The published floor is now the local one.
    if (FloorWindow::floorInfo && floorWindow)
        FloorWindow::floorInfo->hash = FloorWindow::FileHash(floorWindow->floorFileInfo.path);
    // An editor save of this floor since the last upload is now published too.
    if (!MyFloorCon::saveAndNotLoad) {
        // No editor save was pending, so the window compares the map afresh instead of having its
        // star removed here.
        if (floorWindow) floorWindow->CheckMap();
        return;
    }
    MyFloorCon::saveAndNotLoad = false;
    // "Upload*" becomes "Upload". The test for an empty text has to come first, because back() on
    // an empty string is undefined.
    if (loadText && !loadText->text.empty() && loadText->text.back() == '*') loadText->text.pop_back();
}

void FloorOwnerUIPart::ClkDownload() {
    if (!OwnerCheck()) return;
    LevelUploader* up = LevelUploader::instance.get();
    if (!up || !FloorWindow::floorInfo) return;
    // The callback works on the window alone, so it holds that and does not depend on this panel.
    qx::Ref<FloorWindow> window = floorWindow;
    up->Post_DownloadMap(*FloorWindow::floorInfo, [window] {
        if (window) window->SetPreviewShelf();
    }, false);
}

void FloorOwnerUIPart::ClkEditFloorName() {
    if (!OwnerCheck() || !FloorWindow::floorInfo) return;
    keyboard = qx::ScreenKeyboard::Open(FloorWindow::floorInfo->name, false, 64);
    // Both edits share one keyboard, and this tells Update which field the text is for. Opening
    // the other edit replaces the keyboard and this value together, so the earlier text is
    // dropped.
    editing = Editing::Name;
}

void FloorOwnerUIPart::ClkEditFloorDescription() {
    if (!OwnerCheck() || !FloorWindow::floorInfo) return;
    keyboard = qx::ScreenKeyboard::Open(FloorWindow::floorInfo->description, true, 1000);
    editing = Editing::Description;
}

void FloorOwnerUIPart::Update() {
    if (!keyboard || keyboard->active()) return;
    const auto done = keyboard->status() == qx::ScreenKeyboard::Status::Done;
    // Text and target are copied before the reset, which can free the keyboard. The state is
    // cleared before the text is handled, so one closing is handled once; a cancelled edit ends at
    // the Done test with nothing changed.
    const std::string text = keyboard->text;
    const Editing what = editing;
    keyboard.reset();
    editing = Editing::None;
    if (!done) return;
    if (what == Editing::Name) End_EditFloorName(text);
    else if (what == Editing::Description) End_EditFloorDesctiption(text);
}

void FloorOwnerUIPart::End_EditFloorName(const std::string& text) {
    if (!FloorWindow::floorInfo) return;
    // The shared record takes the new name at once, while the file record and the label wait for
    // the callback to run ChangeFloorName, which copies the name from here.
    FloorWindow::floorInfo->name = text;
    LevelUploader* up = LevelUploader::instance.get();
    if (!up) return;
    qx::Ref<FloorOwnerUIPart> self = this;
    up->Post_UpdateFloorName(*FloorWindow::floorInfo, text, [self] {
        if (self) self->ChangeFloorName();
    });
}

void FloorOwnerUIPart::ChangeFloorName() {
    if (!floorWindow || !FloorWindow::floorInfo) return;
    floorWindow->floorFileInfo.name = FloorWindow::floorInfo->name;
    floorWindow->floorFileInfo.floorName = FloorWindow::floorInfo->name;
    if (floorWindow->floorName) floorWindow->floorName->text = FloorWindow::floorInfo->name;
}

void FloorOwnerUIPart::End_EditFloorDesctiption(const std::string& text) {
    if (!FloorWindow::floorInfo) return;
    FloorWindow::floorInfo->description = text;
    LevelUploader* up = LevelUploader::instance.get();
    if (!up) return;
    qx::Ref<FloorOwnerUIPart> self = this;
    up->Post_UpdateFloorDescription(*FloorWindow::floorInfo, text, [self] {
        if (self) self->ChangeFloorDescription();
    });
}

void FloorOwnerUIPart::ChangeFloorDescription() {
    if (!floorWindow || !FloorWindow::floorInfo) return;
    if (floorWindow->description) floorWindow->description->text = FloorWindow::floorInfo->description;
}

void FloorOwnerUIPart::LoadFromEdittor() {
    if (floorLists) {
        // The folder is read again, so maps saved since Awake are offered too.
        floorLists->CreateList(LocalMaps());
        qx::Ref<FloorOwnerUIPart> self = this;
        floorLists->AddOnClick<std::string>([self](const std::string& name) {
            if (self) self->CopyThisMap(name);
        });
    }
    Shown(floorListForLoad, true);
}

void FloorOwnerUIPart::CopyThisMap(const std::string& arg) {
    if (!floorWindow) return;
    // Replaces the floor's own file with the chosen map. If the copy throws, the message is shown
    // and the chooser stays open for another pick; otherwise CheckMap has to run, as the file no
    // longer matches what the window last looked at.
    try {
        MyFileManager::CopyFromTo(arg, floorWindow->floorFileInfo.path);
    } catch (const std::exception& e) {
        MenuScr::errorMsg(e.what());
        return;
    }
    Shown(floorListForLoad, false);
    floorWindow->CheckMap();
}

void FloorOwnerUIPart::ClkSaveAs() {
    if (!floorWindow || !if_save_name) return;
    const std::string name = if_save_name->text;
    // The name becomes a file directly in the maps folder.
    if (!UserFileName::IsValid(name)) {
        MenuScr::errorMsg("This name cannot be a map's name");
        return;
    }
    try {
        // The opposite direction to CopyThisMap: the floor's file is the source and stays as it
        // is.
        MyFileManager::CopyFromTo(floorWindow->floorFileInfo.path, name);
        MenuScr::SimpleMsg("Saved as " + name);
    } catch (const std::exception& e) {
        MenuScr::errorMsg(e.what());
    }
}
