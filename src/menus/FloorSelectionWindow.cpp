/*
 * Lists published floors page by page. The stored page, sort mode and time mode decide what
 * RefreshFloorList asks for, and the answer goes to StartCreate, which writes the page line, fills
 * the rows and then adds the players found in the network room list. Search and random draw skip
 * those settings but end in StartCreate too. A handler must change the settings before it calls
 * RefreshFloorList, because the request is made from the stored values.
 */
#include "menus/FloorSelectionWindow.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "menus/FloorMapButtonScr.h"
#include "menus/ListOfButtons.h"
#include "menus/MenuLift.h"
#include "menus/MenuScr.h"
#include "menus/MyUIStuffColorised.h"
#include "menus/PopulationOfLIftRoom.h"
#include "online/DBManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

QX_COMPONENT(FloorSelectionWindow) {
    r.field("floorList", &FloorSelectionWindow::floorList)
        .field("bLeft", &FloorSelectionWindow::bLeft)
        .field("bRight", &FloorSelectionWindow::bRight)
        .field("textPage", &FloorSelectionWindow::textPage)
        .field("if_findMap", &FloorSelectionWindow::if_findMap)
        .field("bSortList", &FloorSelectionWindow::bSortList)
        .field("bDayList", &FloorSelectionWindow::bDayList)
        .method("RefreshFloorList", &FloorSelectionWindow::RefreshFloorList)
        .method("TryFind", &FloorSelectionWindow::TryFind)
        .method("ClkRandom", &FloorSelectionWindow::ClkRandom)
        .method("LeftPage", &FloorSelectionWindow::LeftPage)
        .method("RightPage", &FloorSelectionWindow::RightPage)
        .method("SetPage", &FloorSelectionWindow::SetPage)
        .method("ClkSortMode", &FloorSelectionWindow::ClkSortMode)
        .method("ClkTimeMode", &FloorSelectionWindow::ClkTimeMode)
        .method("ClkBack", &FloorSelectionWindow::ClkBack);
}

namespace {
// The floor id of a floor room's "map" property, or nothing.
std::optional<int> FloorOfRoom(const qx::NetRoomInfo& room) {
    // The property must be the floor prefix followed by a whole number and nothing else: prefix
    // plus "12" gives 12, while "12a" stops the parse before the end and gives nothing. The prefix
    // alone fails the size test.
    auto it = room.props.find("map");
    if (it == room.props.end()) return std::nullopt;
    const std::string map = it->second.asString();
    const std::string_view prefix = PopulationOfLIftRoom::FLOOR_ROOM;
    if (map.size() <= prefix.size() || !map.starts_with(prefix)) return std::nullopt;
    int id = 0;
    const char* end = map.data() + map.size();
    auto [p, ec] = std::from_chars(map.data() + prefix.size(), end, id);
    if (ec != std::errc() || p != end) return std::nullopt;
    return id;
}
} // namespace

// Rooms of one floor are summed before sorting. Rooms for floors 7, 3, 7 and 9 with 2, 5, 1 and 3
// players give the totals 3, 5 and 3 for floors 7, 3 and 9, and so the result 3, 7, 9.
std::vector<int> FloorSelectionWindow::FloorsByPopulation(const std::vector<qx::NetRoomInfo>& rooms) {
    std::vector<int> order;
    std::map<int, int> players;
    for (const auto& room : rooms) {
        if (room.removed) continue;
        const auto id = FloorOfRoom(room);
        if (!id) continue;
        if (!players.contains(*id)) order.push_back(*id);
        players[*id] += room.playerCount;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return players[a] > players[b]; });
    return order;
}

void FloorSelectionWindow::Awake() { instance = this; }

// Page and modes are not reset here, so the window reopens where it was left, with the rows asked
// for again.
void FloorSelectionWindow::OnEnable() {
    if (if_findMap) if_findMap->SetTextWithoutNotify("");
    Recolour();
    RefreshFloorList();
}

// Points into the network module's own list, so callers read it at once and do not keep it; null
// when there is no engine.
const std::vector<qx::NetRoomInfo>* FloorSelectionWindow::Rooms() const {
    qx::Engine* engine = gameObject()->engine();
    if (!engine) return nullptr;
    return &qx::NetModule::Of(*engine).RoomList();
}

void FloorSelectionWindow::RefreshFloorList() {
    DBManager* db = DBManager::instance.get();
    if (!db) return;
    qx::Ref<FloorSelectionWindow> self = this;
    auto reply = [self](const FloorsListResponse* r) {
        if (self) self->StartCreate(r);
    };
    // This order is worked out here from the room list, and the service is only asked for the
    // floors by id. Neither page nor timeMode goes into that request.
    if (mode == BY_PLAYERS) {
        const auto* rooms = Rooms();
        const std::vector<int> ids = rooms ? FloorsByPopulation(*rooms) : std::vector<int>{};
        // Nobody plays a floor now: an empty page, without asking.
        if (ids.empty()) {
            const FloorsListResponse none;
            StartCreate(&none);
            return;
        }
        db->Post_GetFloorListByIdList(ids, reply);
        return;
    }
    db->Post_RefreshAllFloorsBy({.page = page, .pageSize = FLOORS_ON_THE_PAGE, .sortMode = mode, .timeMode = timeMode},
                                reply);
}

