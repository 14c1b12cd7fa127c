#pragma once
#include "platform/Component.h"

namespace qx {
class Collider2D;
}

// The level's star: the local hero takes it, the level controller tells the room and, outside story
// chapters, adds team lives.
class StarScr : public qx::Component {
public:
    bool flag = false; // taken

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void Disable();
};
