#pragma once
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvents.h"

namespace qx {

// Turns touches into widget events, each frame before other updates. The top raycast target
// under a new touch is hit; the nearest object at or above it with a pointer-down handler (else a
// click handler, else a pointer-up handler) takes the press; the nearest with a drag handler takes
// the drag once the finger moves dragThreshold pixels (sticks and sliders at once); a lift over
// the same click handler is a click. When the drag goes to another object than the press (a list
// scrolled by a finger that landed on a button), the press is let go without a click. Every
// finger is followed on its own; a finger that vanishes counts as lifted. Also feeds an open
// on-screen keyboard.
class EventSystem : public Component {
public:
    float dragThreshold = 10.f;  // pixels

    static EventSystem* current();
    GameObject* currentSelectedGameObject() const { return selected.get(); }
    // Focus (input fields): the old one is told it lost it, the new one that it has it.
    void SetSelectedGameObject(GameObject* go);

    // Interface objects under a screen point, topmost first / the topmost (null when none).
    static std::vector<GameObject*> RaycastAll(Vector2 screen);
    static GameObject* Raycast(Vector2 screen);

    // For game code that must leave touches on the interface alone: whether any finger (or the
    // mouse, with no finger down) is over a raycast target.
    static bool IsPointerOverUI();
    // Whether this finger is over the interface now, or its press landed on it (so a drag that
    // started on a joystick stays the interface's even off its rectangle).
    static bool IsPointerOverUI(int fingerId);

    const PointerEventData* Pointer(int fingerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(const Touch& t);
    void Move(PointerEventData& e, const Touch& t);
    void Release(PointerEventData& e, bool allowClick);

    std::map<int, PointerEventData> pointers;
    Ref<GameObject> selected;
    bool updating = false;
};

} // namespace qx
