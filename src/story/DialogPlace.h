#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MyEvents.h"
#include "gameplay/IDialog.h"
#include "gameplay/IUsable.h"
#include "platform/Component.h"

namespace qx {
class Collider2D;
class Sprite;
} // namespace qx

// An area that shows its dialogue while the hero stands in it. The hero counts once however many of
// its colliders are inside; the dialogue opens and closes a tenth of a second after it came or left,
// so a hero on the edge does not flicker it.
class DialogPlace : public qx::Component, public IDialog, public IUsable {
public:
    static constexpr float SHOW_DELAY = 0.1f;

    std::vector<std::string> text{""};
    bool isKey = false;
    std::vector<std::shared_ptr<qx::Sprite>> faceMas;
    int step = 0;
    int showType = 1; // 1: starts again from the first line whenever it ends or is hidden
    int col_count = 0;
    bool isActive = false;
    bool playSound = false;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    std::vector<std::string> GetText() override { return text; }
    std::optional<std::vector<std::shared_ptr<qx::Sprite>>> GetFace() override;
    void ShowId(int) override {}
    int GetDialogStep() override;
    void AddStep() override { ++step; }
    void DialogEnd() override;

    void StartUse() override {}
    void StopUse() override;

    void show();
    void hide();
};

// Fires its events when a dialogue source reaches a given line (bound to the source's line event).
class DialogEventsOnId : public qx::Component {
public:
    int step = -1; // below 0: any line
    float waitTime = 0;
    bool isOnce = true;
    bool done = false;
    qx::SceneEvent<> events;

    void DoIt(int line);
    void DoNow();
};
