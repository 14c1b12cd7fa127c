/*
 * Shows one account with its floors, likes and hero figure, and fills the two account lists that
 * lead to it. A click on a list row goes through OpenAccountOver: Show hides the calling window
 * and remembers it, then SetAccountInfo posts a request whose reply lands in SetInfo. ClkBack
 * reverses Show by bringing back the remembered window, the lift menu or both. Who is signed in
 * comes from the statics of PlayerAccount, and FloorCreated adds a new floor to the data held
 * there.
 */
#include "menus/AccountWindow.h"

#include <algorithm>

#include "menus/AccountsButtonScr.h"
#include "menus/FloorMapButtonScr.h"
#include "menus/FloorWindow.h"
#include "menus/HeroFigure.h"
#include "menus/ListOfButtons.h"
#include "menus/MenuLift.h"
#include "menus/MenuScr.h"
#include "menus/MenuWindows.h"
#include "online/DBManager.h"
#include "menus/Moderation.h"
#include "online/PlayerAccount.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Registry.h"
#include "menus/SimpleVisualHero.h"
#include "platform/ui/Text.h"

QX_COMPONENT(AccountWindow) {
    r.field("accountName", &AccountWindow::accountName)
        .field("allLikes", &AccountWindow::allLikes)
        .field("blockText", &AccountWindow::blockText)
        .field("listOfFloors", &AccountWindow::listOfFloors)
        .field("ownerGo", &AccountWindow::ownerGo)
        .field("blockGo", &AccountWindow::blockGo)
        .field("moderationGo", &AccountWindow::moderationGo)
        .field("heroSkin", &AccountWindow::heroSkin)
        .field("heroImg", &AccountWindow::heroImg)
        .method("SetOwnerInfo", &AccountWindow::SetOwnerInfo)
        .method("ShowOwn", &AccountWindow::ShowOwn)
        .method("ClkBack", &AccountWindow::ClkBack)
        .method("ClkCreateFloor", &AccountWindow::ClkCreateFloor)
        .method("SignOut", &AccountWindow::SignOut);
}

QX_COMPONENT(TopListWindow) {
    r.field("accountWindow", &TopListWindow::accountWindow)
        .field("listOfButtons", &TopListWindow::listOfButtons)
        .field("mode", &TopListWindow::mode)
        .method("SetInfo", &TopListWindow::SetInfo);
}

QX_COMPONENT(ModeratorWindow) {
    r.field("listOfButtons", &ModeratorWindow::listOfButtons)
        .field("accountWindow", &ModeratorWindow::accountWindow)
        .field("pageText", &ModeratorWindow::pageText)
        .method("SetInfo", &ModeratorWindow::SetInfo)
        .method("ClickPage", &ModeratorWindow::ClickPage)
        .method("CloseRoom", &ModeratorWindow::CloseRoom);
}

