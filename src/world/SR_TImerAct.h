#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/ITimerAct.h"

namespace qx {
class Sprite;
class SpriteRenderer;
} // namespace qx

// Steps a sprite through a set of pictures, one per tick, round and round.
class SR_TImerAct : public qx::Component, public ITimerAct {
public:
    qx::Ref<qx::SpriteRenderer> sr;
    std::vector<std::shared_ptr<qx::Sprite>> sprites;
    int index = 0; // the next picture

    void Awake() override;
    void Act() override;
    void Stop() override {}
};
