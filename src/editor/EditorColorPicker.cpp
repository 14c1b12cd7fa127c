/*
 * Keeps one current colour and mirrors it in the swatch and sliders. Open and PickPreset set the
 * colour and move the sliders to match; OnSlider goes the other way and builds the colour from the
 * sliders. Changes by slider or preset end in Report, which calls the callback given to Open,
 * while Open itself reports nothing. Close drops that callback.
 */
#include "editor/EditorColorPicker.h"

#include "foundation/MyFunc.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

QX_COMPONENT(EditorColorPicker) {
    r.field("window", &EditorColorPicker::window)
        .field("hue", &EditorColorPicker::hue)
        .field("saturation", &EditorColorPicker::saturation)
        .field("value", &EditorColorPicker::value)
        .field("alpha", &EditorColorPicker::alpha)
        .field("swatch", &EditorColorPicker::swatch)
        .method("OnSlider", &EditorColorPicker::OnSlider)
        .method("PickPreset", &EditorColorPicker::PickPreset)
        .method("Close", &EditorColorPicker::Close);
}

void EditorColorPicker::Awake() {
    instance = this;
}

void EditorColorPicker::OnDestroy() {
    // A newer picker may already have taken the static slot; it must not be cleared when the older
    // one goes.
    if (instance.get() == this) instance = nullptr;
}

// The largest channel picks the sector of the colour circle and the other two the place within it.
// Blue (0, 0, 1) gives 0 / 1 + 4 = 4, and 4 / 6 is about 0.67. Greys have no spread and get hue 0;
// black also gets saturation 0, which avoids dividing by zero.
qx::Vector3 EditorColorPicker::ToHSV(qx::Color c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    const float d = hi - lo;
    float h = 0;
    if (d > 0) {
        if (hi == c.r)
            h = std::fmod((c.g - c.b) / d + 6.f, 6.f);
        else if (hi == c.g)
            h = (c.b - c.r) / d + 2.f;
        else
            h = (c.r - c.g) / d + 4.f;
        h /= 6.f;
    }
    return {h, hi > 0 ? d / hi : 0.f, hi};
}

void EditorColorPicker::Open(qx::Color shown, std::function<void(qx::Color)> changed) {
    color = shown;
    onChange = std::move(changed);
    if (window) window->SetActive(true);
    Show(true);
}

bool EditorColorPicker::IsOpen() const {
    return window && window->activeSelf();
}

void EditorColorPicker::Close() {
    onChange = nullptr;
    if (window) window->SetActive(false);
}

void EditorColorPicker::Show(bool moveSliders) {
    if (swatch) swatch->color = color;
    if (!moveSliders) return;
    const qx::Vector3 hsv = ToHSV(color);
    syncing = true;
    if (hue) hue->SetValueWithoutNotify(hsv.x);
    if (saturation) saturation->SetValueWithoutNotify(hsv.y);
    if (value) value->SetValueWithoutNotify(hsv.z);
    if (alpha) alpha->SetValueWithoutNotify(color.a);
    syncing = false;
}

void EditorColorPicker::Report() {
    if (onChange) {
        // The receiver may open the picker again for another colour: keep ours for the call.
        const auto call = onChange;
        call(color);
    }
}

void EditorColorPicker::OnSlider(float) {
    if (syncing) return;
    // A slider that is not set falls back to hue 0, saturation 0, value 1 and alpha 1.
    qx::Color c = qx::Color::HSVToRGB(hue ? hue->value : 0, saturation ? saturation->value : 0, value ? value->value : 1);
    c.a = alpha ? alpha->value : 1;
    color = c;
    // The sliders stay where the player put them. Moving them from the colour would throw the hue
    // back to 0 as soon as the saturation reached 0.
    Show(false);
    Report();
}

void EditorColorPicker::PickPreset(std::string hex) {
    color = MyFunc::ToColor(hex);
    Show(true);
    Report();
}
