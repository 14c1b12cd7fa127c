/*
 * Shows one floor and offers what can be done with it: play, download, like or visit its owner.
 * Show first has SetInfo copy the record into the static floorInfo, write the labels, prepare
 * floorFileInfo for the loader and draw the preview; CheckMap then compares the local file with
 * the record's hash and picks the button. The click handlers work on that same floorInfo, and the
 * answers to like and skin requests come back to SetLike and SetSkin. SetInfo must come before
 * CheckMap, since ownership, paths and hashes are all read from floorInfo.
 */
#include "menus/FloorWindow.h"

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "editor/PreviewSaver.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/AccountWindow.h"
#include "menus/CreateRoomWindow.h"
#include "menus/FloorOwnerUIPart.h"
#include "menus/IFloorPreview.h"
#include "menus/MenuScr.h"
#include "menus/MenuWindows.h"
#include "menus/Moderation.h"
#include "menus/MyUIStuffColorised.h"
#include "online/DBManager.h"
#include "online/LevelUploader.h"
#include "online/PlayGameServices.h"
#include "online/PlayerAccount.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/ui/Text.h"

QX_COMPONENT(FloorWindow) {
    r.field("floorId", &FloorWindow::floorId)
        .field("floorName", &FloorWindow::floorName)
        .field("playerName", &FloorWindow::playerName)
        .field("likesText", &FloorWindow::likesText)
        .field("downloadsText", &FloorWindow::downloadsText)
        .field("description", &FloorWindow::description)
        .field("emailText", &FloorWindow::emailText)
        .field("bPlay", &FloorWindow::bPlay)
        .field("bDownload", &FloorWindow::bDownload)
        .field("bUpdate", &FloorWindow::bUpdate)
        .field("bWait", &FloorWindow::bWait)
        .field("ownerGo", &FloorWindow::ownerGo)
        .field("likeGo", &FloorWindow::likeGo)
        .field("moderationGo", &FloorWindow::moderationGo)
        .field("accountWindow", &FloorWindow::accountWindow)
        .field("fps", &FloorWindow::fps)
        .field("soloButton", &FloorWindow::soloButton)
        .field("teamButton", &FloorWindow::teamButton)
        .method("ClkPlay", &FloorWindow::ClkPlay)
        .method("ModeChanged", &FloorWindow::ModeChanged)
        .method("ClkMode", &FloorWindow::ClkMode)
        .method("ClkDownload", &FloorWindow::ClkDownload)
        .method("ClkUpdate", &FloorWindow::ClkUpdate)
        .method("ClkLike", &FloorWindow::ClkLike)
        .method("ClkAccountInfo", &FloorWindow::ClkAccountInfo)
        .method("CheckBtns", &FloorWindow::CheckBtns)
        .method("ClkBack", &FloorWindow::ClkBack);
}

