#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Image;
class Text;
} // namespace qx

// The coin counter: flashes up with the new count when a coin is taken, then fades out.
class GameCoinPanelScr : public qx::Component {
public:
    qx::Ref<qx::Text> text;
    qx::Ref<qx::Image> sprite;
    int counter = 0;

    static constexpr float SHOW_TIME = 1.f;
    static constexpr float FADE_PER_STEP = 0.02f;

    void Show();
    void Vanish();
};
