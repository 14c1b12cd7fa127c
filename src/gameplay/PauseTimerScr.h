#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// The pause panel's clock: time since the level started, as minutes and two-digit seconds.
class PauseTimerScr : public qx::Component {
public:
    qx::Ref<qx::Text> text;
    void Update() override;
};
