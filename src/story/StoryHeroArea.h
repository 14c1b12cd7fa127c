#pragma once
#include "platform/Component.h"
#include "platform/Events.h"

// A trigger area of a chapter that answers the local hero's body only (not its hook or feet, not
// bots or other players): the terminal of a puzzle, the step before a gate.
class StoryHeroArea : public qx::Component {
public:
    qx::SceneEvent<> onEnter;
    qx::SceneEvent<> onExit;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
};