namespace {
void Put(const qx::Ref<qx::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
void Shown(const qx::Ref<qx::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
std::string OwnPath(int id) { return "myfloor/" + std::to_string(id); }
std::string OtherPath(int id) { return "otherfloor/" + std::to_string(id); }
} // namespace

// soloTeamMode outlives a closed window, so the two switch buttons are coloured again from it.
void FloorWindow::OnEnable() {
    Shown(moderationGo, PlayerAccount::owner && PlayerAccount::owner->IsMod());
    ModeChanged(soloTeamMode);
}

void FloorWindow::OnDisable() {
    if (!fps) return;
    if (auto* preview = fps->GetComponent<IFloorPreview>()) preview->Hide();
}

// A missing file and an unreadable one both give an empty hash, so callers need no error handling
// of their own.
std::string FloorWindow::FileHash(const std::string& path) {
    try {
        if (!MyFileManager::isExists(path)) return {};
        return MyFunc::CreateHash(MyFileManager::readFile(path));
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("Floor file unreadable: ") + e.what());
        return {};
    }
}

void FloorWindow::Show(const FloorInfo* floorInfo_f) {
    SetInfo(floorInfo_f);
    CheckMap();
    // The window stands in the place of the floors menu and of the account window.
    if (MenuWindows* windows = MenuWindows::instance.get()) {
        if (windows->lift) windows->lift->SetActive(false);
        if (windows->account) windows->account->SetActive(false);
    }
    gameObject()->SetActive(true);
}

void FloorWindow::ShowAndUpdateInfo(int id) {
    DBManager* db = DBManager::instance.get();
    if (!db) return;
    qx::Ref<FloorWindow> self = this;
    db->Post_GetAllFloorInfo(id, [self](const FloorInfo* info) {
        if (self) self->Show(info);
    });
}

// Logged out, only the offline floor with id -1 counts as the player's own; logged in, the
// account's id must equal the record's owner_id. It reads the static floorInfo, so that has to be
// set first.
bool FloorWindow::RecheckOwner() const {
    if (!floorInfo) return false;
    if (!PlayerAccount::IsLogin()) return floorInfo->id == -1;
    return PlayerAccount::GetOwnerId() == floorInfo->owner_id;
}

bool FloorWindow::OwnFloor() const { return RecheckOwner(); }

// A null record stands for the offline floor, for which a record with id -1 is made up here. After
// this call floorInfo is set in either case.
void FloorWindow::SetInfo(const FloorInfo* floorInfo_f) {
    if (floorInfo_f) {
        // A copy is kept because later steps change the record: the local preview, the cleaned
        // description and the like count are written into it.
        floorInfo = std::make_shared<FloorInfo>(*floorInfo_f);
        SetTexts(*floorInfo);
        const bool own = RecheckOwner();
        Shown(ownerGo, own);
        if (own) {
            // The service's preview is put aside before a locally saved one replaces it, so that
            // SetPreviewShelf can go back to it.
            previewShelf = floorInfo->preview;
            const std::string local = PreviewSaver::GetPreview(floorInfo->id);
            if (!local.empty()) floorInfo->preview = local;
        }
        ownerLook.clear();
        if (floorInfo->owner_id > 0)
            if (DBManager* db = DBManager::instance.get()) {
                qx::Ref<FloorWindow> self = this;
                // The answer may come after another floor was opened. If floor 5 asked and floor 8
                // is now shown, 5 does not match 8 and the look is dropped.
                const int shownId = floorInfo->id;
                db->Post_GetHeroSkin(floorInfo->owner_id, [self, shownId](const std::string* look) {
                    if (self && look && floorInfo && floorInfo->id == shownId) self->SetSkin(*look);
                });
            }
    } else {
        auto offline = std::make_shared<FloorInfo>();
        offline->id = -1;
        offline->owner_id = 0;
        offline->owner_login = "Player";
        offline->name = "Player floor";
        offline->description = "Offline floor";
        offline->preview = PreviewSaver::GetPreview(-1);
        floorInfo = offline;
        SetTexts(*floorInfo);
        Shown(likeGo, false);
        Shown(ownerGo, true);
    }
    // floorInfo must already hold the new record, because SetLoadMapInfo calls RecheckOwner to
    // choose the path. The offline floor is passed as null to get its fixed values.
    SetLoadMapInfo(floorInfo_f ? floorInfo.get() : nullptr);
    DrawPreview(floorInfo->preview);
    // A moderator sees the floor's penalty as it stands.
    if (PlayerAccount::owner && PlayerAccount::owner->IsMod())
        if (Moderation* mod = Moderation::instance.get()) mod->SetAddFloorInfo(floorInfo.get());
}

void FloorWindow::SetTexts(FloorInfo& f) {
    Put(floorId, std::to_string(f.id));
    Put(floorName, f.name);
    Put(playerName, f.owner_login);
    Put(likesText, std::to_string(f.likes_count));
    Put(downloadsText, std::to_string(f.downloads_count));
    // The service can send the word "null" for a missing description. It is cleared in the record
    // itself, not just in the label, which is why the parameter is not const.
    if (f.description == "null") f.description.clear();
    Put(description, f.description);
    Shown(likeGo, f.player_like);
}

// Own floors and other players' floors live in separate folders: floor 12 is "myfloor/12" for its
// owner and "otherfloor/12" for anyone else.
void FloorWindow::SetLoadMapInfo(const FloorInfo* f) {
    floorFileInfo = FloorFileInfo();
    if (f) {
        floorFileInfo.floor_id = f->id;
        floorFileInfo.creator = f->owner_login;
        floorFileInfo.floorName = f->name;
        floorFileInfo.name = f->name;
        floorFileInfo.path = RecheckOwner() ? OwnPath(f->id) : OtherPath(f->id);
        // A foreign floor that is still the standard one is written from the template instead of
        // being downloaded. ButtonFor offers play for that hash at once, and solo play needs the
        // file to exist.
        if (!RecheckOwner() && f->hash == MyConst::STANDART_FLOOR_HASH && !MyFileManager::isExists(floorFileInfo.path))
            MyFileManager::createFile(floorFileInfo.path, LevelUploader::TemplateFloor(), true);
    } else {
        floorFileInfo.floor_id = 0;
        floorFileInfo.creator = "Player";
        floorFileInfo.floorName = "Player floor";
        floorFileInfo.name = "Player";
        floorFileInfo.path = "myfloor/-1";
    }
    floorFileInfo.floorType = FloorType::from_lift;
}

// Own floors are never offered for download, whatever their hash, so a local edit is not
// overwritten from here. For a foreign floor, no file gives 1, a file whose hash equals the
// record's gives 0 and any other hash gives 2.
int FloorWindow::ButtonFor() const {
    if (!floorInfo) return 0;
    if (RecheckOwner()) return 0;
    if (floorInfo->hash == MyConst::STANDART_FLOOR_HASH) return 0;
    const std::string path = OtherPath(floorInfo->id);
    if (!MyFileManager::isExists(path)) return 1;
    return FileHash(path) == floorInfo->hash ? 0 : 2;
}

// Makes sure an own floor has a local file before the button is chosen. The offline floor, id -1,
// skips that step.
void FloorWindow::CheckMap() {
    if (!floorInfo) return;
    if (RecheckOwner() && floorInfo->id != -1) {
        const std::string path = OwnPath(floorInfo->id);
        try {
            if (!MyFileManager::isExists(path)) {
                const auto floors = PlayerAccount::allOwnerInfo ? PlayerAccount::allOwnerInfo->GetFloors()
                                                                : std::vector<FloorInfo>{};
                // A floor built offline becomes the account's floor only when the account has
                // exactly one floor and no local file for it yet. With no floor list loaded the
                // count is 0, so CreateMyFloor is called instead.
                if (PlayerAccount::IsLogin() && floors.size() == 1 && MyFileManager::isExists("myfloor/-1"))
                    MyFileManager::CopyFromTo("myfloor/-1", path);
                else
                    MenuScr::CreateMyFloor(std::to_string(floorInfo->id));
            }
        } catch (const std::exception& e) {
            // A failure is only logged, so the button and the upload text below are still set.
            qx::Log::Warning(std::string("Own floor not prepared: ") + e.what());
        }
    }
    SetBtn(ButtonFor());
    if (RecheckOwner() && ownerGo)
        if (auto* part = ownerGo->GetComponent<FloorOwnerUIPart>())
            part->SetUploadText(floorInfo->id == -1 || FileHash(OwnPath(floorInfo->id)) == floorInfo->hash);
}

// One state at a time: each button is switched on or off by its own comparison, so a value outside
// -1 to 2 hides all four.
void FloorWindow::SetBtn(int btn) {
    Shown(bPlay, btn == 0);
    Shown(bDownload, btn == 1);
    Shown(bUpdate, btn == 2);
    Shown(bWait, btn == -1);
}

void FloorWindow::CheckBtns() {
    if (RecheckOwner()) SetBtn(0);
}

void FloorWindow::ClkPlay() {
    if (!floorInfo) return;
    const bool own = RecheckOwner();
    if (soloTeamMode == 1) {
        if (!PlayerAccount::IsLogin()) {
            MenuScr::errorMsg("You must login to create room!");
            return;
        }
        try {
            // A room loads the floor from the "otherfloor" path, so an own floor is copied there
            // first. This comes before the window is hidden, so a failed copy leaves the player
            // here with the message.
            if (own) MyFileManager::CopyFromTo(OwnPath(floorInfo->id), OtherPath(floorInfo->id));
        } catch (const std::exception& e) {
            MenuScr::errorMsg(e.what());
            return;
        }
        gameObject()->SetActive(false);
        floorFileInfo.path = OtherPath(floorInfo->id);
        CreateRoomWindow* create = nullptr;
        if (MenuWindows* windows = MenuWindows::instance.get())
            if (windows->createRoom) create = windows->createRoom->GetComponent<CreateRoomWindow>();
        if (!create) create = CreateRoomWindow::instance.get();
        if (create) create->SetFloorInfoAndShow(floorFileInfo);
        return;
    }
    if (soloTeamMode != 0) return;
    // Solo play needs the file on disk, whatever button is showing.
    if (!MyFileManager::isExists(floorFileInfo.path)) {
        MenuScr::errorMsg("Download the floor first");
        return;
    }
    MenuScr::SetGameState(GameState::Floor);
    floorFileInfo.floorType = FloorType::from_lift;
    // The game and the loader each hold their own map info, and the loader also a path. All three
    // are set before the scene change.
    GameScr::loadMapInfo = floorFileInfo;
    SaveLoadMap::loadMapInfo = floorFileInfo;
    SaveLoadMap::loadMap = floorFileInfo.path;
    if (!own) PlayGameServices::Unlock(PlayGameServices::FOREIGN_FLOOR);
    qx::Engine* engine = gameObject()->engine();
    engine->Module<qx::NetModule>().followScenes = false;
    engine->LoadScene("LoadMap");
}

// 0 is solo and 1 is team. Any other value lights neither button, and ClkPlay then does nothing.
void FloorWindow::ModeChanged(int mode) {
    soloTeamMode = mode;
    if (soloButton) soloButton->SetColor(mode == 0 ? 1 : 0);
    if (teamButton) teamButton->SetColor(mode == 1 ? 1 : 0);
}

void FloorWindow::ClkDownload() {
    LevelUploader* up = LevelUploader::instance.get();
    if (!up || !floorInfo) return;
    qx::Ref<FloorWindow> self = this;
    up->Post_DownloadMap(*floorInfo, [self] {
        if (self) self->FileDownloadRefresh();
    }, false);
}

// The download is registered without a reply handler, so the label keeps the count SetTexts wrote.
void FloorWindow::FileDownloadRefresh() {
    MenuScr::SimpleMsg("Download is end!");
    if (floorInfo)
        if (DBManager* db = DBManager::instance.get()) db->Post_RegisterDownload(floorInfo->id, nullptr);
    SetBtn(0);
}

void FloorWindow::ClkLike() {
    DBManager* db = DBManager::instance.get();
    if (!db || !floorInfo) return;
    if (!PlayerAccount::IsLogin()) {
        MenuScr::errorMsg("log in please");
        return;
    }
    qx::Ref<FloorWindow> self = this;
    db->Post_SetLike(floorInfo->id, [self](const LikeResponse* r) {
        if (self) self->SetLike(r);
    });
}

// The total and the state come from the service's answer, nothing is counted here. They go into
// the record as well as the labels, so other readers of floorInfo see the same numbers. A null
// answer changes nothing.
void FloorWindow::SetLike(const LikeResponse* r) {
    if (!r) return;
    Put(likesText, std::to_string(r->totalLikes));
    Shown(likeGo, r->isLiked);
    if (floorInfo) {
        floorInfo->likes_count = r->totalLikes;
        floorInfo->player_like = r->isLiked;
    }
}

void FloorWindow::ClkAccountInfo() {
    AccountWindow* account = accountWindow.get();
    if (!account)
        if (MenuWindows* windows = MenuWindows::instance.get())
            account = windows->account ? windows->account->GetComponent<AccountWindow>() : nullptr;
    // The offline floor has owner_id 0 and so has no account to open.
    if (!account || !floorInfo || floorInfo->owner_id <= 0) return;
    account->Show(gameObject());
    account->SetAccountInfo(floorInfo->owner_id);
}

void FloorWindow::SetSkin(const std::string& str) {
    ownerLook = str;
    if (!fps) return;
    if (auto* preview = fps->GetComponent<IFloorPreview>()) preview->SetOwnerLook(str);
}

// Drops the local preview for the one the service sent. It is saved through PreviewSaver too,
// otherwise the next SetInfo would read the old local one again.
void FloorWindow::SetPreviewShelf() {
    if (!floorInfo) return;
    floorInfo->preview = previewShelf;
    PreviewSaver::SetPreview(floorInfo->id, previewShelf);
    DrawPreview(previewShelf);
    CheckMap();
}

void FloorWindow::UpdateModInfor(const PlayerAccountInfo& pdbi) { Put(emailText, pdbi.email); }

// Show hid both the floors menu and the account window, but only the floors menu is brought back.
void FloorWindow::ClkBack() {
    gameObject()->SetActive(false);
    if (MenuWindows* windows = MenuWindows::instance.get())
        if (windows->lift) windows->lift->SetActive(true);
}

void FloorWindow::DrawPreview(const std::string& text) {
    if (!fps) return;
    if (auto* preview = fps->GetComponent<IFloorPreview>()) preview->Show(text);
}
