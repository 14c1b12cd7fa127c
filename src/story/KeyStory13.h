#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/KeyScr.h"

namespace qx {
class Transform;
}

namespace StoryOnly {

// Chapter 13's key: an ordinary key that, when its chapter state is 0, goes back at a restart or
// respawn to where it hung at the start, under the object it hung from.
class KeyStory13 : public KeyScr {
public:
    int bossState = 0;
    qx::Vector3 startLocalPos;
    qx::Ref<qx::Transform> startParent;

    void Awake() override;
    void Refresh() override;
};

} // namespace StoryOnly
