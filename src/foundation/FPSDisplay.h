#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class ScreenDrawList;
}

// The frame-rate display: one per run, hidden until a tap at the top centre of the screen, a
// smoothed frame time sampled every fourth frame.
class FPSDisplay : public qx::Component {
public:
    static inline qx::Ref<FPSDisplay> instance;

    float deltaTime = 0;
    bool disable = true;
    int cadr = 4;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The label as drawn on a screen of the given size: its rectangle's height, font size and text.
    struct Label {
        int height = 0, fontSize = 0;
        std::string text;
    };
    Label LabelFor(int screenHeight) const;
    void Draw(qx::ScreenDrawList& list) const;

private:
    int overlay = -1;
};
