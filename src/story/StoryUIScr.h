#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class ScreenBridge;
namespace qx {
class GameObject;
}

// A chapter's interface: the chapter's title shown at its start, the mark that progress was saved,
// and the screen transition into the next chapter or back to the menu.
class StoryUIScr : public qx::Component {
public:
    static constexpr float SAVED_MARK_TIME = 2.f;
    static constexpr float NEXT_DELAY = 0.8f;
    static constexpr float MENU_DELAY = 1.f;
    static constexpr int MENU_SCENE = 1;

    static inline qx::Ref<StoryUIScr> instance;

    qx::Ref<qx::GameObject> text;
    qx::Ref<ScreenBridge> screenBridge;
    qx::Ref<qx::GameObject> saveMoveGo;

    void Awake() override;
    void Start() override;

    void SaveMoveGo();
    void CloseSMG();
    // Covers the screen, then loads the scene after this one in build order (the start-up scene
    // after the last).
    void TransactionNext();
    void goNext();
    // The build index goNext loads after `current`: the next scene, the menu when that scene is not
    // made yet, the start-up scene after the last.
    static int NextScene(const std::vector<std::string>& order, int current,
                         const std::function<bool(const std::string&)>& exists);
    void TransactionMenu();
    void goMenu();
};