namespace {
void Put(const qx::Ref<qx::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
void Shown(const qx::Ref<qx::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
bool ModSignedIn() { return PlayerAccount::owner && PlayerAccount::owner->IsMod(); }

// Fills a list of accounts whose rows open the account window over `from`.
template <class W> void FillAccounts(W& window, const PlayerAccountListResponse& list) {
    if (!window.listOfButtons) return;
    // A reply without any account vector counts as an empty list, not as an error.
    window.listOfButtons->CreateList(list.playerAccountInfos.value_or(std::vector<PlayerAccountInfo>{}));
    // W needs a listOfButtons and a click taking PlayerAccountInfo. The handler holds a Ref,
    // tested on each click, and not a bare reference to the window.
    qx::Ref<W> self = &window;
    window.listOfButtons->template AddOnClick<PlayerAccountInfo>([self](const PlayerAccountInfo& info) {
        if (self) self->click(info);
    });
}

void OpenAccountOver(qx::Component& from, const qx::Ref<AccountWindow>& accountWindow, int id) {
    if (!accountWindow) return;
    // Show goes first: it activates the window, whose OnEnable resets the owner and moderation
    // parts, and only then is the account asked for.
    accountWindow->Show(from.gameObject());
    accountWindow->SetAccountInfo(id);
}
} // namespace

// With 3 floors the table asks for 30 likes: 12 likes give "12 / 30", while exactly 30 give an
// empty text and the floor is allowed. The test for more than 9 floors also keeps the index inside
// the ten entries, and the max does the same for a negative count.
std::string AccountWindow::BlockReason(int floors, int likes) {
    if (floors > 9) return qx::Localization::GetText("menu_max_floors");
    const int need = STARS_NEED_FOR_CREATE_FLOOR[static_cast<size_t>(std::max(floors, 0))];
    if (likes < need) return std::to_string(likes) + " / " + std::to_string(need);
    return {};
}

void AccountWindow::Awake() { instance = this; }

void AccountWindow::OnDestroy() {
    // A figure made for the window goes with it.
    if (madeFigure && heroSkin) gameObject()->engine()->Destroy(heroSkin->gameObject());
}

// The figure is made once and repainted for later accounts. madeFigure records that this window
// made it, which OnDestroy relies on; a heroSkin assigned beforehand leaves the flag false and is
// not destroyed with the window.
void AccountWindow::PaintFigure(const std::string& lookCode) {
    if (!heroSkin) {
        heroSkin = HeroFigure::Make(*gameObject()->engine(), FIGURE_AT);
        madeFigure = true;
    }
    if (heroSkin) HeroFigure::Show(*heroSkin, lookCode, heroImg.get());
}

// The owner controls stay hidden until an account turns out to be the player's own. The moderation
// part is decided anew on each opening, as the signed-in player may have changed.
void AccountWindow::OnEnable() {
    Shown(ownerGo, false);
    Shown(moderationGo, ModSignedIn());
}

// A null lastWindow_f is allowed and means there is no window to return to; ClkBack then leads to
// the lift menu alone. The lift is hidden in either case.
void AccountWindow::Show(qx::GameObject* lastWindow_f) {
    lastWindow = lastWindow_f;
    if (lastWindow_f) lastWindow_f->SetActive(false);
    if (MenuWindows* windows = MenuWindows::instance.get())
        if (windows->lift) windows->lift->SetActive(false);
    gameObject()->SetActive(true);
}

// The order matters on a hidden window: activating it runs OnEnable, which hides ownerGo, and
// SetOwnerInfo then shows it again.
void AccountWindow::ShowOwn() {
    Show(nullptr);
    SetOwnerInfo();
}

// The stored account paints the figure and shows the owner controls at once; the posted request
// brings the name, floors and likes through SetInfo. Without stored account data nothing is asked
// or changed.
void AccountWindow::SetOwnerInfo() {
    if (!PlayerAccount::allOwnerInfo || !PlayerAccount::allOwnerInfo->playerAccountInfo) return;
    PostInfo(PlayerAccount::allOwnerInfo->playerAccountInfo->id);
    PaintFigure(PlayerAccount::allOwnerInfo->playerAccountInfo->hero_skin);
    Shown(ownerGo, true);
}

// The owner controls go away for whichever account is asked for; SetInfo shows them again if the
// reply is the signed-in player's own account.
void AccountWindow::SetAccountInfo(int player_id) {
    PostInfo(player_id);
    Shown(ownerGo, false);
}

void AccountWindow::PostInfo(int id_f) {
    DBManager* db = DBManager::instance.get();
    if (!db) return;
    qx::Ref<AccountWindow> self = this;
    db->Post_GetAllAccountInfo(id_f, [self](const AccountAllInfo* info) {
        if (self) self->SetInfo(info);
    });
}

// A null reply or one without an account leaves the window showing what it had.
void AccountWindow::SetInfo(const AccountAllInfo* info) {
    if (!info || !info->playerAccountInfo) return;
    const PlayerAccountInfo& account = *info->playerAccountInfo;
    // Without a login there is no owner id to compare with, so ownerGo keeps the state it had.
    if (PlayerAccount::IsLogin()) Shown(ownerGo, account.id == PlayerAccount::GetOwnerId());
    Put(accountName, account.name);
    accountId = account.id;
    const std::vector<FloorInfo> floors = info->GetFloors();
    int total = 0;
    if (!floors.empty()) {
        if (listOfFloors) listOfFloors->CreateList(floors);
        // The sum serves both the likes label and the floor rule: floors with 10, 5 and 7 likes
        // make 3 floors and 22 likes, so the block text reads "22 / 30".
        for (const FloorInfo& f : floors) total += f.likes_count;
        const std::string block = BlockReason(static_cast<int>(floors.size()), total);
        Shown(blockGo, !block.empty());
        Put(blockText, block);
    } else {
        // No floors means no block, which agrees with the table: its entry for 0 floors asks for 0
        // likes.
        Shown(blockGo, false);
        if (listOfFloors) listOfFloors->ClearList();
    }
    Put(allLikes, std::to_string(total));
    PaintFigure(account.hero_skin);
    if (ModSignedIn())
        if (Moderation* mod = Moderation::instance.get()) mod->Post_GetAccountInfoForAdminById(account.id);
}

// Coming from a FloorWindow, the lift menu stays hidden and that window is shown again with its
// current floorInfo. Coming from another window, both it and the lift return; with none
// remembered, only the lift does.
void AccountWindow::ClkBack() {
    qx::GameObject* last = lastWindow.get();
    FloorWindow* fw = last ? last->GetComponent<FloorWindow>() : nullptr;
    if (!fw)
        if (MenuWindows* windows = MenuWindows::instance.get())
            if (windows->lift) windows->lift->SetActive(true);
    if (last) last->SetActive(true);
    if (fw) fw->Show(FloorWindow::floorInfo.get());
    // Forgetting the window keeps a later ClkBack from reopening one that belongs to an earlier
    // visit.
    lastWindow = nullptr;
    gameObject()->SetActive(false);
}

void AccountWindow::ClkCreateFloor() {
    DBManager* db = DBManager::instance.get();
    if (!db) return;
    qx::Ref<AccountWindow> self = this;
    db->Post_CreateNewFloor([self](const FloorInfo* info) {
        if (self) self->FloorCreated(info);
    });
}

// Null or an id of 0 or less means no floor was made, and the window stays open unchanged.
void AccountWindow::FloorCreated(const FloorInfo* info) {
    if (!info || info->id <= 0) return;
    gameObject()->SetActive(false);
    MenuScr::CreateMyFloor(std::to_string(info->id));
    // The account's floors now hold the new one, so the own-floor button finds it.
    if (PlayerAccount::allOwnerInfo) {
        auto& list = PlayerAccount::allOwnerInfo->floorsListResponse;
        // Both levels are optional and may be empty for a player without floors, so each is
        // created before the push, which stores a copy of the new floor.
        if (!list) list.emplace();
        if (!list->floors) list->floors.emplace();
        list->floors->push_back(*info);
    }
    if (MenuWindows* windows = MenuWindows::instance.get())
        if (windows->floor)
            if (auto* fw = windows->floor->GetComponent<FloorWindow>()) fw->Show(info);
}

// Leaving through ClkBack returns the player to wherever the account window was opened from.
void AccountWindow::SignOut() {
    if (PlayerAccount* account = PlayerAccount::instance.get()) account->ClearOwner();
    Shown(ownerGo, false);
    if (MenuLift* lift = MenuLift::instance.get()) lift->ChangeLoginButton();
    ClkBack();
}

void TopListWindow::SetInfo() {
    DBManager* db = DBManager::instance.get();
    if (!db) return;
    qx::Ref<TopListWindow> self = this;
    db->Post_GetTopPlayersBy(mode, [self](const PlayerAccountListResponse* list) {
        if (self) self->StartCreate(list);
    });
}

void TopListWindow::StartCreate(const PlayerAccountListResponse* list) {
    if (!list || !listOfButtons) return;
    FillAccounts(*this, *list);
    // The rows are read after FillAccounts, which creates them. The loop stops at three or at the
    // row count, so two accounts get only gold and silver; a row without AccountsButtonScr is
    // skipped and its colour is not passed on.
    const auto& rows = listOfButtons->GetList();
    for (size_t i = 0; i < rows.size() && i < 3; ++i)
        if (rows[i])
            if (auto* row = rows[i]->GetComponent<AccountsButtonScr>()) row->SetColorType(static_cast<int>(i));
}

void TopListWindow::click(const PlayerAccountInfo& info) { OpenAccountOver(*this, accountWindow, info.id); }

// page is a member and is not reset on enabling, so reopening the window asks for the page last
// viewed.
void ModeratorWindow::SetInfo() {
    Moderation* mod = Moderation::instance.get();
    if (!mod) return;
    qx::Ref<ModeratorWindow> self = this;
    mod->Post_GetBannedAccounts(page, [self](const PlayerAccountListResponse* list) {
        if (self) self->StartCreate(list);
    });
}

void ModeratorWindow::StartCreate(const PlayerAccountListResponse* list) {
    if (!list) return;
    FillAccounts(*this, *list);
    // A total of 0 pages still counts as one, so the label reads "1/1" and not "1/0".
    maxPage = std::max(1, list->pagination.total_pages);
    Put(pageText, std::to_string(page) + "/" + std::to_string(maxPage));
}

// arg is a step, not a page number: on page 3 of 4 a step of 5 gives 8, clamped to 4. The label
// shows the bare page until the reply reaches StartCreate, which adds the page count. The request
// is sent even when clamping leaves the page unchanged.
void ModeratorWindow::ClickPage(int arg) {
    page = std::clamp(page + arg, 1, std::max(1, maxPage));
    Put(pageText, std::to_string(page));
    SetInfo();
}

void ModeratorWindow::click(const PlayerAccountInfo& info) { OpenAccountOver(*this, accountWindow, info.id); }
