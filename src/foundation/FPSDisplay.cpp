/*
 * Keeps a single frame-rate label alive across scene loads. Awake claims the shared instance and
 * registers a draw callback, Update handles the toggling tap and smooths the frame time, and Draw
 * shows what LabelFor computes from it. OnDestroy gives up both the callback and the instance.
 */
#include "foundation/FPSDisplay.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/ScreenDrawList.h"

QX_COMPONENT(FPSDisplay) {
    r.field("disable", &FPSDisplay::disable);
}

void FPSDisplay::Awake() {
    // A later copy leaves before registering, so its overlay stays -1 and its OnDestroy does not
    // touch the first display's callback or instance.
    if (instance && instance.get() != this) {
        gameObject()->engine()->Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->dontDestroyOnLoad = true;
    // The callback captures this, so OnDestroy has to remove it before the component goes away.
    overlay = qx::ScreenOverlays::Add([this](qx::ScreenDrawList& list) { Draw(list); }, 1000);
}

void FPSDisplay::OnDestroy() {
    if (overlay >= 0) qx::ScreenOverlays::Remove(overlay);
    overlay = -1;
    if (instance.get() == this) instance.reset();
}

void FPSDisplay::Update() {
    if (instance.get() != this) return;
    if (qx::Input::GetMouseButtonDown(0)) {
        qx::Vector2 p = qx::Input::mousePosition();
        float w = static_cast<float>(qx::Screen::width), h = static_cast<float>(qx::Screen::height);
        // On a 1000 x 500 screen the tap must fall between x 450 and 550 and above y 450.
        if (p.x > w * 0.45f && p.x < w * 0.55f && p.y > h * 0.9f) disable = !disable;
    }
    if (--cadr <= 0) {
        cadr = 4;
        // Moves a tenth of the way to the latest frame time. Starting from 0, a steady 0.02 s
        // first gives 0.002, about 500 fps, and then settles towards 50.
        deltaTime += (qx::Time::unscaledDeltaTime - deltaTime) * 0.1f;
    }
}

// Sizes use integer division: a height of 1080 gives a 21 pixel rectangle and font size 36.
FPSDisplay::Label FPSDisplay::LabelFor(int screenHeight) const {
    Label l;
    l.height = screenHeight * 2 / 100;
    l.fontSize = screenHeight * 2 / 60;
    // No frame measured yet reads as 0, not as a division by zero.
    int fps = deltaTime > 0 ? static_cast<int>(std::min(1.f / deltaTime, 1e6f)) : 0;
    l.text = std::to_string(fps).append(" fps");
    return l;
}

void FPSDisplay::Draw(qx::ScreenDrawList& list) const {
    if (disable) return;
    Label l = LabelFor(qx::Screen::height);
    float w = static_cast<float>(qx::Screen::width), h = static_cast<float>(qx::Screen::height);
    list.DrawText(l.text, {0, h - static_cast<float>(l.height), w, static_cast<float>(l.height)},
                  static_cast<float>(l.fontSize), {0, 1, 0.8f, 1}, qx::TextAnchorH::Center, qx::TextAnchorV::Top);
}
