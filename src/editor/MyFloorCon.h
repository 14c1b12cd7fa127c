#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string_view>

// Editing one of the player's own floors (a map under "myfloor/"): the floor keeps its name, so the
// rename button is hidden, and a save marks the local file as not yet published.
class MyFloorCon : public qx::Component {
public:
    static inline bool activ = false;
    // Set by a save of an own floor; the floor window reads and clears it after an upload.
    static inline bool saveAndNotLoad = false;
    qx::Ref<qx::GameObject> nameButton;

    static bool IsOwnFloor(std::string_view map);
    // The editor opened `map`.
    static void Opened(std::string_view map);
    // The edited map was written.
    static void Saved();

    void OnEnable() override;

private:
    bool enabledBefore = false;
};
