#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <functional>
#include <string>

namespace qx {
class Graphic;
class Slider;
} // namespace qx

// The editor's colour picker: one window that a value row or the edit panel opens for a colour.
// Hue, saturation, value and alpha sliders, a row of ready colours and a swatch; each change by the
// player goes to whoever opened it, and only then (showing a colour reports nothing).
class EditorColorPicker : public qx::Component {
public:
    static inline qx::Ref<EditorColorPicker> instance;

    qx::Ref<qx::GameObject> window;
    qx::Ref<qx::Slider> hue, saturation, value, alpha;
    qx::Ref<qx::Graphic> swatch;

    void Awake() override;
    void OnDestroy() override;

    // Shows the window with `shown`; the player's changes go to `changed` until it is opened again or
    // closed.
    void Open(qx::Color shown, std::function<void(qx::Color)> changed);
    bool IsOpen() const;
    qx::Color Current() const { return color; }
    // Bound to the sliders.
    void OnSlider(float);
    // Bound to the ready colours: "RRGGBB" or "RRGGBBAA".
    void PickPreset(std::string hex);
    void Close();

    // Hue, saturation and value of a colour, each from 0 to 1.
    static qx::Vector3 ToHSV(qx::Color c);

private:
    void Show(bool moveSliders);
    void Report();
    qx::Color color = qx::Color::white();
    std::function<void(qx::Color)> onChange;
    bool syncing = false;
};
