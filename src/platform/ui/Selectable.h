#pragma once
#include <string>
#include <vector>


#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEvents.h"

namespace qx {

enum class Transition { None, ColorTint, SpriteSwap };
inline constexpr std::pair<Transition, const char*> kTransitionNames[] = {
    {Transition::None, "None"}, {Transition::ColorTint, "ColorTint"}, {Transition::SpriteSwap, "SpriteSwap"}};
inline void to_json(nlohmann::json& j, Transition e) { EnumToJson(j, e, kTransitionNames); }
inline void from_json(const nlohmann::json& j, Transition& e) { EnumFromJson(j, e, kTransitionNames); }

// Base of the widgets a finger works: the interactable switch, the pressed state, and the look
// of the normal, pressed and disabled states on the target graphic (its own graphic by default).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    // Interactable, active, and not switched off by a canvas group above.
    bool IsInteractable() const;
    // Held down by at least one finger that pressed it while it was interactable.
    bool isPressed() const { return !pressedBy.empty(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

    Graphic* TargetGraphic() const;

protected:
    // The first finger down and the last finger up.
    virtual void OnPress(PointerEventData&) {}
    virtual void OnRelease(PointerEventData&) {}
    void ApplyLook();

private:
    std::vector<int> pressedBy;
};

// A push button. onPress fires when the first finger goes down on it, onRelease when the last
// finger that pressed it lifts (wherever it is then), onClick when a finger lifts over it
// without having dragged something else. Buttons that are not interactable stay silent, but a
// press that fired always gets its release.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<> onClick;
    SceneEvent<> onPress;
    SceneEvent<> onRelease;

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnPress(PointerEventData&) override { onPress.Invoke(); }
    void OnRelease(PointerEventData&) override { onRelease.Invoke(); }
};

} // namespace qx
