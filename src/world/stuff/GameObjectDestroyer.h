#pragma once
#include "platform/Component.h"

// An area that removes every loose dynamic body falling into it (the player's own things excepted).
class GameObjectDestroyer : public qx::Component {
public:
    void OnTriggerEnter2D(qx::Collider2D* other) override;
};
