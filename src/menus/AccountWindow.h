#pragma once
#include <array>
#include <string>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Image;
class Text;
} // namespace qx
class ListOfButtons;
class SimpleVisualHero;

// One account of the floor-sharing service: name, floors, the likes on them; for the player's own
// account signing out and a new floor, with the rule on how many floors its likes allow.
class AccountWindow : public qx::Component {
public:
    // The likes a player needs for one more floor, by the number of floors held; ten is the end.
    static constexpr std::array<int, 10> STARS_NEED_FOR_CREATE_FLOOR{0, 0, 0, 30, 40, 60, 80, 100, 120, 15};

    static inline qx::Ref<AccountWindow> instance;

    int accountId = -1;
    qx::Ref<qx::Text> accountName, allLikes, blockText;
    qx::Ref<ListOfButtons> listOfFloors;
    qx::Ref<qx::GameObject> ownerGo, blockGo, moderationGo, lastWindow;
    // The account's hero figure (made out of sight when the window first shows one) and the image
    // that shows its picture.
    qx::Ref<SimpleVisualHero> heroSkin;
    qx::Ref<qx::Image> heroImg;
    // Where the figure stands, far from what the menu's camera sees.
    static constexpr qx::Vector3 FIGURE_AT{-1000, -700, 0};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Show(qx::GameObject* lastWindow_f);
    void SetOwnerInfo();
    // The signed-in player's own account, over the floors menu.
    void ShowOwn();
    void SetAccountInfo(int player_id);
    void PostInfo(int id_f);
    void SetInfo(const AccountAllInfo* accountAllInfo_f);
    void ClkBack();
    void ClkCreateFloor();
    void FloorCreated(const FloorInfo* floorInfo_f);
    void SignOut();

    // What covers the create-floor control: empty when a floor may be made.
    static std::string BlockReason(int floors, int likes);

private:
    void PaintFigure(const std::string& lookCode);
    bool madeFigure = false;
};

// The leading accounts of one ranking, the first three in gold, silver and bronze.
class TopListWindow : public qx::Component {
public:
    qx::Ref<AccountWindow> accountWindow;
    qx::Ref<ListOfButtons> listOfButtons;
    int mode = 0;

    void OnEnable() override { SetInfo(); }
    void SetInfo();
    void StartCreate(const PlayerAccountListResponse* list);
    void click(const PlayerAccountInfo& info);
};

// The banned accounts, page by page, for moderators.
class ModeratorWindow : public qx::Component {
public:
    qx::Ref<ListOfButtons> listOfButtons;
    qx::Ref<AccountWindow> accountWindow;
    qx::Ref<qx::Text> pageText;
    int page = 1;
    int maxPage = 1;

    void OnEnable() override { SetInfo(); }
    void SetInfo();
    void StartCreate(const PlayerAccountListResponse* list);
    void ClickPage(int arg);
    void click(const PlayerAccountInfo& info);
    void CloseRoom() {}
};
