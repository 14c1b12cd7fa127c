#pragma once
#include <string>
#include <vector>

#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// Fires its targets when the player presses or releases a chosen control, or shows a chosen emote.
// The interface's events outlive the level, so the block holds at most one subscription and gives
// it up when it is initialised again or destroyed.
class TriggerEventPublic : public qx::Component, public ParameterHolder {
public:
    static constexpr int MAX_LISTENER_TYPE = 11;

    int listenerType = 0; // 0-5 left, right, jump, dash, hook, zoom; 6-10 emotes; 11 pause
    bool onPress = true;
    bool onRelease = false;
    std::vector<qx::Ref<qx::GameObject>> goList;
    std::vector<std::string> param;
    // expression slots: 1 onPress, 2 onRelease

    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }

    // A control's press (true) or release (false).
    void Activate(bool isPress);
    // An emote by its number: -1, 0, 1, 3, 2 stand for listener types 6 to 10.
    void ActivateWithEmote(int emote);
    bool Subscribed() const { return controlEvent != nullptr || emoteId != 0; }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

private:
    void Fire();
    void Subscribe();
    void Unsubscribe();

    qx::Event<bool>* controlEvent = nullptr;
    int controlId = 0;
    int emoteId = 0;
};
