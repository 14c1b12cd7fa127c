#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Events.h"

// Fires its events when the local hero's body enters or leaves its trigger area.
class MyEventOnTrigger : public qx::Component {
public:
    qx::SceneEvent<> onTriggerEnterEvent;
    qx::SceneEvent<> onTriggerExitEvent;

    // Whether a collider is the local hero's body (and not its hook or feet). The level
    // controller installs it; until then nothing counts as the hero.
    static inline std::function<bool(qx::Collider2D*)> isLocalHeroBody;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

private:
    static bool IsHero(qx::Collider2D* other);
};