// The page counts from zero and is taken from the answer, not from what was asked. With
// current_page 2 of 5 the line reads "3 / 5" and both arrows show; with total_pages 0 it reads "1
// / 1" and both are hidden.
void FloorSelectionWindow::StartCreate(const FloorsListResponse* r) {
    if (!r) return;
    page = std::max(0, r->pagination.current_page);
    // An empty list is still one page.
    const int pages = std::max(1, r->pagination.total_pages);
    if (textPage) textPage->text = std::to_string(page + 1) + " / " + std::to_string(pages);
    if (bLeft) bLeft->SetActive(page != 0);
    if (bRight) bRight->SetActive(page < pages - 1);
    maps.clear();
    if (floorList) {
        floorList->CreateList(r->floors.value_or(std::vector<FloorInfo>{}));
        for (const auto& row : floorList->GetList())
            if (row)
                if (auto* b = row->GetComponent<FloorMapButtonScr>()) maps.emplace_back(b);
    }
    WritePopulation();
}

// Every row is cleared before any players are added, because a floor with several rooms gets one
// AddPlayers call for each of them.
void FloorSelectionWindow::WritePopulation() {
    const auto* rooms = Rooms();
    if (!rooms) return;
    for (const auto& row : maps)
        if (row) row->Clear();
    for (const auto& room : *rooms) {
        if (room.removed) continue;
        const auto id = FloorOfRoom(room);
        if (!id) continue;
        for (const auto& row : maps)
            if (row && row->GetId() == *id) row->AddPlayers(room.playerCount);
    }
}

void FloorSelectionWindow::TryFind() {
    DBManager* db = DBManager::instance.get();
    if (!db) return;
    qx::Ref<FloorSelectionWindow> self = this;
    db->Post_FindFloor(if_findMap ? if_findMap->text : std::string(), [self](const FloorsListResponse* r) {
        if (self) self->ShowFindResult(r);
    });
}

// A search that finds nothing leaves the present rows and page as they are.
void FloorSelectionWindow::ShowFindResult(const FloorsListResponse* r) {
    if (!r || !r->floors || r->floors->empty()) {
        MenuScr::SimpleMsg("Floor not exist");
        return;
    }
    StartCreate(r);
}

void FloorSelectionWindow::ClkRandom() {
    DBManager* db = DBManager::instance.get();
    if (!db) return;
    qx::Ref<FloorSelectionWindow> self = this;
    db->Post_GetRandomFloor([self](const FloorsListResponse* r) {
        if (self) self->StartCreate(r);
    });
}

void FloorSelectionWindow::LeftPage() {
    page = std::max(page - 1, 0);
    RefreshFloorList();
}

// There is no upper limit here: StartCreate hides the right arrow on the last page and takes the
// page number from the answer.
void FloorSelectionWindow::RightPage() {
    page = std::max(page + 1, 0);
    RefreshFloorList();
}

void FloorSelectionWindow::SetPage(int page_f) { page = std::max(page_f, 0); }

// Pressing the mode already chosen switches sorting off (-1), which Recolour shows as no button
// lit.
void FloorSelectionWindow::ClkSortMode(int sortMode_f) {
    page = 0;
    mode = sortMode_f == mode ? -1 : sortMode_f;
    Recolour();
    RefreshFloorList();
}

// The time filter is not part of the players-online request, so choosing one leaves that mode for
// mode 0. Unlike the sort buttons, a second press does not switch it off.
void FloorSelectionWindow::ClkTimeMode(int timeMode_f) {
    if (mode == BY_PLAYERS) mode = 0;
    page = 0;
    timeMode = timeMode_f;
    Recolour();
    RefreshFloorList();
}

void FloorSelectionWindow::Recolour() {
    auto paint = [](std::vector<qx::Ref<MyUIStuffColorised>>& list, int active) {
        for (auto& b : list)
            if (b) b->SetColor(0);
        if (active >= 0 && active < static_cast<int>(list.size()) && list[static_cast<size_t>(active)])
            list[static_cast<size_t>(active)]->SetColor(1);
    };
    paint(bSortList, mode);
    paint(bDayList, timeMode);
}

void FloorSelectionWindow::WritePlayer(const PlayerAccountInfo& pl) {
    if (if_findMap) if_findMap->SetTextWithoutNotify(std::to_string(pl.id));
}

void FloorSelectionWindow::ClkBack() {
    gameObject()->SetActive(false);
    if (MenuLift* lift = MenuLift::instance.get()) lift->gameObject()->SetActive(true);
}
