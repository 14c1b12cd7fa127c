#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Image;
class Slider;
} // namespace qx

// A colour picker of the customisation windows: a slider per channel (alpha only where the panel
// has one), a row of ready colours and a swatch. Every change by the player raises onColorChanged.
class ColorPickerScr : public qx::Component {
public:
    qx::Ref<qx::Slider> red, green, blue, alpha;
    qx::Ref<qx::Image> preview;
    qx::SceneEvent<qx::Color> onColorChanged;

    qx::Color CurrentColor() const { return color; }
    // Shows the colour without raising the event.
    void SetColor(qx::Color c);

    // Bound to the sliders' changes.
    void OnSlider(float);
    // Bound to the ready colours: a colour text.
    void PickPreset(std::string text);
    void Start() override;

private:
    void Show();
    qx::Color color = qx::Color::white();
    bool syncing = false;
};
