/*
 * Keeps one colour in step between the sliders, the swatch and the listeners. OnSlider reads the
 * colour back from the sliders and PickPreset parses it from a text; both raise onColorChanged,
 * while SetColor only redraws.
 */
#include "menus/ColorPickerScr.h"

#include "menus/HeroSkinAndBodyColor.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

QX_COMPONENT(ColorPickerScr) {
    r.field("red", &ColorPickerScr::red)
        .field("green", &ColorPickerScr::green)
        .field("blue", &ColorPickerScr::blue)
        .field("alpha", &ColorPickerScr::alpha)
        .field("preview", &ColorPickerScr::preview)
        .field("onColorChanged", &ColorPickerScr::onColorChanged)
        .method("OnSlider", &ColorPickerScr::OnSlider)
        .method("PickPreset", &ColorPickerScr::PickPreset);
}

void ColorPickerScr::Start() {
    Show();
}

void ColorPickerScr::SetColor(qx::Color c) {
    color = c;
    Show();
}

void ColorPickerScr::Show() {
    // While the sliders are set one by one, this flag makes OnSlider return early, so a
    // half-updated set of values cannot overwrite the colour or raise the event.
    syncing = true;
    if (red) red->SetValueWithoutNotify(color.r);
    if (green) green->SetValueWithoutNotify(color.g);
    if (blue) blue->SetValueWithoutNotify(color.b);
    if (alpha) alpha->SetValueWithoutNotify(color.a);
    syncing = false;
    if (preview) preview->color = color;
}

void ColorPickerScr::OnSlider(float) {
    if (syncing) return;
    // All sliders are read whichever one moved, so one handler serves them all. A channel without
    // a slider keeps its value.
    if (red) color.r = red->value;
    if (green) color.g = green->value;
    if (blue) color.b = blue->value;
    if (alpha) color.a = alpha->value;
    if (preview) preview->color = color;
    onColorChanged.Invoke(color);
}

void ColorPickerScr::PickPreset(std::string text) {
    const auto c = HeroSkinAndBodyColor::ReadColor(text);
    if (!c) {
        qx::Log::Error(std::string("A ready colour of the picker is no colour: ").append(text));
        return;
    }
    // A preset replaces red, green and blue only: the player's alpha is kept, or is 1 where the
    // panel has no slider to change it.
    const float a = alpha ? color.a : 1.f;
    color = *c;
    color.a = a;
    Show();
    onColorChanged.Invoke(color);
}
