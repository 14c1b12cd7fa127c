/*
 * Swaps the background colour of one camera and remembers the colour to go back to. Check or the
 * first successful fire stores the start colour, DoIt writes the new one and marks the change, and
 * Refresh undoes it only when that mark is set.
 */
#include "logic/SetterSkyColor.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SetterSkyColor) {
    r.field("newColor", &SetterSkyColor::newColor)
        .field("cam", &SetterSkyColor::cam)
        .field("exprs", &SetterSkyColor::exprs)
        .method("DoIt", &SetterSkyColor::DoIt);
}

void SetterSkyColor::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
    // A camera already assigned is kept; the main camera only fills an empty reference.
    if (!cam) cam = qx::Camera::main();
}

std::vector<std::string> SetterSkyColor::GetParameters() {
    return {MyFunc::ToString(newColor)};
}

void SetterSkyColor::SetParameters(std::vector<std::string> par, int) {
    if (auto c = ParameterSlots::PopFront(par)) newColor = MyFunc::ToColor(*c);
}

bool SetterSkyColor::Evaluate() {
    return ParameterSlots::SlotColor(exprs, 0, *this, reported, newColor);
}

void SetterSkyColor::DoIt() {
    if (!gameObject()->activeSelf()) return;
    if (!Evaluate()) return;
    qx::Camera* camera = cam.get();
    if (!camera) return;
    // If Check has not stored a colour yet, it has to be taken here, before the write below
    // replaces it.
    if (!haveStart) {
        haveStart = true;
        startColor = camera->backgroundColor;
    }
    changed = true;
    camera->backgroundColor = newColor;
}

void SetterSkyColor::Check() {
    if (qx::Camera* camera = cam.get()) {
        haveStart = true;
        startColor = camera->backgroundColor;
    }
}

void SetterSkyColor::Refresh() {
    // Without a fire since the last restore the camera is left alone, so a colour set by other
    // code is not overwritten.
    if (!changed) return;
    changed = false;
    if (qx::Camera* camera = cam.get()) camera->backgroundColor = startColor;
}
