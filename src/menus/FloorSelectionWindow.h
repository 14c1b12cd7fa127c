#pragma once
#include <string>
#include <vector>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class Text;
class InputField;
} // namespace qx
class ListOfButtons;
class FloorMapButtonScr;
class MyUIStuffColorised;

// The published floors ten to a page: sorted and filtered by the web service, or by the players on
// each floor now; a search and a random draw.
class FloorSelectionWindow : public qx::Component {
public:
    static inline qx::Ref<FloorSelectionWindow> instance;
    static constexpr int FLOORS_ON_THE_PAGE = 10;
    // The sort mode the window orders itself: by players online.
    static constexpr int BY_PLAYERS = 2;

    int page = 0;
    int mode = -1;
    int timeMode = 0;
    qx::Ref<ListOfButtons> floorList;
    std::vector<qx::Ref<FloorMapButtonScr>> maps;
    qx::Ref<qx::GameObject> bLeft, bRight;
    qx::Ref<qx::Text> textPage;
    qx::Ref<qx::InputField> if_findMap;
    std::vector<qx::Ref<MyUIStuffColorised>> bSortList, bDayList;
    int floorsCount = 0, maxId = 0, lengthPage = 10;

    void Awake() override;
    void OnEnable() override;

    void RefreshFloorList();
    void StartCreate(const FloorsListResponse* floorInfos);
    void TryFind();
    void ShowFindResult(const FloorsListResponse* floorInfos);
    void ClkRandom();
    void LeftPage();
    void RightPage();
    void SetPage(int page_f);
    void ClkSortMode(int sortMode_f);
    void ClkTimeMode(int timeMode_f);
    void WritePlayer(const PlayerAccountInfo& pl);
    void ClkBack();

    int GetPage() const { return page; }
    int GetMode() const { return mode; }
    int GetTimeMode() const { return timeMode; }
    int FloorsOnThePage() const { return FLOORS_ON_THE_PAGE; }

    // Floor ids by the players in their rooms, most first; ties keep the order of each floor's
    // first room in the list.
    static std::vector<int> FloorsByPopulation(const std::vector<qx::NetRoomInfo>& rooms);

private:
    void Recolour();
    const std::vector<qx::NetRoomInfo>* Rooms() const;
    void WritePopulation();
};
