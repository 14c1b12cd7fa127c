/*
 * Tracks which fingers hold a widget and keeps its graphic in step with that. Pointer events add
 * to and remove from a list of pointer ids, and only the change from empty to one finger, or from
 * one to empty, reaches OnPress and OnRelease, which Button turns into its events. The look is
 * worked out again from the current state after each such change and in every LateUpdate.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Canvas.h"

namespace qx {

QX_COMPONENT(Selectable) {
    r.field("interactable", &Selectable::interactable)
        .field("transition", &Selectable::transition)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("disabledColor", &Selectable::disabledColor)
        .field("pressedSprite", &Selectable::pressedSprite)
        .field("disabledSprite", &Selectable::disabledSprite);
}

QX_COMPONENT(Button) {
    r.base<Selectable>()
        .field("onClick", &Button::onClick)
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

// Can be null when no target is set and the object has no graphic of its own; ApplyLook then does
// nothing.
Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    if (std::find(pressedBy.begin(), pressedBy.end(), e.pointerId) != pressedBy.end()) return;
    // Added before OnPress runs, so isPressed() is already true inside the handler.
    pressedBy.push_back(e.pointerId);
    if (pressedBy.size() == 1) OnPress(e);
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    auto it = std::find(pressedBy.begin(), pressedBy.end(), e.pointerId);
    // Only a finger whose press was accepted counts here. Interactability isn't tested, so a
    // widget switched off while held still gets its OnRelease.
    if (it == pressedBy.end()) return;
    pressedBy.erase(it);
    if (pressedBy.empty()) OnRelease(e);
    ApplyLook();
}

void Selectable::OnDisable() {
    // A hidden widget lets go of its fingers; whoever hides a held control releases it.
    pressedBy.clear();
}

// The interactable flag and the canvas groups above can change without any pointer event, so the
// look is refreshed each frame.
void Selectable::LateUpdate() { ApplyLook(); }

void Selectable::ApplyLook() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    bool usable = IsInteractable();
    switch (transition) {
    case Transition::None: break;
    case Transition::ColorTint:
        // Disabled comes before pressed: a widget switched off under a finger shows the disabled
        // colour at once.
        g->stateTint = !usable ? disabledColor : isPressed() ? pressedColor : normalColor;
        break;
    case Transition::SpriteSwap:
        // Swapping needs an Image; other graphics are left as they are. In the normal state the
        // override is cleared.
        if (auto* img = dynamic_cast<Image*>(g))
            img->overrideSprite = !usable ? disabledSprite : isPressed() ? pressedSprite : nullptr;
        break;
    }
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked again at click time, so a button switched off between press and lift doesn't fire
    // onClick.
    if (IsInteractable()) onClick.Invoke();
}

} // namespace qx

QX_FIELD_TYPE(qx::Transition);
