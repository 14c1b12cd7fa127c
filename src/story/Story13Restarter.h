#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "story/RespawnHook.h"

namespace qx {
class GameObject;
}

namespace StoryOnly {

// Switches objects back at every respawn of the hero.
class Story13Restarter : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> toEnable, toDisable;

    void OnEnable() override;
    void Refresh();

private:
    RespawnHook respawn;
};

} // namespace StoryOnly

// The boss's shadow: once set going it keeps to the hero every frame.
class Story13ShadowsOfBoss : public qx::Component {
public:
    int state = 0;

    void SetState1() { state = 1; }
    void Update() override;
};
