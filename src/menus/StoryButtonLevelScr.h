#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class Text;
} // namespace qx

// A chapter button of the story window: locked beyond the chapters completed, starred when the
// chapter's star was found, highlighted when it is the chapter to continue.
class StoryButtonLevelScr : public qx::Component {
public:
    int id = 0; // the chapter index; addToId is added at creation
    int addToId = 0;
    qx::Ref<qx::GameObject> tmpGo; // whose text is the label (else the second child's)
    qx::Ref<qx::Text> players;
    qx::Ref<qx::GameObject> bgImg, starImg;

    void Awake() override;
    void click();
    void SetPlayers(int n);
    // keep false: the chapter to continue, in the highlight colour over its background.
    void SetColor(bool keep);
    void ChangeText();

    qx::Text* Label() const { return label.get(); }

private:
    qx::Ref<qx::Text> label;
};

// The chapter buttons under it and their players-online counts (rooms "story_" + chapter level).
class PopulationOfRooms : public qx::Component, public qx::NetCallbacks {
public:
    std::vector<qx::Ref<StoryButtonLevelScr>> buttons;

    void Awake() override;
    void OnDestroy() override;
    void SetButtonsOnlineInfo(const std::vector<qx::NetRoomInfo>& rooms);
    void OnRoomListUpdate(const std::vector<qx::NetRoomInfo>& changed) override;

private:
    qx::NetSubscription sub;
};
