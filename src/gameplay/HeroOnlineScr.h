#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// On a hero copy: a copy of its nickname label that follows the hero 1 unit above it.
class HeroOnlineScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> nickName; // the label to copy
    qx::Ref<qx::GameObject> label;    // the copy

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};
