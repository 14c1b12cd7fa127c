#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class RectTransform;
class Text;
} // namespace qx
class MyLevelButtonScr;

// A page of level buttons: the challenge levels with their solo/team switch, page arrows and
// players-online counts, or the story window, where it scrolls to the chapter to continue.
class LevelSceen : public qx::Component, public qx::NetCallbacks {
public:
    std::vector<qx::Ref<MyLevelButtonScr>> masLevelButton; // sorted by id
    qx::Ref<qx::Text> tmpMode;
    qx::Ref<qx::GameObject> bLeft, bRight;
    int st = 0; // the page: 0 down to -lastPage
    int lastPage = 4;
    qx::Ref<qx::RectTransform> contentTransform;
    std::vector<qx::Vector2> posForCont; // where the content stands for each page
    float pageTime = 0.35f;              // how long a page arrow's slide takes

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void clkSolo();
    void clkLeft();
    void clkRight();
    void ShowContinueLevel();
    // The players of each challenge level's shared solo room ("solocm" + id, mode 0).
    void SetButtonsOnlineInfo(const std::vector<qx::NetRoomInfo>& rooms);
    void ToCamera();
    void RefreshButtons() {}

    // The page that holds a story chapter of that index (0-based).
    static int PageOfChapter(int index);

    void OnRoomListUpdate(const std::vector<qx::NetRoomInfo>& changed) override;

private:
    void CollectButtons();
    void ShowMode();
    void SlideTo(int page, float seconds);
    void ShowArrows();
    qx::Routine Slide(qx::Vector2 to, float seconds);
    qx::RoutineHandle scroll;
    qx::NetSubscription sub;
};
